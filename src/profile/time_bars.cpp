/*
 * Describes how the time bars of a profile page move and where its altitude axis ends. A bar gives
 * one movement per altitude band, so the bands are worked out first and each is combined with the
 * bar's label, colour and time range.
 */
#include "profile/time_bars.h"

#include "lpdb/lpdb_records.h"
#include "profile/profile_conversions.h"
#include "shell/narrow.h"

namespace lp {
namespace {

struct Band {
  std::int32_t low;
  std::int32_t high;
  int index;
};

std::vector<Band> bands_of(const InitSettings& settings, const ProfileScaleRecord& scale) {
  std::int32_t bottom = scale.normalised_start;
  // Without an altitude label no movement can be tied to a band, so one whole-graph band is used.
  // With a bottom of 0, a break from 10000 to 30000 and a maximum of 40000, the bands are 0-10000,
  // 10000-30000 and 30000-40000.
  if (scale.kind == 2 && !settings.PROF_ATTRIB.ALTITUDE_LABEL.empty()) {
    return {{bottom, scale.break_low, 1},
            {scale.break_low, scale.break_high, 2},
            {scale.break_high, scale.altitude_max, 3}};
  }
  return {{bottom, scale.altitude_max, 0}};
}

void add_bar(std::vector<TimeBarMovement>& out, const InitSettings& settings,
             const ProfileScaleRecord& scale, int bar) {
  const ProfAttrib& attrib = settings.PROF_ATTRIB;
  bool vertical = settings.profile_mode == 2;
  for (const Band& band : bands_of(settings, scale)) {
    TimeBarMovement& movement = out.emplace_back();
    movement.bar = bar;
    // In mode 2 the axes are swapped, and time runs along Y.
    movement.time_axis = vertical ? 'Y' : 'X';
    movement.altitude_axis = vertical ? 'X' : 'Y';
    movement.time_label = bar == 1 ? attrib.TIME_BAR_LABEL : attrib.TIME_BAR_LABEL2;
    movement.color = bar == 1 ? attrib.TIME_BAR_COLOR : attrib.TIME_BAR_COLOR2;
    // The scale counts minutes and the movement seconds: a start of 30 becomes 1800.
    movement.time_low = 60 * scale.time_start;
    movement.time_high = 60 * scale.time_span;
    movement.icon = !attrib.AC_ICON.empty();
    movement.icon_name = attrib.AC_ICON;
    movement.altitude_label = attrib.ALTITUDE_LABEL;
    movement.line_width = attrib.TIME_BAR_WIDTH;
    movement.altitude_low = band.low;
    movement.altitude_high = band.high;
    movement.band = band.index;
  }
}

}  // namespace

std::vector<TimeBarMovement> time_bar_movements(const InitSettings& settings,
                                                const ProfileScaleRecord& scale) {
  std::vector<TimeBarMovement> out;
  if (settings.PROF_ATTRIB.TIME_BAR) {
    add_bar(out, settings, scale, 1);
    // The second bar depends on the first: TIME_BAR2 alone gives no movement.
    if (settings.PROF_ATTRIB.TIME_BAR2) add_bar(out, settings, scale, 2);
  }
  return out;
}

std::int32_t graph_y_maximum(const ProfileScaleRecord& scale) {
  // 64 bits keep the sums below from overflowing; the result is brought back into 32 bits at the
  // end.
  std::int64_t bottom = scale.normalised_start;
  std::int64_t step = scale.altitude_step;
  if (step <= 0) return scale.altitude_max;
  // Rounds up to whole steps: bottom 0, maximum 35000 and step 10000 give (35000 + 9999) / 10000 =
  // 4 steps and a top of 40000. A maximum at or below the bottom gives no step and the bottom
  // itself.
  std::int64_t steps =
      scale.altitude_max > bottom ? (scale.altitude_max - bottom + step - 1) / step : 0;
  return saturate32(bottom + steps * step);
}

}  // namespace lp

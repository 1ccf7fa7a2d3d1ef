/*
 * Builds the texts and pixel positions of the labels on a profile's two axes. Both run from the
 * layout's start to its end in its step width, and a step or unit that is not positive gives an
 * empty list instead of an endless loop or a division by zero. A split altitude axis is labelled
 * in two runs with the edges of the break between them.
 */
#include "profile/axis_labels.h"

#include <cstdio>

#include "lpdb/lpdb_records.h"
#include "profile/profile_conversions.h"

namespace lp {
namespace {

constexpr std::int16_t kSplitGrid = 2;
constexpr std::int16_t kNoAlt = 3;
// Enough labels for any axis a page can show; a broken record never loops long.
constexpr int kLabelLimit = 1000;

// The format must take exactly one long; text beyond 31 characters is cut off.
std::string formatted(const char* format, long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Whole units only, the rest dropped: 2500 feet with unit 1000 gives " 2". The caller has checked
// that the unit is above zero.
std::string altitude_text(std::int64_t feet, std::int32_t unit, bool flight_levels) {
  return formatted(flight_levels ? "%3ld" : "%2ld", static_cast<long>(feet / unit));
}

// Labels every altitude step from `from` up to `last` (or just below it).
void step_labels(std::vector<AxisLabel>& labels, const ProfileLayout& layout, std::int64_t from,
                 std::int64_t last, bool inclusive, std::int32_t unit, bool flight_levels) {
  // 64 bits, so that adding the step near the 32-bit limit cannot overflow.
  std::int64_t step = layout.altitude_step;
  for (std::int64_t feet = from; (inclusive ? feet <= last : feet < last); feet += step) {
    // Counts the labels already in the list, so both runs of a split axis share the limit.
    if (labels.size() >= kLabelLimit) return;
    labels.push_back({altitude_text(feet, unit, flight_levels),
                      altitude_to_y(layout, static_cast<double>(feet))});
  }
}

}  // namespace

// Full hours show hour and minutes, other times the minutes within the hour: 45 gives " 45", 120
// gives "2:00" and 135 gives " 15".
std::string time_label_text(std::int32_t minutes) {
  if (minutes < 60) return formatted("%3ld", minutes);
  if (minutes % 60 == 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%2.2d", static_cast<long>(minutes / 60), 0);
    return text;
  }
  return formatted("%3ld", minutes % 60);
}

std::vector<AxisLabel> time_axis_labels(const ProfileLayout& layout) {
  std::vector<AxisLabel> labels;
  if (layout.time_step <= 0) return labels;
  for (std::int64_t t = layout.time_start; t <= layout.time_end; t += layout.time_step) {
    if (labels.size() >= kLabelLimit) break;
    auto minutes = static_cast<std::int32_t>(t);
    // The layout's times are minutes, while time_to_x takes seconds.
    labels.push_back({time_label_text(minutes), time_to_x(layout, 60.0 * minutes)});
  }
  return labels;
}

std::vector<AxisLabel> altitude_axis_labels(const ProfileScaleRecord& scale,
                                            const ProfileLayout& layout, bool flight_levels) {
  std::vector<AxisLabel> labels;
  std::int32_t unit = scale.label_step;
  if (layout.kind == kNoAlt || layout.altitude_step <= 0 || unit <= 0) return labels;
  if (layout.kind != kSplitGrid) {
    step_labels(labels, layout, layout.bottom, layout.altitude_max, true, unit, flight_levels);
    return labels;
  }
  // Stops short of the break, whose edges get their own positions below. With bottom 0, step 2000
  // and a break from 10000 to 20000, this run ends at 8000 and the last one starts at 22000.
  step_labels(labels, layout, layout.bottom, layout.break_from, false, unit, flight_levels);
  labels.push_back({altitude_text(layout.break_from, unit, flight_levels), layout.band_bottom});
  labels.push_back({altitude_text(layout.break_to, unit, flight_levels), layout.band_top});
  step_labels(labels, layout, std::int64_t{layout.break_to} + layout.altitude_step,
              layout.altitude_max, true, unit, flight_levels);
  return labels;
}

}  // namespace lp

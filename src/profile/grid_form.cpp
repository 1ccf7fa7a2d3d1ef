/*
 * Checks the modify grid dialog's text and converts it to and from a stored scale. check_grid_form
 * runs the altitude range, split band and time axis checks in that order; the first refusal ends
 * the run and names its field. The parsed values collect in small structs as 64-bit numbers and
 * are saturated only when store_fields writes them. That happens on a copy of the scale, so a
 * refused form leaves the caller's record untouched.
 */
#include "profile/grid_form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "lpdb/profile_scales.h"
#include "profile/occupancy_map.h"
#include "profile/profile_layout.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

constexpr std::int16_t kSplitGrid = 2;
constexpr std::int16_t kNoAlt = 3;
constexpr std::size_t kAltitudeDigits = 5;
constexpr std::int64_t kLargestSeconds = 32767;  // a page source holds seconds in 16 bits

// Cuts blanks only, not tabs. The result still points into the caller's text, which must outlive
// it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The whole text has to be one number that fits 64 bits: an empty text, "+5" and "12a" all give
// nullopt.
std::optional<std::int64_t> whole_number(std::string_view text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

GridCheck refused(StatusWord status, std::string detail) {
  return {status, std::move(detail)};
}

// An altitude field: at most five digits, a sixth place for a leading "-".
GridCheck altitude_field(std::string_view text, const char* name, bool allow_sign,
                         std::int64_t& out) {
  // The extra place exists only where a sign is allowed: "-12345" fits for Min, but its six
  // characters are too many for Max.
  std::size_t limit = kAltitudeDigits + (allow_sign && text.starts_with('-') ? 1 : 0);
  if (text.size() > limit) return refused(msg::kInputOutOfRange, name);
  auto value = whole_number(text);
  if (!value) return refused(msg::kInputOutOfRange, name);
  out = *value;
  return {};
}

// from and to stay 0 unless the kind is Split Grid, so other kinds store an empty band.
struct Altitudes {
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::int64_t from = 0;
  std::int64_t to = 0;
};

GridCheck altitude_range(const GridForm& form, Altitudes& alt) {
  std::string_view min = trimmed(form.altitude_min);
  std::string_view max = trimmed(form.altitude_max);
  // No Alt falls back to the default range when either field is empty, even if the other one is
  // filled.
  if (form.kind == kNoAlt && (min.empty() || max.empty())) {
    alt.min = 0;
    alt.max = form.hundred_feet ? 4000 : 40000;
  } else {
    if (min.empty()) return refused(msg::kFieldEmpty, "Min");
    if (GridCheck c = altitude_field(min, "Min", true, alt.min); c.status != kOk) return c;
    if (max.empty()) return refused(msg::kFieldEmpty, "Max");
    if (GridCheck c = altitude_field(max, "Max", false, alt.max); c.status != kOk) return c;
  }
  std::int64_t unit = form.hundred_feet ? 100 : 1000;
  // Each eighth of the range must hold a full unit. With a unit of 1000, 0 to 7999 gives 999 and
  // is refused, while 0 to 8000 passes. A maximum below the minimum gives a negative value and is
  // refused here too.
  if ((alt.max - alt.min) / 8 < unit) return refused(msg::kInputOutOfRange, "Max");
  return {};
}

// Compares against alt.max, so altitude_range has to run first.
GridCheck split_band(const GridForm& form, Altitudes& alt) {
  if (form.kind != kSplitGrid) return {};
  std::string_view from = trimmed(form.break_from);
  std::string_view to = trimmed(form.break_to);
  if (from.empty()) return refused(msg::kFieldEmpty, "Discontinue from");
  if (to.empty()) return refused(msg::kFieldEmpty, "To");
  auto low = whole_number(from);
  auto high = whole_number(to);
  if (!low) return refused(msg::kInputOutOfRange, "Discontinue from");
  if (!high) return refused(msg::kInputOutOfRange, "To");
  // Equal edges pass, and so does an upper edge equal to the maximum.
  if (*high < *low || *high > alt.max) return refused(msg::kMinimumAboveMaximum, "To");
  alt.from = *low;
  alt.to = *high;
  return {};
}

// Both values are in minutes.
struct Times {
  std::int64_t end = 0;
  std::int64_t step = 0;
};

GridCheck time_axis(const GridForm& form, const GridFormContext& context, Times& times) {
  std::string hours_text{trimmed(form.time_hours)};
  if (hours_text.empty()) return refused(msg::kFieldEmpty, "Maximum");
  char* end = nullptr;
  // strtod needs a terminated string, hence the copy. It also accepts "inf" and "nan", which the
  // isfinite test turns away.
  double hours = std::strtod(hours_text.c_str(), &end);
  if (end != hours_text.c_str() + hours_text.size() || !std::isfinite(hours))
    return refused(msg::kInputOutOfRange, "Maximum");
  // The clamp keeps huge input within what llround can return; 1.5 hours become 90 minutes.
  times.end = std::llround(std::clamp(hours, -1e6, 1e6) * 60);
  // 546 minutes are 32760 seconds and pass; 547 are 32820 and do not fit.
  if (times.end <= 0 || times.end * 60 > kLargestSeconds)
    return refused(msg::kInputOutOfRange, "Maximum");
  if (context.profile_popup) {
    // The end is cut down to twelve whole steps: 100 minutes give a step of 8 and an end of 96.
    // Below 12 minutes the step would be 0, which is refused.
    times.step = times.end / 12;
    if (times.step <= 0) return refused(msg::kInputOutOfRange, "Maximum");
    times.end = times.step * 12;
    return {};
  }
  std::string_view step = trimmed(form.time_step);
  if (step.empty()) return refused(msg::kFieldEmpty, "Increment");
  auto value = whole_number(step);
  if (!value || *value <= 0 || *value > times.end)
    return refused(msg::kInputOutOfRange, "Increment");
  times.step = *value;
  return {};
}

void store_fields(const GridForm& form, const Altitudes& alt, const Times& times,
                  ProfileScaleRecord& scale) {
  scale.kind = form.kind;
  // Only bit 0 carries the grid lines; the other flags are kept.
  scale.flags = saturate16((scale.flags & ~1) | (form.grid_lines ? 1 : 0));
  scale.time_label.assign(form.time_title.substr(0, 50));
  // No Alt keeps the stored altitude title, since its form is not required to have one.
  if (form.kind != kNoAlt) scale.altitude_label.assign(form.altitude_title.substr(0, 50));
  scale.time_start = 0;
  scale.time_span = saturate16(times.end);
  scale.time_step = saturate16(times.step);
  scale.altitude_min = saturate32(alt.min);
  scale.altitude_max = saturate32(alt.max);
  scale.break_low = saturate32(alt.from);
  scale.break_high = saturate32(alt.to);
  scale.fine_steps = form.hundred_feet ? 1 : 0;
  // Runs once all fields are set; the column check in check_grid_form then reads the resulting
  // time values.
  normalise_profile_scale(scale);
}

}  // namespace

std::string_view scale_kind_name(int kind) {
  static constexpr std::string_view kNames[] = {"Normal", "Box Grid", "Split Grid", "No Alt"};
  // kNoAlt is also the last index of kNames, so the two must change together.
  if (kind < 0 || kind > kNoAlt) return {};
  return kNames[kind];
}

std::string grid_list_row(const ProfileScaleRecord& scale) {
  char row[128];
  // The part after the point is minutes, not a decimal fraction: a span of 90 shows as "1.30".
  std::snprintf(row, sizeof row, "%s (%ld - %ld ft, %d.%d hrs, grid %s)",
                std::string(scale_kind_name(scale.kind)).c_str(),
                static_cast<long>(scale.altitude_min), static_cast<long>(scale.altitude_max),
                scale.time_span / 60, scale.time_span % 60, (scale.flags & 1) ? "ON" : "OFF");
  return row;
}

GridForm grid_form_of(const ProfileScaleRecord& scale) {
  GridForm form;
  form.kind = scale.kind;
  form.grid_lines = (scale.flags & 1) != 0;
  form.altitude_title = scale.altitude_label.str();
  form.altitude_min = std::to_string(scale.altitude_min);
  form.altitude_max = std::to_string(scale.altitude_max);
  if (scale.kind == kSplitGrid) {
    form.break_from = std::to_string(scale.break_low);
    form.break_to = std::to_string(scale.break_high);
  }
  form.time_title = scale.time_label.str();
  char hours[32];
  // Two decimals are off by at most 0.3 minutes, so the rounding in time_axis recovers the span:
  // 100 minutes show as "1.67", which reads back as 100.2 and rounds to 100.
  std::snprintf(hours, sizeof hours, "%4.2f", scale.time_span / 60.0);
  form.time_hours = hours;
  form.time_step = std::to_string(scale.time_step);
  form.hundred_feet = scale.fine_steps != 0;
  return form;
}

GridCheck check_grid_form(const GridForm& form, const GridFormContext& context,
                          ProfileScaleRecord& scale) {
  if (form.kind != kNoAlt && trimmed(form.altitude_title).empty())
    return refused(msg::kEmptyTitle, "Altitude");
  if (trimmed(form.time_title).empty()) return refused(msg::kEmptyTitle, "Time");
  Altitudes alt;
  if (GridCheck c = altitude_range(form, alt); c.status != kOk) return c;
  if (GridCheck c = split_band(form, alt); c.status != kOk) return c;
  Times times;
  if (GridCheck c = time_axis(form, context, times); c.status != kOk) return c;
  ProfileScaleRecord checked = scale;
  store_fields(form, alt, times, checked);
  // Estimates the page width in cells: a span of 120 with step 10 is 12 steps, and a graph width
  // of 600 gives 50 pixels per step, so cells 8 wide need 600 / 8 = 75 columns. Without a cell
  // width the count stays 0 and passes.
  std::int64_t columns = 0;
  if (context.cell_width > 0 && checked.time_step > 0)
    columns = std::int64_t{checked.time_span / checked.time_step} *
              (graph_width(context.area, context.cell_width) / 12) / context.cell_width;
  if (columns >= kProfileColumnLimit) return refused(msg::kInputOutOfRange, "Increment");
  scale = checked;
  return {};
}

}  // namespace lp

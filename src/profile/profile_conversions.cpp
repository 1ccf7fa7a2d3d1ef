/*
 * Maps times and altitudes linearly to graph pixels and back, passing axis results through
 * round_half. Layout times are minutes while the callers' times are seconds, hence the factors of
 * 60. Pixel y grows downwards, so altitudes are measured up from the height, or from band_top for
 * the upper range of a split grid.
 */
#include "profile/profile_conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/narrow.h"

namespace lp {

std::int32_t round_half(double value) {
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // NaN would pass through the clamp and has no valid integer conversion.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::clamp(value + 0.5, kLow, kHigh));
}

std::int32_t time_to_x(const ProfileLayout& layout, double seconds) {
  if (layout.time_step == 0) return 0;
  double start = 60.0 * layout.time_start;
  // With start 0, a 30-minute step and 40 pixels per step, 3600 seconds gives 3600 * 40 / 1800 =
  // 80.
  return round_half((seconds - start) * layout.time_pixels / (60.0 * layout.time_step));
}

std::int32_t x_to_time(const ProfileLayout& layout, double x) {
  double start = 60.0 * layout.time_start;
  if (layout.time_pixels == 0) return round_half(start);
  return round_half(60.0 * layout.time_step * x / layout.time_pixels + start);
}

std::int32_t altitude_to_y(const ProfileLayout& layout, double feet) {
  if (layout.altitude_step == 0) return layout.height;
  double pixels = layout.altitude_pixels;
  if (layout.kind == 2 && feet >= layout.break_to) {
    return round_half(layout.band_top - pixels * (feet - layout.break_to) / layout.altitude_step);
  }
  return round_half(layout.height - pixels * (feet - layout.bottom) / layout.altitude_step);
}

std::int32_t y_to_altitude(const ProfileLayout& layout, double y) {
  if (layout.altitude_pixels == 0) return layout.bottom;
  double step = layout.altitude_step;
  if (layout.kind == 2 && y <= layout.band_top) {
    return round_half((layout.band_top - y) * step / layout.altitude_pixels + layout.break_to);
  }
  return round_half(step * (layout.height - y) / layout.altitude_pixels + layout.bottom);
}

std::int32_t seconds_to_minutes(std::int32_t seconds) {
  return static_cast<std::int32_t>((static_cast<std::int64_t>(seconds) + 30) / 60);
}

std::int32_t round_to_ten_feet(std::int32_t feet) {
  std::int64_t shifted = static_cast<std::int64_t>(feet) + 5;
  // Division truncates towards zero, so negative values are adjusted to round down: -7 becomes -2
  // after the shift, then -1 ten, giving -10.
  std::int64_t tens = shifted >= 0 ? shifted / 10 : -((-shifted + 9) / 10);
  return saturate32(10 * tens);
}

}  // namespace lp

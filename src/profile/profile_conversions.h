#pragma once
#include <cstdint>

#include "profile/profile_layout.h"

namespace lp {

// Conversions between the axes and graph pixels. Every result is rounded by
// adding 0.5 and truncating, and is limited to the 32-bit range; a layout
// without pixels (a zero step) maps every value to the axis origin.

// Pixel x of a time in seconds.
std::int32_t time_to_x(const ProfileLayout& layout, double seconds);
// Time in seconds at pixel x.
std::int32_t x_to_time(const ProfileLayout& layout, double x);
// Pixel y of an altitude in feet.
std::int32_t altitude_to_y(const ProfileLayout& layout, double feet);
// Altitude in feet at pixel y.
std::int32_t y_to_altitude(const ProfileLayout& layout, double y);

// Seconds rounded to whole minutes ((seconds + 30) / 60).
std::int32_t seconds_to_minutes(std::int32_t seconds);
// Feet rounded to the nearest 10 (10 x floor((a + 5) / 10)).
std::int32_t round_to_ten_feet(std::int32_t feet);

// Rounds by adding 0.5 and truncating, limited to the 32-bit range.
std::int32_t round_half(double value);

}  // namespace lp

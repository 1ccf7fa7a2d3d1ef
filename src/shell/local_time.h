#pragma once
#include <ctime>
#include <string_view>

namespace lp {

// The local time now; all fields 0 when the clock cannot be read.
std::tm local_moment();

// "Jan" ... "Dec" for a tm_mon; a month outside 0-11 as the nearest.
std::string_view month_abbreviation(int month);

}  // namespace lp

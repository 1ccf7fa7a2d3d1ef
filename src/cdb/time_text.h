#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lp {

// HH:MM:SS of a number of seconds, each field its last two digits.
std::string format_time_text(double seconds);

// HH:MM or HH:MM:SS (fields not limited to their usual ranges); none when the
// text does not parse.
std::optional<float> parse_time_text(std::string_view text);

}  // namespace lp

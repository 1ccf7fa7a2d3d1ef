#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace lp {

inline constexpr int kMessageCount = 211;

// The text of message `number`; empty for numbers without a text, including
// numbers outside the catalogue.
std::string_view message_text(int number);

}  // namespace lp

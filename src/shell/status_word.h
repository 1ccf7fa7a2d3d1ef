#pragma once
#include <cstdint>

namespace lp {

// Result of most operations: 0 for success, otherwise the number of the
// message that names the failure (shell/message_numbers.h). Frame numbering
// and the panel registry put a module code in the high byte; the message
// boxes show the low byte.
using StatusWord = std::uint16_t;

inline constexpr StatusWord kOk = 0;

}  // namespace lp

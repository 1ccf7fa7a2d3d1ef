#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "lpdb/lpdb.h"

namespace lp {

inline constexpr std::size_t kPasswordLength = 9;  // what the password field accepts

using ProtectedPassword = std::array<std::uint8_t, 10>;

// The one-way form of a password: Argon2id of the text with the fixed
// application salt, cut to the 10 bytes of the field. Case-sensitive; the
// same text always gives the same bytes. False when it cannot be computed.
bool protect_password(std::string_view password, ProtectedPassword& out);

// Passwords of lesson slots. check and unlock accept an older lesson's
// clear-text password and store its protected form on the first match.
StatusWord lock_lesson(Lpdb& db, int slot, std::string_view password);
StatusWord check_lesson_password(Lpdb& db, int slot, std::string_view password);
StatusWord unlock_lesson(Lpdb& db, int slot, std::string_view password);

}  // namespace lp

#pragma once
#include <string>
#include <string_view>

#include "shell/status_word.h"

namespace lp {

inline constexpr std::size_t kUserNameCapacity = 9;

// The user-name box reads at most 9 characters; a name of fewer than 3 is
// refused with 59. On success `name` holds what was read.
StatusWord accept_user_name(std::string_view typed, std::string& name);

}  // namespace lp

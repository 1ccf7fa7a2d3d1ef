#pragma once
#include <string>

namespace lp {

// The numeric id of the user running the program, as text: it names
// per-user files even where the environment names no user.
std::string current_user_id();

}  // namespace lp

/*
 * Cuts a typed name to its capacity and refuses a short one, leaving the caller's name untouched.
 */
#include "shell/user_name_rule.h"

#include "shell/message_numbers.h"

namespace lp {

StatusWord accept_user_name(std::string_view typed, std::string& name) {
  std::string_view read = typed.substr(0, kUserNameCapacity);
  if (read.size() < 3) return msg::kUsernameTooShort;
  name.assign(read);
  return kOk;
}

}  // namespace lp

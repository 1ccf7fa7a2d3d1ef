/*
 * Cuts a typed name to kUserNameCapacity bytes and answers 59, with the old name kept, when fewer
 * than three remain.
 */
#include "ui/shell/user_name_rule.h"

namespace lp::ui {

StatusWord accept_user_name(std::string_view typed, std::string& name) {
  std::string_view read = typed.substr(0, kUserNameCapacity);
  if (read.size() < 3) return 59;
  name.assign(read);
  return kOk;
}

}  // namespace lp::ui

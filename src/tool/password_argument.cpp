/*
 * Turns the value of --password, in place, into the password a command uses.
 */
#include "tool/password_argument.h"

#include <iostream>

#include "lpdb/lesson_password.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp::tool {

bool take_password(ConsoleUiPort& ui, std::string& password) {
  // A failed read can leave the "-" in place, so it is cleared to an empty password.
  if (password == "-" && !std::getline(std::cin, password)) password.clear();
  if (!password.empty() && password.back() == '\r') password.pop_back();
  if (password.size() <= kPasswordLength) return true;
  show_error(ui, msg::kInputOutOfRange,
             "password longer than " + std::to_string(kPasswordLength) + " characters");
  return false;
}

}  // namespace lp::tool

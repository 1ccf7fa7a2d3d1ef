#pragma once
#include <string>

#include "tool/console_ui_port.h"

namespace lp::tool {

// The help text of every --password option.
inline constexpr const char* kPasswordHelp =
    "password of a protected lesson; - reads it from one line of standard input";

// Takes the value of --password: "-" reads the password from one line of
// standard input (a carriage return before the line feed is dropped), so
// that it never shows in the process list. A password longer than the
// stored field keeps is refused rather than cut: 52 is shown and the
// answer is false.
bool take_password(ConsoleUiPort& ui, std::string& password);

}  // namespace lp::tool

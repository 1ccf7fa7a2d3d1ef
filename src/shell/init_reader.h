#pragma once
#include <string>

#include "shell/init_settings.h"
#include "shell/status_word.h"
#include "shell/ui_port.h"

namespace lp {

// Sets the defaults, reads every statement of the initialization file and
// runs the final checks. Errors inside the file are shown (message 48, one
// per line) and never make it fail; only a file that cannot be opened (56)
// or positioned at its start (57) does. The caller shows those.
StatusWord read_init_file(const std::string& file_name, InitSettings& settings, UiPort& ui);

}  // namespace lp

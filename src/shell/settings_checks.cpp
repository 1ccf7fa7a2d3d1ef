/*
 * Caps COLUMN with a warning, and warns about one flag combination without changing it.
 */
#include "shell/settings_checks.h"

#include <string>

#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {

void check_page_settings(InitSettings& settings, UiPort& ui) {
  if (settings.COLUMN > kLargestColumnSetting) {
    // Set before the message is built, so a COLUMN of 100 is reported as COLUMN = 80.
    settings.COLUMN = kLargestColumnSetting;
    show_warning(ui, msg::kMaxColumnsExceeded, "COLUMN = " + std::to_string(settings.COLUMN));
  }
  if (!settings.USE_FREEPAGE && settings.flags.MULTI_PAGE) {
    show_warning(ui, msg::kDetailOnly,
                 "NO_USE_FREEPAGE with MULTI_PAGE: the pages of a lesson share one source file");
  }
}

}  // namespace lp

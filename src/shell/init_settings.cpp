/*
 * Resets the settings record and completes it once all statements are read.
 */
#include "shell/init_settings.h"

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/page_ranges.h"
#include "shell/settings_checks.h"

namespace lp {

void set_default_settings(InitSettings& settings) {
  // Replaces the whole record, so nothing from an earlier read survives.
  settings = InitSettings{};
}

void finish_settings(InitSettings& settings, UiPort& ui) {
  PageRangeList* lists[] = {&settings.LessonRangeList, &settings.PopupRangeList,
                            &settings.ProfilePopupRangeList};
  bool overlap = false;
  for (PageRangeList* list : lists) {
    sort_ranges(*list);
    // Gathers the result of all three lists, so that several overlaps still give one warning.
    overlap = overlap || list->overlap;
  }
  if (overlap) show_warning(ui, msg::kPageRangesOverlap);
  if (settings.profile_mode == 1 || settings.profile_mode == 2) {
    if (!settings.flags.PROFILE_POPUP) settings.flags.MULTI_PAGE = false;
    settings.flags.DISPLAY_SET = false;
  }
  // Runs last, so the checks see the flags as profile mode left them.
  check_page_settings(settings, ui);
}

}  // namespace lp

#pragma once
#include "pagefiles/page_file_state.h"
#include "shell/status_word.h"

namespace lp {

struct LessonContext;
struct Workspace;

// The page number of the lesson's profile popup page (PROFILE_POPUP); -1
// while the lesson has none.
int profile_popup_number(const LessonContext& lesson);

// Opens the lesson's profile popup page into the main page as a profile
// page: its source file is read, or a new page is made and written.
StatusWord open_profile_popup_page(Workspace& ws, PageFileState& state);

// Writes the profile popup page open in the main page to its own source
// file (the popup page number, not the current text page's); 87 when the
// main page does not hold that page.
StatusWord write_profile_popup_page(Workspace& ws, PageFileState& state);

}  // namespace lp

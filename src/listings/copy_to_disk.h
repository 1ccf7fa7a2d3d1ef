#pragma once
#include <string>

#include "shell/status_word.h"

namespace lp {

struct Workspace;

// Copy to Disk: the source file of every page of lesson `slot` (from 0),
// then of each popup page in that page's popup list, and finally of the
// lesson's profile page, each to the same file name in `target`, a
// directory path ending in a separator (the window chooses it). The work
// is shown in the working window; a file that cannot be copied shows 4 and
// copying goes on. A lesson that cannot be opened shows its error, which
// is answered.
StatusWord copy_to_disk_lesson(Workspace& ws, int slot, const std::string& target);

// The same for the page at `position` of the current lesson, its popups
// and the lesson's profile page.
StatusWord copy_to_disk_page(Workspace& ws, int position, const std::string& target);

}  // namespace lp

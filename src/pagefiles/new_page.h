#pragma once
#include <string>

#include "pagefiles/page_file_state.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// The model of a page that has no file yet: a title box with the lesson
// title, with SRC_NUMBER a source-number box "P<number>", and with a stamp a
// Plan title box holding it; a profile page takes the lesson's profile
// scale. Unless a lesson is being pasted its source
// file is written at once (without a revision history), so that every
// opened page has a file.
StatusWord make_new_page(Workspace& ws, PageFileState& state, int number, const std::string* stamp);

}  // namespace lp

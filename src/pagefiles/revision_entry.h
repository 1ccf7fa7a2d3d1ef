#pragma once
#include <string_view>

#include "shell/status_word.h"
#include "source/page_source_info.h"

namespace lp {

struct Workspace;

// The revision dialog's OK: at most 97 characters of `text` go into the
// lesson's history (a failure there is shown and the save goes on) and
// become the entry the page's next save writes into its source file. 83
// for an empty text.
StatusWord enter_revision_history(Workspace& ws, PageSourceInfo& info, std::string_view text);

}  // namespace lp

#pragma once
#include <ostream>
#include <string>

#include "pagefiles/page_file_state.h"
#include "shell/init_settings.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// "%slpupdate.lst" in LPDBPATH.
std::string update_log_path(const InitSettings& settings);

// "&Update all": every page of every lesson, and the popup pages they show,
// is read and written again, each logged as "...updating <file>" and
// "...Done!". A log that cannot be created stops the run before anything
// is read (6, shown); otherwise 0, and the log's name is shown.
StatusWord update_all(Workspace& ws, PageFileState& state);

// One page (lesson slot, position) and its popup pages as Update all does
// them; with `log` their lines go there. A page whose file cannot be read is
// not written again, so that nothing of it is lost.
StatusWord regenerate_page(Workspace& ws, PageFileState& state, int slot, int position,
                           std::ostream* log);

}  // namespace lp

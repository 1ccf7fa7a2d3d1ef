#pragma once
#include <string>

#include "pagefiles/page_file_state.h"
#include "shell/status_word.h"
#include "shell/ui_port.h"

namespace lp {

struct Workspace;

// The CHECKPOINT box for a page whose checkpoint file was found on opening.
// Use makes the checkpoint the page's source file (the page then opens from
// it); Discard deletes the checkpoint; Cancel changes nothing.
CheckpointAnswer checkpoint_question(Workspace& ws, PageFileState& state,
                                     const std::string& checkpoint, const std::string& source);

// The checkpoint timer's action: a changed page (no popup page window open)
// is saved quietly to its ".ckp" file.
StatusWord write_checkpoint(Workspace& ws, PageFileState& state);

// After a save from the page editor or "&Ignore changes": the current
// page's checkpoint file goes (when AUTOSAVE is on).
void delete_page_checkpoint(Workspace& ws);

// A text lesson whose steps are numbered across its pages.
bool steps_across_pages(const Workspace& ws);

}  // namespace lp

#pragma once
#include "pagefiles/page_file_state.h"

namespace lp {

struct Workspace;

// Gives the dispatcher the page lifecycle: Exercise/Store (save the page),
// Exercise/Get (import a page file as popup material), Lesson page/Modify
// (open a page), the reprocessing after Lesson page/Delete and Cut, and the
// filling of pasted pages. `state` must live as long as the workspace uses
// the hooks.
void install_page_file_hooks(Workspace& ws, PageFileState& state);

}  // namespace lp

#pragma once
#include "lpdb/lpdb_open.h"
#include "lpdb/popup_registry.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// What opening lpdb.dat at start-up needs from the page files: the source
// reader for the registry check of a rebuild.
OpenHooks page_file_open_hooks(Workspace& ws);

// Start-up's open of the workspace's lpdb.dat (create, open or rebuild).
StatusWord open_workspace_lpdb(Workspace& ws);

// "&Rebuild LPDB": the rebuild start-up runs, with the registry check
// reading the profile pages' sources.
StatusWord replace_lpdb(Workspace& ws);

}  // namespace lp

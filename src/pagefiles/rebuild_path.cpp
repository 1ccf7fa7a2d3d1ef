/*
 * Passes the workspace's parts to the lpdb functions, adding the popup source that a rebuild reads
 * through.
 */
#include "pagefiles/rebuild_path.h"

#include "lpdb/page_files.h"
#include "lpdb/rebuild.h"
#include "page/workspace.h"
#include "source/profile_popup_source.h"

namespace lp {

OpenHooks page_file_open_hooks(Workspace& ws) {
  OpenHooks hooks;
  hooks.profile_popups = profile_popup_source(ws);
  return hooks;
}

StatusWord open_workspace_lpdb(Workspace& ws) {
  return open_lpdb(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, ws.settings,
                   page_file_open_hooks(ws));
}

StatusWord replace_lpdb(Workspace& ws) {
  // The five arguments select the lpdb overload, so this is no recursive call.
  return replace_lpdb(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, profile_popup_source(ws));
}

}  // namespace lp

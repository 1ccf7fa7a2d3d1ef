#include "pagefiles/rebuild_path.h"

#include "lpdb/page_files.h"
#include "lpdb/rebuild.h"
#include "page/workspace.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"

namespace lp {
namespace {

std::vector<PopupBox> popups_on_page(Workspace& ws, int page_number) {
  PageRecord page;
  PageSourceInfo info;
  PopupTable table;
  read_page_source(ws, page_source_name(ws.settings, page_number), page, info, table);
  std::vector<PopupBox> found;
  for (const TEXTBOX& box : boxes_of(page)) {
    if (box.kind != object_kind::kPopupLink || !box.popup) continue;
    const POPUP& popup = *box.popup;
    found.push_back({page_number_of(popup.page), {popup.x, popup.y, popup.width, popup.height}});
  }
  // The profile lines read with the page are not the page being edited.
  if (ws.profile) ws.profile->release_lines(ws);
  return found;
}

}  // namespace

ProfilePopupSource profile_popup_source(Workspace& ws) {
  return [&ws](int page_number) { return popups_on_page(ws, page_number); };
}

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
  return replace_lpdb(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, profile_popup_source(ws));
}

}  // namespace lp

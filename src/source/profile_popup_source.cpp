/*
 * Supplies the popup registry check with the popup boxes of a profile page, read from its source
 * into a local page instead of the workspace's own.
 */
#include "source/profile_popup_source.h"

#include "page/workspace.h"
#include "source/page_source_info.h"
#include "source/pgsread.h"
#include "source/source_writer.h"

namespace lp {

std::vector<PopupBox> profile_page_popups(Workspace& ws, int page_number) {
  PageRecord page;
  PageSourceInfo info;
  PopupTable popups;
  auto number = static_cast<std::int16_t>(page_number_field(page_number));
  read_page_source(ws, source_file_path(ws.settings, number), page, info, popups);
  std::vector<PopupBox> boxes;
  for (const TEXTBOX& box : boxes_of(page)) {
    if (box.kind != object_kind::kPopupLink || !box.popup) continue;
    const POPUP& popup = *box.popup;
    boxes.push_back({page_number_of(popup.page), {popup.x, popup.y, popup.width, popup.height}});
  }
  // The reader puts profile lines into the workspace's model, so they would outlive the local
  // page.
  if (ws.profile) ws.profile->release_lines(ws);
  return boxes;
}

ProfilePopupSource profile_popup_source(Workspace& ws) {
  // The workspace is captured by reference and must outlive the returned function.
  return [&ws](int page_number) { return profile_page_popups(ws, page_number); };
}

StatusWord check_popup_registry(Workspace& ws) {
  return check_popup_registry(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, profile_popup_source(ws));
}

}  // namespace lp

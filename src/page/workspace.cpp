/*
 * Sets up and tears down the editing session, and works out from popup_current and the flag bits
 * which kind of page is current, which in turn decides what release_page frees.
 */
#include "page/workspace.h"

#include <algorithm>

namespace lp {

Workspace::Workspace(InitSettings init, UiPort& port, DatabaseLocker& locker)
    : settings(std::move(init)), ui(port), lpdb(locker) {
  // The init argument has been moved from by now, so the sizes come from the settings member. With
  // the full ROW and COLUMN as the window, only the strip narrows the view.
  size_main_view(*this, settings.ROW, settings.COLUMN);
}

Workspace::~Workspace() {
  clip.clear();
  release_page_contents(popup_page);
  release_page_contents(main_page);
}

PageKind page_kind(const Workspace& ws) {
  // Tested first, so a popup page over a profile lesson counts as Popup even with kProfilePage
  // set.
  if (ws.popup_current || (ws.state.flags & editor_flag::kPopupPage)) return PageKind::Popup;
  if (ws.state.flags & editor_flag::kProfilePage) return PageKind::Profile;
  return PageKind::Text;
}

bool sim_touch(const Workspace& ws) {
  return (ws.state.flags & editor_flag::kSimTouch) != 0;
}
bool typeover(const Workspace& ws) {
  return (ws.state.flags & editor_flag::kTypeover) != 0;
}
bool auto_placement(const Workspace& ws) {
  return !ws.settings.flags.AUTO_PROFILE_OFF;
}

void release_page(Workspace& ws) {
  ws.last_inserted = nullptr;
  if (page_kind(ws) == PageKind::Profile && ws.profile) ws.profile->release_lines(ws);
  release_page_contents(ws.page());
}

void size_main_view(Workspace& ws, int window_rows, int window_columns) {
  PageView& view = ws.main_page.view;
  int strip = ws.settings.flags.DISPLAY_SET ? 11 : 9;
  view.page_rows = ws.settings.ROW;
  view.visible_rows = static_cast<std::int16_t>(std::min<int>(ws.settings.ROW, window_rows));
  // With COLUMN 80 and DISPLAY_SET on, 80 - 11 leaves 69 columns; a window of 60 cuts that to 60.
  view.visible_columns =
      static_cast<std::int16_t>(std::min(ws.settings.COLUMN - strip, window_columns));
  view.page_columns = view.visible_columns;
}

}  // namespace lp

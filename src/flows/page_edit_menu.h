#pragma once
#include <string>

namespace lp {

struct PageEditState;
struct Workspace;

// What the page edit window's Edit, Create and Tools entries offer, worked
// out when one of those menus opens.
struct PageMenuState {
  bool step = false;
  bool atis = false;
  bool popup = false;
  bool button = false;
  bool copy = false;
  bool cut = false;
  bool delete_box = false;  // also Modify
  bool help_text = false;
  bool paste = false;
  std::string paste_text;  // "&Paste %s", or "Paste Text" in text paste mode
  bool import = false;
  // "Pro&file" on a text page of a text lesson with PROFILE_POPUP while the
  // lesson has no profile popup page; "M&odify
  // Profile" while it has one and the page is not the profile page.
  bool new_profile = false;
  bool modify_profile = false;
  bool lock_all_checked = false;
  bool typeover_checked = false;
};

// The page window's conditions beside the page model.
struct PageMenuContext {
  bool popup_window_open = false;
  bool drawing_mode = false;  // a profile drawing tool is active
  bool profile_line_selected = false;
};

PageMenuState page_menu_state(const Workspace& ws, const PageEditState& state,
                              const PageMenuContext& context);

}  // namespace lp

/*
 * Works out which menu entries are enabled or checked, and the paste caption, from the page kind,
 * the current box, the held object and the window's conditions. It changes nothing, so the answer
 * holds until one of these changes.
 */
#include "flows/page_edit_menu.h"

#include "flows/page_edit_commands.h"
#include "page/edit_clipboard.h"
#include "page/workspace.h"

namespace lp {
namespace {

bool is_page_title(const TEXTBOX* box) {
  return box && (box->kind == object_kind::kTitle || box->kind == object_kind::kPlanTitle);
}

bool popup_range_configured(const InitSettings& settings) {
  return settings.PopupRangeList.count > 0;
}

// Whether the held object may be pasted on this page (a current box or an
// empty clipboard aside).
bool pasteable(const Workspace& ws) {
  if (!ws.clip.box) return false;
  int kind = held_kind(ws);
  // A button is held as kExercise like other steps, and step_kind tells them apart. Popup pages
  // take buttons but no other step; the other pages refuse buttons.
  bool button = kind == object_kind::kExercise && ws.clip.step_kind == step_kind::kButton;
  PageKind page = page_kind(ws);
  if (page == PageKind::Popup) {
    if (kind == object_kind::kExercise && !button) return false;
    if (kind == object_kind::kAtcClear || kind == object_kind::kPopupLink) return false;
  } else if (button) {
    return false;
  }
  if (page == PageKind::Profile && ws.settings.flags.PROFILE_POPUP) {
    return kind == object_kind::kText;
  }
  return true;
}

}  // namespace

PageMenuState page_menu_state(const Workspace& ws, const PageEditState& state,
                              const PageMenuContext& context) {
  PageMenuState menu;
  const TEXTBOX* box = ws.page().context.current_box;
  bool free = !box && !context.drawing_mode;
  if (page_kind(ws) == PageKind::Popup) {
    menu.button = !box;
  } else {
    // With auto placement a step may be created even while a box is current; drawing mode rules it
    // out either way.
    menu.step = (auto_placement(ws) && !context.drawing_mode) || free;
    menu.atis = free;
    menu.popup = free && popup_range_configured(ws.settings);
  }
  menu.copy = box != nullptr;
  menu.cut = box && !is_page_title(box);
  // A selected profile line can be deleted with no box current, while a title alone enables
  // neither cut nor delete.
  menu.delete_box = menu.cut || context.profile_line_selected;
  menu.help_text = box && box->has_object();
  // Text paste mode comes first: paste is then offered whatever box is current or object is held.
  if (state.text_paste) {
    menu.paste = true;
    menu.paste_text = "Paste Text";
  } else {
    menu.paste = !box && pasteable(ws);
    menu.paste_text = "&Paste " + held_object_name(ws);
  }
  menu.import = !context.popup_window_open;
  bool has_profile = ws.lesson.lesson.profile_page != 0;
  menu.new_profile =
      !has_profile && ws.settings.flags.PROFILE_POPUP && page_kind(ws) == PageKind::Text;
  menu.modify_profile = has_profile && page_kind(ws) != PageKind::Profile;
  menu.lock_all_checked = state.lock_all;
  menu.typeover_checked = typeover(ws);
  return menu;
}

}  // namespace lp

/*
 * Deletes, cuts, copies and pastes the current box of a page. Delete and cut first check that the
 * page's popup lists can take the number, then unlink the box, and then either discard it or hand
 * it to the clipboard. Copy and paste both duplicate the box, so the clipboard keeps its own and
 * can be pasted again. Pasting places the duplicate at the cursor, checks that it fits and inserts
 * it, undoing the insertion when the boxes below cannot make room.
 */
#include "page/edit_clipboard.h"
#include "page/page_edit.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// The popup lists of the page hold 40 numbers: a box whose number would be
// the 41st is kept on the page.
bool popup_lists_have_room(const PageRecord& page, const TEXTBOX& box, bool with_file) {
  // Only popup links with a positive page number are recorded, so other boxes need no room. A
  // number already in a full list passes as well, because add_unique would not add it again.
  if (box.kind != object_kind::kPopupLink || !box.popup || box.popup->page <= 0) return true;
  std::int16_t number = box.popup->page;
  bool removed_ok = page.removed_popups.contains(number) || !page.removed_popups.full();
  bool files_ok =
      !with_file || page.deleted_popup_files.contains(number) || !page.deleted_popup_files.full();
  return removed_ok && files_ok;
}

void note_removed_popup(PageRecord& page, const TEXTBOX& box, bool delete_file) {
  if (!box.popup || box.popup->page <= 0) return;
  if (delete_file) page.deleted_popup_files.add_unique(box.popup->page);
  page.removed_popups.add_unique(box.popup->page);
}

// Takes the current box off the page: the boxes below close the gap on a
// text page when they fit. No box is current afterwards, so the box that
// comes under the cursor is not picked.
std::unique_ptr<TEXTBOX> take_off_page(Workspace& ws, TEXTBOX& box, ChangeReport& report) {
  // Taken before the box is unlinked, since afterwards its next pointer no longer leads to the
  // boxes below.
  TEXTBOX* following = box.next.get();
  int rows = box.height + 1;
  std::unique_ptr<TEXTBOX> taken =
      box.exercise ? remove_step(ws, *box.exercise, &report) : unlink_box(ws, box, &report);
  PageRecord& page = ws.page();
  // The following boxes move up by the height plus one, so a box of height 3 closes 4 rows. When
  // they do not fit there, the gap stays and the removal still counts.
  if (page_kind(ws) == PageKind::Text && following &&
      can_move_box(ws, following, 0, -rows, page.context.boxes.get())) {
    shift_rows(ws, following, -rows, &report);
  }
  page.context.current_box = nullptr;
  forget_cursor_line(ws);
  return taken;
}

// Only a profile page has arrow links to keep in step. The box is already off the page here but
// must still exist, so this runs before it is discarded or held.
void drop_arrow_link(Workspace& ws, TEXTBOX& box) {
  if (page_kind(ws) == PageKind::Profile && ws.profile) ws.profile->box_removed(ws, box);
}

// Copies the held box for pasting; null when the kind is not pasteable.
std::unique_ptr<TEXTBOX> copy_held_box(const Workspace& ws) {
  const TEXTBOX* held = ws.clip.box.get();
  if (!held) return nullptr;
  switch (held_kind(ws)) {
    case object_kind::kText:
    case object_kind::kAtcClear:
    case object_kind::kAtcItem:
      // Each paste gets a fresh copy, and the held box stays untouched.
      return copy_textbox(*held);
    case object_kind::kPopupLink:
      return copy_popup_box(*held);
    default:
      return nullptr;
  }
}

void place_at_cursor(const Workspace& ws, TEXTBOX& box) {
  const PageView& view = ws.page().view;
  box.col = to16(view.absolute_x());
  box.row = to16(view.absolute_y());
}

void unmark_current(Workspace& ws, ChangeReport& report) {
  if (TEXTBOX* current = ws.page().context.current_box) {
    mark_box(ws, *current, box_mark::kNone, &report);
  }
}

StatusWord paste_step(Workspace& ws, ChangeReport& report) {
  // A popup page takes only button steps. The user is told here, so the result is kOk and not a
  // second message.
  if (page_kind(ws) == PageKind::Popup && ws.clip.step_kind != step_kind::kButton) {
    show_message(ws.ui, "Can not paste, incompatible type");
    return kOk;
  }
  if (!ws.clip.box || !ws.clip.box->exercise) return msg::kClipboardItemNotValid;
  std::unique_ptr<TEXTBOX> copy = copy_exercise(*ws.clip.box->exercise);
  place_at_cursor(ws, *copy);
  // A pasted box keeps to the page as a created one does.
  if (ends_below_page(ws, *copy)) return msg::kMaxRowsExceeded;
  // The old selection is cleared only after the checks have passed, so a refused paste leaves the
  // current box marked.
  unmark_current(ws, report);
  if (StatusWord status = insert_step(ws, copy, &report); status != kOk) {
    // The copy was passed by reference, so after a failed insertion it is still owned here and has
    // to be discarded.
    discard_box(ws, std::move(copy), &report);
    return status;
  }
  return kOk;
}

StatusWord paste_box(Workspace& ws, ChangeReport& report) {
  std::unique_ptr<TEXTBOX> copy = copy_held_box(ws);
  if (!copy) return msg::kClipboardItemNotValid;
  place_at_cursor(ws, *copy);
  // A pasted box keeps to the page as a created one does.
  if (ends_below_page(ws, *copy)) return msg::kMaxRowsExceeded;
  unmark_current(ws, report);
  // The page owns the box after insert_box; this plain pointer serves to reach it for shifting,
  // undoing and selecting.
  TEXTBOX* raw = copy.get();
  int push = insert_box(ws, std::move(copy), &report);
  // A positive result is the number of rows the boxes below must move down. If they cannot, the
  // new box is unlinked and discarded again, so that it does not stay on the page without its
  // room.
  if (push > 0) {
    if (StatusWord status = shift_rows(ws, raw->next.get(), push, &report); status != kOk) {
      discard_box(ws, unlink_box(ws, *raw, &report), &report);
      return status;
    }
  }
  PageContext& context = ws.page().context;
  context.current_box = raw;
  forget_cursor_line(ws);
  mark_box(ws, *raw, box_mark::kSelected, &report);
  return kOk;
}

}  // namespace

StatusWord delete_current_box(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  TEXTBOX* box = page.context.current_box;
  if (!box) return msg::kSelectItemToDelete;
  // Read before the box is taken off; the mark decides whether the popup's file is listed for
  // deletion as well as its number.
  bool delete_file = box->mark == box_mark::kDeletePopup;
  // Checked before anything changes: once the box is off the page, a full list would leave its
  // popup number unrecorded.
  if (!popup_lists_have_room(page, *box, delete_file)) return msg::kMaxAreaReached;
  std::unique_ptr<TEXTBOX> taken = take_off_page(ws, *box, report);
  if (taken->kind == object_kind::kPopupLink) {
    note_removed_popup(page, *taken, delete_file);
  } else {
    drop_arrow_link(ws, *taken);
  }
  discard_box(ws, std::move(taken), &report);
  return kOk;
}

StatusWord cut_current_box(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  TEXTBOX* box = page.context.current_box;
  if (!box) return msg::kSelectItemToCut;
  // A cut never lists the popup's file for deletion, whatever the box's mark says, so only the
  // list of removed numbers needs room.
  if (!popup_lists_have_room(page, *box, false)) return msg::kMaxAreaReached;
  std::unique_ptr<TEXTBOX> taken = take_off_page(ws, *box, report);
  forget_box(ws.redraw, report, taken.get());
  if (taken->kind == object_kind::kPopupLink) {
    note_removed_popup(page, *taken, false);
  } else {
    drop_arrow_link(ws, *taken);
  }
  // Read in a statement of its own, because the order in which arguments are evaluated is not
  // fixed and the move could empty the pointer first.
  ObjectKind kind = taken->kind;
  hold_box(ws, kind, std::move(taken));
  return kOk;
}

StatusWord copy_current_box(Workspace& ws) {
  const TEXTBOX* box = ws.page().context.current_box;
  if (!box) return msg::kSelectItemToCopy;
  std::unique_ptr<TEXTBOX> copy;
  // The copy function depends on what hangs on the box: a popup link and an exercise each have
  // their own, and a plain box takes the text copy. The page does not change, so no popup list is
  // checked.
  if (box->kind == object_kind::kPopupLink) {
    copy = copy_popup_box(*box);
  } else if (box->exercise) {
    copy = copy_exercise(*box->exercise);
  } else {
    copy = copy_textbox(*box);
  }
  hold_box(ws, box->kind, std::move(copy));
  return kOk;
}

StatusWord paste_clipboard(Workspace& ws, ChangeReport& report) {
  if (clipboard_empty(ws)) return msg::kClipboardEmpty;
  // Steps go in through insert_step with their whole exercise. Everything else goes to paste_box,
  // which refuses the kinds that copy_held_box does not know.
  if (held_kind(ws) == object_kind::kExercise) return paste_step(ws, report);
  return paste_box(ws, report);
}

}  // namespace lp

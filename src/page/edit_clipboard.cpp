/*
 * Keeps the two halves of the clipboard in step: the kind in ws.lesson.clipboard and the held box
 * or list item in ws.clip. Holding something empties both halves first, then sets the kind and
 * takes ownership of the object.
 */
#include "page/edit_clipboard.h"

#include "page/workspace.h"

namespace lp {

int held_kind(const Workspace& ws) {
  return ws.lesson.clipboard.kind;
}

bool clipboard_empty(const Workspace& ws) {
  int kind = held_kind(ws);
  // A held lesson or page leaves ws.clip empty, so the kind must be looked at too.
  return ws.clip.empty() && kind != clip_kind::kLesson && kind != clip_kind::kPage;
}

void clear_edit_clipboard(Workspace& ws) {
  ws.lesson.clipboard.clear();
  ws.clip.clear();
}

std::string held_object_name(const Workspace& ws) {
  switch (held_kind(ws)) {
    case object_kind::kExercise:
      return ws.clip.step_kind == step_kind::kButton ? "Button" : "Step";
    case object_kind::kAtcClear:
      return "ATIS";
    case object_kind::kPopupLink:
      return "Popup";
    default:
      return std::string(object_kind_name(held_kind(ws)));
  }
}

void hold_box(Workspace& ws, ObjectKind kind, std::unique_ptr<TEXTBOX> box) {
  clear_edit_clipboard(ws);
  ws.lesson.clipboard.kind = kind;
  // Has to follow the clear, which resets step_kind, and precede the move, which leaves box null.
  ws.clip.step_kind = box->exercise ? box->exercise->kind : 0;
  box->mark = box_mark::kNone;
  ws.clip.box = std::move(box);
}

void hold_item(Workspace& ws, ObjectKind kind, std::unique_ptr<SELECTION> item) {
  clear_edit_clipboard(ws);
  ws.lesson.clipboard.kind = kind;
  ws.clip.item = std::move(item);
}

}  // namespace lp

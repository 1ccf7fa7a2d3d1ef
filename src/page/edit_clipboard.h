#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "page/step_records.h"
#include "page/text_records.h"

namespace lp {

// The page-item part of the EditClipboard: what a cut or copy on a page or
// in a step's lists holds. The clip kind and the lesson and page part live
// with the lesson database context; both parts are cleared together.
struct ClipObjects {
  // Kinds 0, 8, 19, 24 and 27: the box; kind 5: the step's box, which owns
  // the EXERCISE.
  std::unique_ptr<TEXTBOX> box;
  // Kinds 10, 11 and 20: the list item.
  std::unique_ptr<SELECTION> item;
  std::int16_t step_kind = 0;  // kind 5: the held step's StepKind

  bool empty() const { return !box && !item; }
  void clear() {
    box.reset();
    item.reset();
    step_kind = 0;
  }
};

struct Workspace;

// The EditClipboard's kind (lesson.clipboard.kind in the workspace).
int held_kind(const Workspace& ws);
// True when the clipboard holds neither an editor item, a lesson nor a page.
bool clipboard_empty(const Workspace& ws);
// Empties both parts of the clipboard, releasing what they hold.
void clear_edit_clipboard(Workspace& ws);
// The held object's name for the Paste entry ("&Paste %s"): "Button" or
// "Step", "ATIS", "Popup", else the name of its kind.
std::string held_object_name(const Workspace& ws);
// Holds a box (kinds 0, 5, 8, 19, 24, 27) or a list item (10, 11, 20).
void hold_box(Workspace& ws, ObjectKind kind, std::unique_ptr<TEXTBOX> box);
void hold_item(Workspace& ws, ObjectKind kind, std::unique_ptr<SELECTION> item);

}  // namespace lp

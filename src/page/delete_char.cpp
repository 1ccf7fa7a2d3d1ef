/*
 * Deletes the character at the cursor of the selected box and narrows the box when its longest
 * line no longer fills it. A box whose width reaches zero is kept one column wide or unlinked and
 * discarded.
 */
#include <cstring>

#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

bool keeps_empty_box(const TEXTBOX& box) {
  return box.has_object() || box.kind == object_kind::kTitle || box.kind == object_kind::kPlanTitle;
}

void remove_at(TEXTLINE& line, int column) {
  auto at = static_cast<std::size_t>(column);
  auto length = static_cast<std::size_t>(line.length);
  // Deleting column 1 of "ABCD" moves the two characters behind it and leaves "ACD". The column
  // must be below the length, or the byte count would wrap.
  std::memmove(line.text.data() + at, line.text.data() + at + 1, length - at - 1);
  line.text[length - 1] = '\0';
  --line.length;
}

}  // namespace

StatusWord delete_char(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  if (!context.current_box) return kOk;
  TEXTBOX& box = *context.current_box;
  if (!context.cursor_line) locate_cursor_line(ws, box);
  TEXTLINE* line = context.cursor_line;
  if (!line || (line->flags & kLineProtected)) return msg::kItemProtected;
  TEXTAREA& area = *context.cursor_area;
  if (area.protection && !sim_touch(ws)) return msg::kItemProtected;
  if (context.cursor_column < line->length) remove_at(*line, context.cursor_column);
  queue_box(ws, box, &report);
  if (longest_line(area) >= area.width) return kOk;
  // Queued before the width shrinks, while the box still describes the edge column that is to be
  // vacated.
  add_box_rect(ws, box, BoxPart::RightEdge, &report);
  --area.width;
  --box.width;
  if (box.width > 0) {
    // A trigger keeps its right edge: column 10, width 5 becomes column 11, width 4.
    if (box.kind == object_kind::kTrigger && !sim_touch(ws)) {
      ++box.col;
      ++page.view.cursor_x;
    }
    return kOk;
  }
  if (keeps_empty_box(box)) {
    box.width = 1;
    area.width = 1;
    return kOk;
  }
  discard_box(ws, unlink_box(ws, box, &report), &report);
  return kOk;
}

}  // namespace lp

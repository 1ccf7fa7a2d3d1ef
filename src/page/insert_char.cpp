/*
 * Types one character at the cursor of the current page. insert_char first makes room in the view,
 * then makes sure there is a box and a line to type into, and only after its refusals lets
 * put_char change the text. A line that outgrows its area widens area and box together. The page
 * context carries the current box, area, line and column from one keystroke to the next, so each
 * step here has to leave these in agreement.
 */
#include <algorithm>
#include <cstring>

#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// A new one-column text box at the cursor; 88 when it would touch a box.
StatusWord open_text_box(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  auto box = new_text_box();
  box->col = to16(page.view.absolute_x());
  box->row = to16(page.view.absolute_y());
  // One column is enough to start with; insert_char widens the box as the text grows.
  box->width = 1;
  box->mark = box_mark::kSelected;
  box->left = new_text_area(0);
  box->left->kind = area_kind::kTyped;
  box->left->width = 1;
  box->left->lines = new_text_line();
  // The new box is tested before it joins the page, so it never meets itself. On an overlap it is
  // released here and the page and its context stay as they were.
  for (const TEXTBOX& other : boxes_of(page)) {
    if (other.row <= box->row && boxes_overlap(ws, box.get(), &other))
      return msg::kMarkerOverlapped;
  }
  // The pointer is taken before the move, which leaves `box` empty.
  TEXTBOX* raw = box.get();
  insert_box(ws, std::move(box), &report);
  page.context.current_box = raw;
  page.context.cursor_area = raw->left.get();
  page.context.cursor_line = raw->left->lines.get();
  // The box starts at the cursor, so typing begins in its first column.
  page.context.cursor_column = 0;
  return kOk;
}

// SIM_TOUCH keeps the touch blocks of the rows beside a widened box in line.
void push_right(Workspace& ws, TEXTBOX& box, int columns, ChangeReport& report) {
  // The walk starts behind the widened box and ends at the first box that is not beside it, so
  // boxes further on in page order keep their column.
  for (TEXTBOX* other = box.next.get(); other; other = other->next.get()) {
    bool beside = other->row >= box.row && other->row <= box.row + box.height &&
                  other->col > box.col && other->kind != object_kind::kTrigger;
    if (!beside) return;
    // The rectangle is added while the box still has its old column; after the shift it would
    // describe the new place.
    add_box_rect(ws, *other, BoxPart::Whole, &report);
    other->col = to16(other->col + columns);
    queue_box(ws, *other, &report);
  }
}

// Puts the character into the line and keeps its length. A column past the end is first reached
// with blanks: "ab" with 'x' at column 4 becomes "ab  x", length 5. The caller checks the
// capacity, as nothing is checked here.
void put_char(TEXTLINE& line, int column, char character, bool insert) {
  auto at = static_cast<std::size_t>(column);
  auto length = static_cast<std::size_t>(line.length);
  if (length < at) {
    std::fill(line.text.begin() + line.length, line.text.begin() + column, ' ');
    length = at;
  }
  if (insert) {
    // The ranges overlap, hence memmove; with the cursor at the end it moves 0 bytes.
    std::memmove(line.text.data() + at + 1, line.text.data() + at, length - at);
    ++length;
  } else if (at == length) {
    ++length;
  }
  line.text[at] = character;
  line.length = static_cast<std::int16_t>(length);
}

}  // namespace

StatusWord insert_char(Workspace& ws, char character, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageView& view = page.view;
  PageContext& context = page.context;
  if (view.cursor_x >= view.visible_columns - 1) {
    if (view.absolute_x() >= view.page_columns - 1) {
      beep(ws.ui);
      return kOk;
    }
    // Scrolls by one column and keeps the absolute position: with 80 visible columns, cursor 79
    // and left column 0 become 78 and 1. The step at the end then brings the cursor back to 79.
    --view.cursor_x;
    ++view.left_column;
    report.scrolled = 1;
  }
  if (!context.current_box) {
    if (StatusWord status = open_text_box(ws, report); status != kOk) return status;
  }
  TEXTBOX& box = *context.current_box;
  if (!context.cursor_line) locate_cursor_line(ws, box);
  TEXTLINE* line = context.cursor_line;
  if (!line || (line->flags & kLineProtected)) {
    beep(ws.ui);
    return msg::kItemProtected;
  }
  TEXTAREA& area = *context.cursor_area;
  bool insert = !typeover(ws);
  // A line as long as its area would widen the box, which has no room at the page's right edge. A
  // shorter line still grows inside its area and passes.
  if (insert && box.col + box.width >= view.page_columns - 1 && area.width == line->length) {
    beep(ws.ui);
    return kOk;
  }
  queue_box(ws, box, &report);
  if (area.protection && !sim_touch(ws)) return msg::kItemProtected;
  int column = context.cursor_column;
  // The line keeps room for its terminator whatever the mode.
  if ((insert && line->length >= kLineCapacity) || column >= kLineCapacity) {
    beep(ws.ui);
    return kOk;
  }
  put_char(*line, column, character, insert);
  if (line->length > area.width) {
    // Padding can make this more than 1: area width 5 and a character at column 7 give length 8,
    // so area and box grow by 3.
    int grow = line->length - area.width;
    area.width = static_cast<std::uint8_t>(line->length);
    box.width = static_cast<std::uint8_t>(box.width + grow);
    if (sim_touch(ws) && page_kind(ws) == PageKind::Text) push_right(ws, box, grow, report);
  }
  if (page_kind(ws) == PageKind::Profile && ws.profile) ws.profile->rebuild_map(ws);
  ++context.cursor_column;
  ++view.cursor_x;
  return kOk;
}

}  // namespace lp

/*
 * Splits a text line at the cursor and joins a line to the one above it. split_line opens an empty
 * row between boxes when no box is current; inside a box it checks protection and room before it
 * changes anything, then grows the area, breaks the line and moves the cursor. join_line does the
 * reverse and shrinks the box. Both must keep the context's cursor line and column in step with
 * the view's cursor_x and cursor_y.
 */
#include <algorithm>
#include <cstring>

#include "page/record_chain.h"
#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

TEXTBOX* first_box_from_row(PageRecord& page, int row) {
  for (TEXTBOX& box : boxes_of(page)) {
    if (box.row >= row) return &box;
  }
  return nullptr;
}

// Moves the cursor one row down, scrolling a text page at the bottom of the
// view; false when the page ends there.
bool cursor_down(Workspace& ws, ChangeReport& report) {
  PageView& view = ws.page().view;
  if (view.cursor_y < view.visible_rows - 1) {
    ++view.cursor_y;
    return true;
  }
  // With 100 page rows and 20 visible, top_row can go up to 80.
  if (page_kind(ws) != PageKind::Text || view.top_row >= view.page_rows - view.visible_rows) {
    return false;
  }
  ++view.top_row;
  report.scrolled = 1;
  return true;
}

StatusWord open_row(Workspace& ws, ChangeReport& report) {
  if (page_kind(ws) == PageKind::Profile) return kOk;
  PageRecord& page = ws.page();
  // Boxes that start on the cursor's own row stay; shifting begins with the row below.
  TEXTBOX* below = first_box_from_row(page, page.view.absolute_y() + 1);
  if (StatusWord status = shift_rows(ws, below, 1, &report); status != kOk) return status;
  if (!cursor_down(ws, report)) beep(ws.ui);
  return kOk;
}

bool can_grow(Workspace& ws, TEXTBOX& box) {
  PageRecord& page = ws.page();
  if (page_kind(ws) == PageKind::Profile) {
    // The height is raised just for the test, which asks whether the taller box fits without
    // moving, and is restored before returning.
    ++box.height;
    bool free = can_move_box(ws, &box, 0, 0, page.context.boxes.get());
    --box.height;
    return free;
  }
  return lowest_box_end(page.context.boxes.get()) < page.view.page_rows - 1;
}

void break_line(TEXTLINE& line, int column) {
  // The new line is linked even when the cursor is at or past the end of the text; it then stays
  // empty. Splitting "ABCDE" at column 2 leaves "AB" above and "CDE" below.
  TEXTLINE& lower = link_after(line, new_text_line());
  if (column >= line.length) return;
  auto at = static_cast<std::size_t>(column);
  auto rest = static_cast<std::size_t>(line.length) - at;
  std::memcpy(lower.text.data(), line.text.data() + at, rest);
  lower.length = static_cast<std::int16_t>(rest);
  std::fill(line.text.begin() + column, line.text.end(), '\0');
  line.length = static_cast<std::int16_t>(column);
}

std::uint8_t box_height_of(const TEXTBOX& box) {
  std::uint8_t height = box.left ? box.left->last_line : 0;
  if (box.right) height = std::max(height, box.right->last_line);
  return height;
}

}  // namespace

StatusWord split_line(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  if (!context.current_box) return open_row(ws, report);
  TEXTBOX& box = *context.current_box;
  if (box.row + box.height >= page.view.page_rows - 1) {
    beep(ws.ui);
    return kOk;
  }
  if (!context.cursor_line) locate_cursor_line(ws, box);
  // sim_touch lifts the protection of the area, but not that of a single line.
  if (!context.cursor_line || (context.cursor_line->flags & kLineProtected) ||
      (context.cursor_area->protection && !sim_touch(ws))) {
    beep(ws.ui);
    return msg::kItemProtected;
  }
  int expand = need_expand(ws, box);
  TEXTAREA& area = *context.cursor_area;
  // An area shorter than its box can take a line without the box growing: with box height 3,
  // last_line goes from 2 to 3 and the box stays 3.
  if (expand == 1 && area.last_line >= box.height && !can_grow(ws, box)) {
    beep(ws.ui);
    return kOk;
  }
  if (expand == 1) {
    ++area.last_line;
    if (box.height < area.last_line) ++box.height;
  }
  TEXTLINE& line = *context.cursor_line;
  break_line(line, context.cursor_column);
  cursor_down(ws, report);
  // Moves the cursor to the start of the line: x 25 at column 5 becomes 20. This needs the old
  // column, so it comes before the reset.
  page.view.cursor_x = static_cast<std::int16_t>(page.view.cursor_x - context.cursor_column);
  context.cursor_column = 0;
  context.cursor_line = line.next.get();
  queue_box(ws, box, &report);
  if (page_kind(ws) == PageKind::Text) {
    // Boxes that start beside this one are passed over. The height already includes any growth
    // from above.
    TEXTBOX* below = box.next.get();
    while (below && below->row < box.row + box.height) below = below->next.get();
    shift_rows(ws, below, 1, &report);
  }
  return kOk;
}

StatusWord join_line(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  TEXTBOX* box = context.current_box;
  if (!box) return kOk;
  if (!context.cursor_line) locate_cursor_line(ws, *box);
  TEXTLINE* lower = context.cursor_line;
  if (!lower) return kOk;
  TEXTLINE* upper = lower->prev;
  if (upper) {
    if (upper->flags & kLineProtected) return msg::kItemProtected;
    // Has to come before the height shrinks, while the box still covers its old bottom row.
    add_box_rect(ws, *box, BoxPart::BottomRow, &report);
    TEXTAREA& area = *context.cursor_area;
    // `taken` keeps the lower line alive until its text has been copied.
    std::unique_ptr<TEXTLINE> taken = unlink_element(area.lines, *lower);
    int upper_length = upper->length;
    // Limits the copy so that the joined line does not exceed kLineCapacity.
    int moved = std::min<int>(taken->length, kLineCapacity - upper_length);
    std::memcpy(upper->text.data() + upper_length, taken->text.data(),
                static_cast<std::size_t>(moved));
    upper->length = static_cast<std::int16_t>(upper_length + moved);
    PageView& view = page.view;
    // Puts the cursor at the seam: x 23 at column 3, joined to an upper line of 5 characters,
    // becomes 25.
    view.cursor_x = static_cast<std::int16_t>(view.cursor_x - context.cursor_column + upper_length);
    context.cursor_column = static_cast<std::int16_t>(upper_length);
    if (view.cursor_y > 0) {
      --view.cursor_y;
    } else if (view.top_row > 0) {
      --view.top_row;
      report.scrolled = 1;
    }
    context.cursor_line = upper;
    if (upper->length > area.width) {
      // The box grows by the same amount as the area, so this must use the old area width. An area
      // of 10 with a line of 14 widens a box of 12 to 16.
      box->width = static_cast<std::uint8_t>(box->width + upper->length - area.width);
      area.width = static_cast<std::uint8_t>(upper->length);
    }
    if (area.last_line > 0) --area.last_line;
    // Taken from both areas, so a taller neighbour keeps the box at its height.
    box->height = box_height_of(*box);
  }
  queue_box(ws, *box, &report);
  return kOk;
}

}  // namespace lp

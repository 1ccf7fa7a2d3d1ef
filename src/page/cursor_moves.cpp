/*
 * Moves the cursor over the page and keeps the selected box in step with it. An arrow key first
 * moves the cursor or scrolls the view by one cell; if the cursor is still within the selected box
 * on the side it moved to, the remembered line or column is adjusted, otherwise pick_box looks for
 * a box under the new position. Clicks go straight to pick_box, and next_box follows the page's
 * box list instead of the cursor. All of them share the page's view and context and note repaints
 * in the report.
 */
#include <algorithm>

#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// Each move answers true when the cursor moved (or the view scrolled).
bool step_left(Workspace& ws, ChangeReport& report) {
  PageView& view = ws.page().view;
  if (view.cursor_x > 0) {
    --view.cursor_x;
    return true;
  }
  // Sideways scrolling exists on profile pages alone, vertical scrolling on the other kinds, so at
  // the window edge a page scrolls in one direction at most.
  if (page_kind(ws) != PageKind::Profile || view.left_column <= 0) return false;
  --view.left_column;
  report.scrolled = 1;
  return true;
}

bool step_up(Workspace& ws, ChangeReport& report) {
  PageView& view = ws.page().view;
  if (view.cursor_y > 0) {
    --view.cursor_y;
    return true;
  }
  if (page_kind(ws) == PageKind::Profile || view.top_row <= 0) return false;
  --view.top_row;
  report.scrolled = 1;
  return true;
}

bool step_right(Workspace& ws, ChangeReport& report) {
  PageView& view = ws.page().view;
  if (view.cursor_x < view.visible_columns - 1) {
    ++view.cursor_x;
    return true;
  }
  // With 80 visible of 100 page columns, left_column stops at 20, where the last page column is in
  // view.
  if (page_kind(ws) != PageKind::Profile ||
      view.left_column + view.visible_columns >= view.page_columns) {
    return false;
  }
  ++view.left_column;
  report.scrolled = 1;
  return true;
}

bool step_down(Workspace& ws, ChangeReport& report) {
  PageView& view = ws.page().view;
  if (view.cursor_y < view.visible_rows - 1) {
    ++view.cursor_y;
    return true;
  }
  if (page_kind(ws) == PageKind::Profile || view.top_row >= view.page_rows - view.visible_rows) {
    return false;
  }
  ++view.top_row;
  report.scrolled = 1;
  return true;
}

StatusWord left(Workspace& ws, ChangeReport& report) {
  // Nothing moved, so the selection and the remembered line still hold.
  if (!step_left(ws, report)) return kOk;
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  TEXTBOX* box = context.current_box;
  if (!box || page.view.absolute_x() < box->col) return pick_box(ws, false, report);
  if (context.cursor_column > 0) {
    --context.cursor_column;
  } else {
    // Already at column 0, so the cursor leaves the text area though it may still be within the
    // box; the line is dropped and must be located again before an edit.
    forget_cursor_line(ws);
  }
  return kOk;
}

StatusWord up(Workspace& ws, ChangeReport& report) {
  if (!step_up(ws, report)) return kOk;
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  TEXTBOX* box = context.current_box;
  if (!box || page.view.absolute_y() < box->row) return pick_box(ws, false, report);
  // Going above the first line leaves cursor_line null, which delete_char takes as a request to
  // locate the line again.
  if (context.cursor_line) context.cursor_line = context.cursor_line->prev;
  return kOk;
}

StatusWord right(Workspace& ws, ChangeReport& report) {
  if (!step_right(ws, report)) return kOk;
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  TEXTBOX* box = context.current_box;
  // The column at col + width still counts as inside: with col 10 and width 5, the cursor keeps
  // the box at 15 and picks anew at 16.
  if (!box || page.view.absolute_x() > box->col + box->width) return pick_box(ws, false, report);
  if (context.cursor_area && context.cursor_column < context.cursor_area->width) {
    ++context.cursor_column;
  } else {
    forget_cursor_line(ws);
  }
  return kOk;
}

StatusWord down(Workspace& ws, ChangeReport& report) {
  if (!step_down(ws, report)) return kOk;
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  TEXTBOX* box = context.current_box;
  int y = page.view.absolute_y();
  // Height is the offset of the last row, so row 4 with height 2 covers rows 4 to 6.
  if (!box || y < box->row || y > box->row + box->height) return pick_box(ws, false, report);
  if (context.cursor_line) context.cursor_line = context.cursor_line->next.get();
  return kOk;
}

// Shows the message once for each box that overlaps the one being left; the box itself is skipped
// by address.
void report_overlaps(Workspace& ws, const TEXTBOX& previous) {
  if (ws.state.flags & editor_flag::kProfileStepPlacement) return;
  for (const TEXTBOX& other : boxes_of(ws.page())) {
    if (&other != &previous && boxes_overlap(ws, &other, &previous))
      show_error(ws.ui, msg::kTextOverlapped);
  }
}

TEXTBOX* box_under_cursor(PageRecord& page) {
  const PageView& view = page.view;
  int x = view.absolute_x();
  int y = view.absolute_y();
  for (TEXTBOX& box : boxes_of(page)) {
    // Ending the search here relies on the page's boxes being in ascending row order; an unsorted
    // list would hide boxes further on.
    if (box.row > view.top_row + view.visible_rows) return nullptr;
    if (box_contains(box, x, y)) return &box;
  }
  return nullptr;
}

}  // namespace

StatusWord move_cursor(Workspace& ws, int virtual_key, ChangeReport& report) {
  // Wipes the click position too, so the moves below work from the view's cursor, not from the
  // report.
  clear_report(report);
  switch (virtual_key) {
    case key::kLeft:
      return left(ws, report);
    case key::kUp:
      return up(ws, report);
    case key::kRight:
      return right(ws, report);
    case key::kDown:
      return down(ws, report);
    case key::kDelete:
      return delete_char(ws, report);
    default:
      return kOk;
  }
}

// Without a selection it starts at the first box on or below the cursor row. At the end of the
// list nothing changes: there is no wrap to the first box.
StatusWord next_box(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  PageView& view = page.view;
  TEXTBOX* target = nullptr;
  if (context.current_box) {
    target = context.current_box->next.get();
    if (!target) return kOk;
    mark_box(ws, *context.current_box, box_mark::kNone, &report);
  } else {
    for (TEXTBOX& box : boxes_of(page)) {
      if (box.row >= view.absolute_y()) {
        target = &box;
        break;
      }
    }
    if (!target) return kOk;
  }
  context.current_box = target;
  forget_cursor_line(ws);
  view.cursor_x = to16(target->col - view.left_column);
  if (page_kind(ws) == PageKind::Text && target->row >= view.top_row + view.visible_rows) {
    // Brings the box to about the middle of the window: row 60 with 20 visible rows gives a top of
    // 50. The clamp stops at the page ends, so row 95 of 100 gives 80, not 85.
    int top = target->row - view.visible_rows / 2;
    view.top_row = to16(std::clamp(top, 0, std::max(0, view.page_rows - view.visible_rows)));
    report.scrolled = 1;
  }
  // Read after the scroll, since a new top_row changes the absolute row; a cursor already on one
  // of the box's rows stays there.
  int y = view.absolute_y();
  if (y < target->row || y > target->row + target->height) {
    view.cursor_y = to16(target->row - view.top_row);
  }
  mark_box(ws, *target, box_mark::kSelected, &report);
  return kOk;
}

StatusWord pick_box(Workspace& ws, bool from_click, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  PageView& view = page.view;
  if (from_click) {
    // A click lands on a cell of the visible grid, wherever it came from.
    view.cursor_x = to16(std::clamp<int>(report.x, 0, std::max(0, view.visible_columns - 1)));
    view.cursor_y = to16(std::clamp<int>(report.y, 0, std::max(0, view.visible_rows - 1)));
    int pointer_x = report.pointer_x;
    int pointer_y = report.pointer_y;
    // Only a click clears the report here. A key move has cleared it already and may have set
    // scrolled, which must survive; the pointer is saved around the clearing because pick_line
    // needs it below.
    clear_report(report);
    report.pointer_x = to16(pointer_x);
    report.pointer_y = to16(pointer_y);
  }
  forget_cursor_line(ws);
  TEXTBOX* hit = box_under_cursor(page);
  TEXTBOX* previous = context.current_box;
  // The box is already selected, so its mark and the repaint tables are left alone.
  if (hit && hit == previous) return kOk;
  context.current_box = hit;
  if (hit) mark_box(ws, *hit, box_mark::kSelected, &report);
  if (previous) report_overlaps(ws, *previous);
  // Only a click has a point to test the profile lines with.
  if (!hit && from_click && page_kind(ws) == PageKind::Profile && ws.profile) {
    // Adds the width of the columns scrolled off to the left, so x counts from the page's edge:
    // pointer 30, 4 columns of 8 give 62.
    ws.profile->pick_line(ws, report.pointer_x + view.left_column * ws.state.cell_width,
                          report.pointer_y);
  }
  if (previous) mark_box(ws, *previous, box_mark::kNone, &report);
  return kOk;
}

}  // namespace lp

/*
 * Moves the current box to where the cursor was dragged. relocate_current_box clips the shift with
 * relocate_limit, then uses relocate_step for a box with an exercise and relocate_box for others.
 * On entry report.x and report.y hold the target position; after a successful move they hold the
 * shift that was applied.
 */
#include <algorithm>

#include "page/page_edit.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

bool placement_running(const Workspace& ws) {
  return (ws.state.flags & editor_flag::kProfileStepPlacement) != 0;
}

void make_current(Workspace& ws, TEXTBOX& box, ChangeReport& report) {
  ws.page().context.current_box = &box;
  forget_cursor_line(ws);
  mark_box(ws, box, box_mark::kSelected, &report);
}

void shift_box(TEXTBOX& box, BoxShift move) {
  box.col = to16(box.col + move.dx);
  box.row = to16(box.row + move.dy);
}

StatusWord relocate_step(Workspace& ws, TEXTBOX& box, BoxShift move, ChangeReport& report) {
  PageRecord& page = ws.page();
  if (!placement_running(ws) &&
      !can_move_box(ws, &box, move.dx, move.dy, page.context.boxes.get())) {
    return msg::kMarkerOverlapped;
  }
  EXERCISE& step = *box.exercise;
  std::unique_ptr<TEXTBOX> taken = remove_step(ws, step, &report);
  shift_box(*taken, move);
  // insert_step takes the pointer by reference, so after a failure `taken` still owns the box,
  // which is shifted back and inserted at its old place.
  if (StatusWord status = insert_step(ws, taken, &report); status != kOk) {
    shift_box(*taken, BoxShift{-move.dx, -move.dy});
    insert_step(ws, taken, &report);
    return status;
  }
  report.x = to16(move.dx);
  report.y = to16(move.dy);
  if (page_kind(ws) == PageKind::Profile && ws.profile) ws.profile->box_moved(ws, box);
  return kOk;
}

StatusWord relocate_box(Workspace& ws, TEXTBOX& box, BoxShift move, ChangeReport& report) {
  // The box is out of the page during the test and goes back in either way, unshifted when the
  // test fails.
  std::unique_ptr<TEXTBOX> taken = unlink_box(ws, box, &report);
  StatusWord status = kOk;
  if (placement_running(ws) ||
      can_move_box(ws, taken.get(), move.dx, move.dy, ws.page().context.boxes.get())) {
    shift_box(*taken, move);
    report.x = to16(move.dx);
    report.y = to16(move.dy);
  } else {
    status = msg::kMarkerOverlapped;
  }
  insert_box(ws, std::move(taken), &report);
  make_current(ws, box, report);
  return status;
}

}  // namespace

BoxShift relocate_limit(const PageRecord& page, const TEXTBOX& box, int x, int y) {
  const PageView& view = page.view;
  BoxShift move{x - view.cursor_x, y - view.cursor_y};
  // With 80 columns, a box at column 70 of width 5 can move from -70 to +5.
  move.dx = std::max(move.dx, -box.col);
  move.dx = std::min(move.dx, view.page_columns - box.col - box.width);
  int last_visible = view.top_row + view.visible_rows - 1;
  int lowest = std::min(last_visible, view.page_rows - 1);
  move.dy = std::min(move.dy, lowest - box.row - box.height);
  // The top limit is applied last, so a box too tall for the view keeps its first row visible.
  move.dy = std::max(move.dy, view.top_row - box.row);
  return move;
}

StatusWord relocate_current_box(Workspace& ws, ChangeReport& report, bool from_window) {
  PageRecord& page = ws.page();
  TEXTBOX* box = page.context.current_box;
  if (!box) return kOk;
  BoxShift move = relocate_limit(page, *box, report.x, report.y);
  // Tests the clipped shift: a drag that the limits reduce to nothing does not lock the box.
  if (from_window && (move.dx != 0 || move.dy != 0)) box->flags |= box_flag::kLocked;
  if (box->exercise) return relocate_step(ws, *box, move, report);
  return relocate_box(ws, *box, move, report);
}

}  // namespace lp

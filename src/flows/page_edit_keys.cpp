/*
 * Turns typed keys, clicks, scrolls and box drags into changes of the current page, mostly through
 * dispatch(), with the ChangeReport carrying a target cell in and the outcome back. Moving a box
 * spans several calls that share the caller's BoxMove: a step or drag starts it and marks the box,
 * later calls change the offset, and the drop sends one Relocate request and ends it. Until the
 * drop the offset changes, not the box's position.
 */
#include "flows/page_edit_keys.h"

#include <algorithm>

#include "lpdb/fault_box.h"
#include "page/dispatch.h"
#include "page/page_edit.h"
#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/narrow.h"

namespace lp {
namespace {

bool shown(Workspace& ws, StatusWord status) {
  if (status != kOk) show_status(ws.ui, ws.lpdb, status);
  return status == kOk;
}

TEXTBOX* current_box(Workspace& ws) {
  return ws.page().context.current_box;
}

// The move kept as Relocate keeps it, towards cursor + (dx, dy).
void limit_move(Workspace& ws, BoxMove& move) {
  const PageRecord& page = ws.page();
  // The limit is asked about the target cell, and the shift it answers replaces the offset, so
  // steps against an edge do not pile up a distance that must be stepped back later.
  BoxShift shift = relocate_limit(page, *page.context.current_box, page.view.cursor_x + move.dx,
                                  page.view.cursor_y + move.dy);
  move.dx = shift.dx;
  move.dy = shift.dy;
}

void start_move(Workspace& ws, BoxMove& move, ChangeReport& report) {
  move = BoxMove{true, 0, 0};
  mark_box(ws, *current_box(ws), box_mark::kMoving, &report);
}

}  // namespace

bool type_on_page(Workspace& ws, int character, ChangeReport& report) {
  return shown(ws, dispatch(ws, action::kInsert, object_kind::kText,
                            static_cast<std::int16_t>(character), &report));
}

bool move_on_page(Workspace& ws, int virtual_key, ChangeReport& report) {
  return shown(ws, dispatch(ws, action::kMove, object_kind::kText,
                            static_cast<std::int16_t>(virtual_key), &report));
}

bool click_on_page(Workspace& ws, int column, int row, ChangeReport& report) {
  // A click is a Move with key 0; its target cell travels in the report.
  report.x = to16(column);
  report.y = to16(row);
  return shown(ws, dispatch(ws, action::kMove, object_kind::kText, 0, &report));
}

void scroll_page_to(Workspace& ws, int top_row, CursorOnScroll cursor, ChangeReport& report) {
  PageView& view = ws.page().view;
  // With 40 page rows and 15 visible the last top row is 25; a page shorter than the view cannot
  // scroll.
  int highest = std::max(0, view.page_rows - view.visible_rows);
  int top = std::clamp(top_row, 0, highest);
  if (cursor == CursorOnScroll::KeepPageRow) {
    // Needs the old top_row, so it runs before the new one is stored. With the cursor on page row
    // 12, a top of 10 gives view row 2, and a top of 20 is clamped to view row 0.
    view.cursor_y =
        to16(std::clamp(view.absolute_y() - top, 0, std::max(0, view.visible_rows - 1)));
  }
  view.top_row = to16(top);
  // Cleared before pick_box() so that what the pick reports is kept; the scrolled mark follows for
  // the same reason.
  clear_report(report);
  pick_box(ws, false, report);
  report.scrolled = 1;
}

void step_box_move(Workspace& ws, BoxMove& move, int dx, int dy, ChangeReport& report) {
  clear_counts(report);
  if (!current_box(ws)) return;
  if (!move.active) start_move(ws, move, report);
  move.dx += dx;
  move.dy += dy;
  limit_move(ws, move);
}

void drag_box_move(Workspace& ws, BoxMove& move, int column, int row, ChangeReport& report) {
  clear_counts(report);
  TEXTBOX* box = current_box(ws);
  if (!box) return;
  const PageView& view = ws.page().view;
  int dx = column - view.cursor_x;
  int dy = row - view.cursor_y;
  if (!move.active) {
    if (!box_contains(*box, view.absolute_x(), view.absolute_y())) return;
    // One column left or right on the same row does not start a move, but a change of row does at
    // once.
    if (dy == 0 && std::abs(dx) < 2) return;
    start_move(ws, move, report);
  }
  // The offset is replaced, not added to as in step_box_move(), because the cursor stays at the
  // start of the drag and column and row are measured from it.
  move.dx = dx;
  move.dy = dy;
  limit_move(ws, move);
}

bool drop_box_move(Workspace& ws, BoxMove& move, ChangeReport& report) {
  if (!move.active) return true;
  TEXTBOX* box = current_box(ws);
  PageView& view = ws.page().view;
  clear_report(report);
  report.x = to16(view.cursor_x + move.dx);
  report.y = to16(view.cursor_y + move.dy);
  // Reset after the target is worked out and before the request, so a refused drop ends the move
  // too.
  move = BoxMove{};
  StatusWord status = dispatch(ws, action::kRelocate, object_kind::kExercise, 0, &report);
  if (status == kOk) {
    // On success report.x and report.y hold the shift to apply, no longer the target cell put in
    // above.
    view.cursor_x = to16(view.cursor_x + report.x);
    view.cursor_y = to16(view.cursor_y + report.y);
    forget_cursor_line(ws);
  } else if (box && box->mark == box_mark::kMoving) {
    mark_box(ws, *box, box_mark::kSelected, &report);
  }
  return shown(ws, status);
}

CellRect box_move_outline(const Workspace& ws, const BoxMove& move) {
  const PageRecord& page = ws.page();
  const TEXTBOX* box = page.context.current_box;
  if (!move.active || !box) return {};
  int left = box->col + move.dx - page.view.left_column;
  int top = box->row + move.dy - page.view.top_row;
  // The extra 1 is there because height counts the rows after the first: a box at view row 5 with
  // height 0 has top 5 and bottom 6.
  return CellRect{to16(left), to16(top), to16(left + box->width), to16(top + box->height + 1)};
}

}  // namespace lp

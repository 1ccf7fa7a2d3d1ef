/*
 * Keeps the boxes of the current page in page order and works out whether, and by how much, they
 * collide. insert_box links a box, tests it against the one that follows and answers the rows to
 * open up; the caller then hands that count to shift_rows, so the two calls belong together.
 * Changes reach the redraw tables only when a report is given. The cached cursor line points into
 * a box's text and has to be forgotten when that box leaves the page.
 */
#include "page/text_grid.h"

#include <algorithm>

#include "page/record_chain.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// Both ends belong to a range: 2 to 5 meets 5 to 8 but not 6 to 9.
bool ranges_meet(int a_low, int a_high, int b_low, int b_high) {
  return !(b_high < a_low) && !(a_high < b_low);
}

// `a` is tested at a position it need not hold yet, so a move can be tried before it is made.
bool overlap_at(PageKind kind, const TEXTBOX& a, int a_col, int a_row, const TEXTBOX& b) {
  if (!ranges_meet(a_row, a_row + a.height, b.row, b.row + b.height)) return false;
  if (ranges_meet(a_col, a_col + a.width, b.col, b.col + b.width)) return true;
  bool step = a.kind == object_kind::kExercise || b.kind == object_kind::kExercise;
  return kind == PageKind::Text && step;
}

}  // namespace

bool boxes_overlap(const Workspace& ws, const TEXTBOX* a, const TEXTBOX* b) {
  if (!a || !b) return false;
  return overlap_at(page_kind(ws), *a, a->col, a->row, *b);
}

bool comes_before(const Workspace& ws, const TEXTBOX& a, const TEXTBOX& b) {
  if (page_kind(ws) == PageKind::Profile) {
    return a.col < b.col || (a.col == b.col && a.row < b.row);
  }
  return a.row < b.row || (a.row == b.row && a.col < b.col);
}

TEXTBOX& link_box_in_order(Workspace& ws, std::unique_ptr<TEXTBOX> box, ChangeReport* report) {
  // Anything still hanging on the box's next pointer is destroyed here, so the box must already be
  // off any other list.
  box->next.reset();
  box->prev = nullptr;
  PageRecord& page = ws.page();
  TEXTBOX* following = page.context.boxes.get();
  while (following && !comes_before(ws, *box, *following)) following = following->next.get();
  TEXTBOX& linked = link_before(page.context.boxes, following, std::move(box));
  queue_box(ws, linked, report);
  return linked;
}

int insert_box(Workspace& ws, std::unique_ptr<TEXTBOX> box, ChangeReport* report) {
  TEXTBOX& linked = link_box_in_order(ws, std::move(box), report);
  PageKind kind = page_kind(ws);
  if (kind == PageKind::Profile) {
    if (ws.profile) ws.profile->rebuild_map(ws);
    return 0;
  }
  TEXTBOX* following = linked.next.get();
  if (kind == PageKind::Text && boxes_overlap(ws, &linked, following)) {
    show_error(ws.ui, msg::kTextOverlapped);
    // A box on rows 4 to 6 with a follower at row 5 gives 4 + 2 - 5 + 1 = 2, which puts the
    // follower on row 7, just below the box.
    return linked.row + linked.height - following->row + 1;
  }
  return 0;
}

std::unique_ptr<TEXTBOX> unlink_box(Workspace& ws, TEXTBOX& box, ChangeReport* report) {
  if (report) add_box_rect(ws, box, BoxPart::Whole, report);
  PageContext& context = ws.page().context;
  if (context.current_box == &box) {
    context.current_box = nullptr;
    forget_cursor_line(ws);
  }
  return unlink_element(context.boxes, box);
}

int lowest_box_end(const TEXTBOX* first) {
  int lowest = -1;
  for (const TEXTBOX* box = first; box; box = box->next.get()) {
    lowest = std::max(lowest, box->row + box->height);
  }
  return lowest;
}

bool ends_below_page(const Workspace& ws, const TEXTBOX& box) {
  return box.row + box.height >= ws.page().view.page_rows;
}

StatusWord shift_rows(Workspace& ws, TEXTBOX* first, int delta, ChangeReport* report) {
  if (!first || delta == 0) return kOk;
  if (delta < 0) {
    // A move past row 0 is dropped without an error: the caller gets kOk although nothing moved.
    if (first->row + delta < 0) return kOk;
    if (first->prev &&
        overlap_at(page_kind(ws), *first, first->col, first->row + delta, *first->prev)) {
      return msg::kTextOverlapped;
    }
  }
  const PageView& view = ws.page().view;
  // The checks all come before the first move, so a refusal leaves the rows as they were. With 20
  // page rows and a lowest end of 17, a delta of 2 passes and 3 is refused.
  if (lowest_box_end(first) + delta > view.page_rows - 1) {
    beep(ws.ui);
    return msg::kMaxRowsExceeded;
  }
  int view_end = view.top_row + view.visible_rows;
  for (TEXTBOX* box = first; box; box = box->next.get()) {
    if (report && box->row < view_end) {
      // The rectangle has to be queued while row still holds the old value, or the cells being
      // left would not be covered.
      add_box_rect(ws, *box, BoxPart::Whole, report);
      queue_box(ws, *box, report);
    }
    box->row = to16(box->row + delta);
  }
  return kOk;
}

bool can_move_box(const Workspace& ws, const TEXTBOX* box, int dx, int dy, const TEXTBOX* first) {
  if (!box) return true;
  PageKind kind = page_kind(ws);
  for (const TEXTBOX* other = first; other; other = other->next.get()) {
    if (other != box && overlap_at(kind, *box, box->col + dx, box->row + dy, *other)) {
      return false;
    }
  }
  return true;
}

void mark_box(Workspace& ws, TEXTBOX& box, BoxMark state, ChangeReport* report) {
  box.mark = state;
  queue_box(ws, box, report);
}

void add_box_rect(Workspace& ws, const TEXTBOX& box, BoxPart part, ChangeReport* report) {
  if (!report) return;
  const PageView& view = ws.page().view;
  int left = box.col - view.left_column;
  int top = box.row - view.top_row;
  int right = left + box.width;
  // Rows are relative to the view and bottom is one past the last row: a box at row 12 of height 2
  // with top_row 10 gives top 2 and bottom 5, and BottomRow narrows that to 4 and 5.
  int bottom = top + box.height + 1;
  if (part == BoxPart::RightEdge) left = right - 1;
  if (part == BoxPart::BottomRow) top = bottom - 1;
  queue_rect(ws.redraw, *report, CellRect{to16(left), to16(top), to16(right), to16(bottom)});
}

void queue_box(Workspace& ws, TEXTBOX& box, ChangeReport* report) {
  if (report) queue_box(ws.redraw, *report, &box);
}

std::unique_ptr<TEXTAREA> make_text_area(const std::vector<std::string>& strings) {
  auto area = new_text_area(0);
  int width = 0;
  for (const std::string& text : strings) {
    TEXTLINE& line = append_line(*area, new_text_line(text));
    width = std::max<int>(width, line.length);
  }
  area->width = static_cast<std::uint8_t>(width);
  // This is an index, not a count: three strings give 2, and none gives 0 just as one does.
  area->last_line = static_cast<std::uint8_t>(strings.empty() ? 0 : strings.size() - 1);
  return area;
}

std::unique_ptr<TEXTBOX> make_fixed_box(const Workspace& ws, std::unique_ptr<TEXTAREA> area,
                                        ObjectKind kind) {
  auto box = new_text_box();
  area->kind = area_kind::kFixed;
  box->kind = kind;
  box->width = area->width;
  box->height = area->last_line;
  if (kind == object_kind::kSourceNumber) {
    box->row = 0;
    box->col = page_kind(ws) == PageKind::Profile ? 1 : 0;
  } else {
    box->row = kind == object_kind::kTitle ? 0 : 2;
    // A width of 21 in 80 visible columns gives column 29; a box wider than the view starts at 0.
    box->col = to16(std::max(0, (ws.page().view.visible_columns - box->width) / 2));
  }
  box->left = std::move(area);
  return box;
}

void locate_cursor_line(Workspace& ws, TEXTBOX& box) {
  PageContext& context = ws.page().context;
  const PageView& view = ws.page().view;
  context.cursor_line = nullptr;
  context.cursor_area = nullptr;
  int column = view.absolute_x() - box.col;
  TEXTAREA* area = box.left.get();
  // One column separates the areas: with a left width of 10, column 10 still belongs to the left
  // area and column 11 becomes column 0 of the right one.
  if (area && box.right && area->width < column) {
    column -= area->width + 1;
    area = box.right.get();
  }
  int rows_down = view.absolute_y() - box.row;
  if (!area || rows_down < 0 || column < 0) return;
  if (!area->lines) area->lines = new_text_line();
  if (area->last_line < rows_down) area->last_line = static_cast<std::uint8_t>(rows_down);
  TEXTLINE* line = area->lines.get();
  for (int i = 0; i < rows_down; ++i) {
    if (!line->next) {
      // No line may be added behind a protected one; returning here leaves both cursor pointers
      // null, as they were set at the start.
      if (line->flags & kLineProtected) return;
      link_after(*line, new_text_line());
    }
    line = line->next.get();
  }
  context.cursor_line = line;
  context.cursor_area = area;
  context.cursor_column = to16(column);
}

int need_expand(Workspace& ws, TEXTBOX& box) {
  PageContext& context = ws.page().context;
  if (!context.cursor_line) locate_cursor_line(ws, box);
  TEXTLINE* line = context.cursor_line;
  if (!line || (line->flags & kLineProtected)) return 0;
  TEXTLINE* last = chain_last(line);
  if (last == line) return 1;
  std::string_view text = line_text(*last);
  if (text.find_first_not_of(' ') != std::string_view::npos) return 1;
  // The cursor line is not the last one at this point, so its cached pointer survives the removal.
  unlink_element(context.cursor_area->lines, *last);
  return 0;
}

bool box_contains(const TEXTBOX& box, int x, int y) {
  return box.col <= x && x <= box.col + box.width && box.row <= y && y <= box.row + box.height;
}

void forget_cursor_line(Workspace& ws) {
  ws.page().context.cursor_line = nullptr;
  ws.page().context.cursor_area = nullptr;
}

void discard_box(Workspace& ws, std::unique_ptr<TEXTBOX> box, ChangeReport* report) {
  // The redraw tables are told before the release, while the pointer still refers to a live box.
  if (report) forget_box(ws.redraw, *report, box.get());
  PageContext& context = ws.page().context;
  if (context.current_box == box.get()) context.current_box = nullptr;
  box.reset();
}

}  // namespace lp

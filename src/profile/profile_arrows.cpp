/*
 * Keeps the arrows of the profile page as runs of touching segments in the model's arrow list. The
 * last segment of a run carries the pointer to the box, so arrow_of_box finds an arrow by that
 * pointer and arrow_run widens any segment to the whole run before it is deleted or anchored
 * again. Stored x values include the view's left column while y values stay relative to the
 * visible top, which explains the shift added on entry and taken off again before a box search.
 */
#include "profile/profile_arrows.h"

#include <iterator>

#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/line_records.h"
#include "profile/map_builder.h"
#include "profile/profile_conversions.h"
#include "profile/profile_lookup.h"
#include "profile/profile_model.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

LineList::iterator position_of(LineList& list, const LINE_STRUCT& segment) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (&*it == &segment) return it;
  }
  return list.end();
}

// Makes one segment fewer than there are points, neighbours sharing a point. With left column 10
// and cell width 8, a visible x of 5 is stored as 85.
LineList new_arrow(Workspace& ws, const std::vector<PixelPoint>& points) {
  int shift = ws.page().view.left_column * ws.state.cell_width;
  LineList arrow;
  for (std::size_t i = 1; i < points.size(); ++i) {
    LINE_STRUCT& segment = arrow.emplace_back();
    segment.list = line_list::kArrow;
    segment.x1 = saturate16(points[i - 1].x + shift);
    segment.y1 = saturate16(points[i - 1].y);
    segment.x2 = saturate16(points[i].x + shift);
    segment.y2 = saturate16(points[i].y);
  }
  return arrow;
}

// The box whose cells, one row more at the bottom, hold the visible point.
TEXTBOX* box_at_point(Workspace& ws, PixelPoint point) {
  const PageView& view = ws.page().view;
  // The cell size divides below, so without one no box can be found.
  if (ws.state.cell_width <= 0 || ws.state.cell_height <= 0) return nullptr;
  int col = point.x / ws.state.cell_width + view.left_column;
  int row = point.y / ws.state.cell_height + view.top_row;
  for (TEXTBOX& box : boxes_of(ws.page())) {
    // Both bounds are inclusive: a box at column 4 of width 10 takes columns 4 to 14, and at row 3
    // of height 2 takes rows 3 to 6. Where boxes overlap, the first in page order wins.
    if (col >= box.col && col <= box.col + box.width && row >= box.row &&
        row <= box.row + box.height + 1) {
      return &box;
    }
  }
  return nullptr;
}

// Needs compute_arrowhead to have run on the segment, as the x comes from its head. A box that
// already has a phase, or a head with no phase over it, leaves the box as it was.
void take_phase_under_head(Workspace& ws, TEXTBOX& box, const LINE_STRUCT& last, bool any_class) {
  if (box.kind != object_kind::kExercise || box.step_phase != kNoPhase) return;
  ProfileModel& model = profile_of(ws);
  int x = last.head[2];
  LINE_STRUCT* phase = phase_at_time(model, x, any_class);
  if (!phase) return;
  box.step_phase = phase->phase;
  box.step_time = saturate16(seconds_to_minutes(x_to_time(model.layout, x)));
  box.flags = static_cast<std::uint8_t>(box.flags & ~box_flag::kNewArrow);
}

}  // namespace

ArrowRun arrow_run(ProfileModel& model, LINE_STRUCT& segment) {
  LineList& arrows = model.arrows;
  auto at = position_of(arrows, segment);
  // An unlisted segment gives an empty run, which delete_arrow takes as nothing to do.
  if (at == arrows.end()) return {arrows.end(), arrows.end()};
  auto first = at;
  while (first != arrows.begin()) {
    auto before = std::prev(first);
    // A box on the previous segment ends another arrow there, even if the two touch. For touching
    // segments A, B, C with the box on B, the run of A or B is A-B and the run of C is C alone.
    if (before->box || !connects(*before, *first)) break;
    first = before;
  }
  auto last = at;
  for (auto next = std::next(last); !last->box && next != arrows.end() && connects(*last, *next);
       next = std::next(last)) {
    last = next;
  }
  return {first, std::next(last)};
}

StatusWord add_arrow(Workspace& ws, const std::vector<PixelPoint>& points, TEXTBOX* box,
                     bool any_class) {
  if (points.size() < 2) return msg::kUnexpectedResult;
  ProfileModel& model = profile_of(ws);
  mark_page_changed(ws);
  LineList arrow = new_arrow(ws, points);
  for (const LINE_STRUCT& segment : arrow) mark_segment(ws, segment, map_cell::kArrow);
  LINE_STRUCT& last = arrow.back();
  compute_arrowhead(last);
  if (!box) box = box_at_point(ws, points.front());
  last.box = box;
  // Splicing moves the list nodes without copying them, so the reference to the last segment still
  // holds for the phase lookup below.
  model.arrows.splice(model.arrows.begin(), arrow);
  if (box) take_phase_under_head(ws, *box, last, any_class);
  return kOk;
}

void delete_arrow(Workspace& ws, LINE_STRUCT& segment, bool keep_phase) {
  ProfileModel& model = profile_of(ws);
  ArrowRun run = arrow_run(model, segment);
  if (run.first == run.end) return;
  // The box is read and the references to the segments are cleared before the erase, since both
  // need the segments alive.
  TEXTBOX* box = std::prev(run.end)->box;
  if (box && !keep_phase) box->step_phase = kNoPhase;
  for (auto it = run.first; it != run.end; ++it) forget_segment(model, *it);
  model.arrows.erase(run.first, run.end);
  mark_page_changed(ws);
}

// Runs are split by contact alone here, because the box links that bound a run elsewhere are what
// this pass sets.
void link_arrows_to_boxes(Workspace& ws) {
  ProfileModel& model = profile_of(ws);
  int shift = ws.page().view.left_column * ws.state.cell_width;
  for (auto it = model.arrows.begin(); it != model.arrows.end();) {
    auto first = it;
    while (std::next(it) != model.arrows.end() && connects(*it, *std::next(it))) ++it;
    it->box = box_at_point(ws, {first->x1 - shift, first->y1});
    ++it;
  }
}

LINE_STRUCT* arrow_of_box(ProfileModel& model, const TEXTBOX& box) {
  for (LINE_STRUCT& segment : model.arrows) {
    if (segment.box == &box) return &segment;
  }
  return nullptr;
}

void drop_arrow_link(Workspace& ws, TEXTBOX& box) {
  ProfileModel& model = profile_of(ws);
  // A box may have several arrows. Each pass removes one link, either with its arrow or by
  // clearing the pointer, so the loop ends.
  while (LINE_STRUCT* last = arrow_of_box(model, box)) {
    if (auto_placement(ws)) {
      delete_arrow(ws, *last, true);
    } else {
      last->box = nullptr;
    }
  }
}

void anchor_arrow_to_box(Workspace& ws, TEXTBOX& box) {
  ProfileModel& model = profile_of(ws);
  if (LINE_STRUCT* last = arrow_of_box(model, box)) {
    ArrowRun run = arrow_run(model, *last);
    int cw = ws.state.cell_width;
    int ch = ws.state.cell_height;
    int left_width = box.left ? box.left->width : 0;
    int last_line = box.left ? box.left->last_line : 0;
    // Moves just the start of the first segment. With 8-pixel columns, a box at column 10 and a
    // left area 6 wide, x is 80 + 24 = 104; without a left area it is the box's own column, half a
    // row down.
    run.first->x1 = saturate16(box.col * cw + (left_width * cw) / 2);
    run.first->y1 =
        saturate16((box.row - ws.page().view.top_row) * ch + ((last_line + 1) * ch) / 2);
    compute_arrowhead(*std::prev(run.end));
  }
}

void follow_moved_box(Workspace& ws, TEXTBOX& box) {
  anchor_arrow_to_box(ws, box);
  profile_of(ws).rebuild_map(ws);
}

}  // namespace lp

/*
 * Places a step box above the profile line together with the other steps of its phase. The step
 * first gets its time and phase; the steps of that phase are then collected, and one after the
 * other gets a cell, a move and, if flagged, a new arrow. The occupancy map, the placed flags and
 * the highest row reached carry the result of one step to the next. The temporary flags and the
 * cursor are put back at the end, also when a step finds no place.
 */
#include "profile/step_placement.h"

#include <algorithm>
#include <vector>

#include "page/page_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_lookup.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// The segment the step goes to, and the step's time.
LINE_STRUCT* chosen_phase(ProfileModel& model, const TEXTBOX& box, std::int16_t& time) {
  StepChoice choice = model.step_choice;
  // The editor's choice serves one placement only; it is cleared at once, so a later step can't
  // pick it up, even when this one fails.
  model.step_choice = StepChoice{};
  time = choice.given ? choice.time : box.step_time;
  if (choice.segment) return choice.segment;
  int x = time_to_x(model.layout, 60.0 * time);
  return phase_at_time(model, x, model.current.phase_class == phase_class::kNone);
}

void release_arrow(Workspace& ws, TEXTBOX& box) {
  // The lookup is repeated until it finds nothing, so a box with several arrows loses them all.
  ProfileModel& model = profile_of(ws);
  while (LINE_STRUCT* arrow = arrow_of_box(model, box)) delete_arrow(ws, *arrow, true);
}

std::vector<TEXTBOX*> collect_phase(Workspace& ws, std::int16_t phase) {
  std::vector<TEXTBOX*> collected;
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (box.step_phase == phase) {
      collected.push_back(&box);
    } else {
      // Boxes outside the phase count as placed from the start; the collected ones get the flag
      // one by one in place_one.
      box.flags |= box_flag::kPlaced;
    }
  }
  // Latest step first; the stable sort leaves steps with equal times in page order.
  std::stable_sort(collected.begin(), collected.end(),
                   [](const TEXTBOX* a, const TEXTBOX* b) { return a->step_time > b->step_time; });
  return collected;
}

int line_x_at_time(const ProfileModel& model, const LINE_STRUCT& segment, int minutes) {
  int x = time_to_x(model.layout, 60.0 * minutes);
  // A step timed before or after the segment points at the segment's nearer end.
  return std::clamp<int>(x, std::min(segment.x1, segment.x2), std::max(segment.x1, segment.x2));
}

MapCell target_of(Workspace& ws, const LINE_STRUCT& segment, const TEXTBOX& box) {
  const ProfileLayout& layout = profile_of(ws).layout;
  int x = time_to_x(layout, 60.0 * box.step_time);
  return map_cell_of(ws, x, altitude_to_y(layout, altitude_at_x(layout, segment, x)));
}

// Moves the box with the Relocate operation: from its own cell to the cell.
StatusWord move_box(Workspace& ws, TEXTBOX& box, MapCell to) {
  PageRecord& page = ws.page();
  // Relocate works on the current box and cursor, so both are set to this box first; cursor and
  // target count from the window's corner, hence the subtractions. The caller restores the cursor
  // and current box.
  page.context.current_box = &box;
  page.view.cursor_x = saturate16(box.col - page.view.left_column);
  page.view.cursor_y = saturate16(box.row - page.view.top_row);
  ChangeReport report;
  report.x = saturate16(to.column - page.view.left_column);
  report.y = saturate16(to.row - page.view.top_row);
  return relocate_current_box(ws, report, false);
}

// From the box to 5 pixels above the line at the step's time; a corner
// where a climb or descent is steep.
void make_arrow(Workspace& ws, const LINE_STRUCT& segment, TEXTBOX& box) {
  ProfileModel& model = profile_of(ws);
  const PageView& view = ws.page().view;
  int cw = ws.state.cell_width;
  int ch = ws.state.cell_height;
  // The arrow starts one cell right of the box's left column and two rows below its top, in window
  // pixels: column 10, row 5 in an unscrolled window with 8 x 16 cells give (88, 112).
  PixelPoint anchor{(box.col - view.left_column + 1) * cw, (box.row - view.top_row + 2) * ch};
  int line_x = line_x_at_time(model, segment, box.step_time);
  int line_y = round_half(segment_y_at(segment, line_x)) - 5;
  // The line is stored in graph pixels, so the scrolled-off columns are taken away to match the
  // anchor.
  PixelPoint end{line_x - view.left_column * cw, line_y};
  int phase_class = class_of_phase(segment.phase);
  bool sloped_class = phase_class == phase_class::kClimb || phase_class == phase_class::kDescent;
  double dx = segment.x2 - segment.x1;
  // A rise of 20 pixels over 100 is 0.2 and steep, 10 over 100 is not; a vertical segment is
  // caught first to avoid dividing by zero.
  bool steep = dx == 0 || std::abs((segment.y2 - segment.y1) / dx) >= 0.18;
  release_arrow(ws, box);
  if (sloped_class && steep) {
    // The middle point makes the arrow go straight up or down from the box to the line's height
    // and then sideways to its end.
    add_arrow(ws, {anchor, {anchor.x, line_y}, end}, &box, false);
  } else {
    add_arrow(ws, {anchor, end}, &box, false);
  }
}

StatusWord place_one(Workspace& ws, const LINE_STRUCT& segment, TEXTBOX& box,
                     std::optional<int>& highest) {
  if (box.flags & box_flag::kLocked) {
    // A locked box keeps its cell but gets a fresh arrow, because the line may have moved under
    // it.
    box.flags |= box_flag::kNewArrow;
  } else {
    MapCell found;
    StatusWord status =
        find_position(ws, segment, target_of(ws, segment, box), box, highest, found);
    if (status != kOk) return status;
    // Rows grow downward, so the highest row is the smallest number: a box at row 12 sets 10, and
    // a later one at row 15 gives 13 and changes nothing.
    if (!highest || found.row - 2 < *highest) highest = found.row - 2;
    if (StatusWord moved = move_box(ws, box, found); moved != kOk) return moved;
  }
  // This comes after the move, as the arrow is anchored at the box's final cell.
  if (box.flags & box_flag::kNewArrow) {
    box.flags = static_cast<std::uint8_t>(box.flags & ~box_flag::kNewArrow);
    make_arrow(ws, segment, box);
  }
  box.flags |= box_flag::kPlaced;
  // The next step's search must see this box and its arrow in the map.
  rebuild_occupancy_map(ws);
  return kOk;
}

void finish_placement(Workspace& ws, const std::vector<TEXTBOX*>& collected) {
  for (TEXTBOX* box : collected) mark_box(ws, *box, box_mark::kNone, nullptr);
  for (TEXTBOX& box : boxes_of(ws.page())) {
    box.flags = static_cast<std::uint8_t>(box.flags & ~box_flag::kPlaced);
  }
  rebuild_occupancy_map(ws);
  ws.state.flags = static_cast<EditorFlags>(ws.state.flags & ~editor_flag::kProfileStepPlacement);
}

}  // namespace

StatusWord place_step_on_profile(Workspace& ws, TEXTBOX& box) {
  if (!auto_placement(ws)) return kOk;
  ProfileModel& model = profile_of(ws);
  std::int16_t time = 0;
  LINE_STRUCT* segment = chosen_phase(model, box, time);
  if (!segment) return kCannotPlaceStep;
  if (time != box.step_time || segment->phase != box.step_phase) {
    // With a new time or phase the old arrow points to the wrong spot; the flag makes place_one
    // draw another once the box has its cell.
    box.flags |= box_flag::kNewArrow;
    release_arrow(ws, box);
  }
  // Time and phase must be stored before collect_phase, which finds and sorts the steps, this one
  // included, by these fields.
  box.step_time = time;
  box.step_phase = segment->phase;

  PageRecord& page = ws.page();
  TEXTBOX* current = page.context.current_box;
  PageView saved_view = page.view;
  std::vector<TEXTBOX*> collected = collect_phase(ws, segment->phase);
  ws.state.flags |= editor_flag::kProfileStepPlacement;
  rebuild_occupancy_map(ws);
  StatusWord status = kOk;
  std::optional<int> highest;
  for (TEXTBOX* each : collected) {
    status = place_one(ws, *segment, *each, highest);
    // Steps placed before the failure keep their new cells; the cleanup below still runs.
    if (status != kOk) break;
  }
  finish_placement(ws, collected);
  page.context.current_box = current;
  page.view.cursor_x = saved_view.cursor_x;
  page.view.cursor_y = saved_view.cursor_y;
  forget_cursor_line(ws);
  return status;
}

}  // namespace lp

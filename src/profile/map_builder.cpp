/*
 * Fills the occupancy map that step placement searches for room. rebuild_occupancy_map sizes the
 * map, forbids margins and the split band, walks the arrows and then the profile line through
 * mark_segment, and enters the boxes last. The order matters because mark leaves forbidden cells
 * alone but replaces other values. Pixel positions become cells through cell_index, with rows
 * shifted by the view's top row.
 */
#include "profile/map_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "page/workspace.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// Both ends are inclusive and cut to the map, so a range ending at -1 forbids nothing.
void forbid_columns(OccupancyMap& map, int from, int to) {
  for (int row = 0; row < map.rows; ++row) {
    for (int col = std::max(0, from); col <= std::min(to, map.columns - 1); ++col) {
      map.at(row, col) = map_cell::kForbidden;
    }
  }
}

void forbid_rows(OccupancyMap& map, int from, int to) {
  for (int row = std::max(0, from); row <= std::min(to, map.rows - 1); ++row) {
    for (int col = 0; col < map.columns; ++col) map.at(row, col) = map_cell::kForbidden;
  }
}

// Null when no box on the page belongs to exercise number 1; the margin then ends before the start
// column.
const TEXTBOX* first_step_box(const Workspace& ws) {
  for (const TEXTBOX& box : boxes_of(ws.page())) {
    if (box.exercise && box.exercise->number == 1) return &box;
  }
  return nullptr;
}

void forbid_margins(Workspace& ws, OccupancyMap& map) {
  const ProfileArea& area = ws.settings.PROF_ATTRIB.AREA;
  forbid_columns(map, 0, area.STCOL - 1);
  if (const TEXTBOX* first = first_step_box(ws)) forbid_columns(map, area.STCOL, first->col);
  forbid_rows(map, 0, area.STROW - 1);
  const ProfileLayout& layout = profile_of(ws).layout;
  if (layout.kind == 2) {
    // The upper altitude of the band has the smaller y and therefore gives the top row.
    int top = map_cell_of(ws, 0, altitude_to_y(layout, layout.break_to)).row;
    int bottom = map_cell_of(ws, 0, altitude_to_y(layout, layout.break_from)).row;
    forbid_rows(map, top, bottom);
  }
}

void mark_boxes(Workspace& ws, OccupancyMap& map) {
  for (TEXTBOX& box : boxes_of(ws.page())) {
    // This changes the page's box itself, not just the map, and the lock remains after the
    // rebuild.
    if (box.step_phase == kNoPhase) box.flags |= box_flag::kLocked;
    bool fixed = (box.flags & (box_flag::kLocked | box_flag::kPlaced)) != 0;
    // A box at row 4 with height 2 covers rows 5 to 7; footprint in the position search must use
    // the same rows.
    for (int row = box.row + 1; row <= box.row + box.height + 1; ++row) {
      for (int col = box.col; col <= box.col + box.width; ++col) {
        if (!map.inside(row, col)) continue;
        if (fixed) {
          // Written directly so that a fixed box also takes over line and arrow cells.
          map.at(row, col) = map_cell::kForbidden;
        } else {
          map.mark(row, col, map_cell::kBox);
        }
      }
    }
  }
}

// The pixels the map covers, with a pixel to spare for rounding.
struct PixelBounds {
  double left, right, top, bottom;
};

// The steps of a segment's walk that can land inside the map: from the
// multiple of the step before the walk enters it to the step after it
// leaves. The steps outside mark nothing, and on a damaged page with
// far-off coordinates there are tens of thousands of them on every rebuild.
struct WalkSpan {
  double first, last;
};

// Narrows [t0, t1] to where start + t * delta lies in [low, high].
bool clip_axis(double start, double delta, double low, double high, double& t0, double& t1) {
  // Without movement along this axis there is nothing to divide by: the segment lies wholly inside
  // or wholly outside the range.
  if (delta == 0) return start >= low && start <= high;
  double a = (low - start) / delta;
  double b = (high - start) / delta;
  // A negative delta meets the high bound first.
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
  return t0 <= t1;
}

std::optional<WalkSpan> span_inside(const LINE_STRUCT& segment, const PixelBounds& bounds,
                                    double length, int cell) {
  double t0 = 0;
  double t1 = 1;
  if (!clip_axis(segment.x1, segment.x2 - segment.x1, bounds.left, bounds.right, t0, t1) ||
      !clip_axis(segment.y1, segment.y2 - segment.y1, bounds.top, bounds.bottom, t0, t1))
    return std::nullopt;
  // Starting on a multiple of the cell keeps the sampled points the same as in a walk from 0. With
  // length 100, cell 8 and t0 0.5, 50 / 8 gives 6, one step back is 5, and the walk starts at 40.
  double first = std::max(0.0, std::floor(t0 * length / cell) - 1) * cell;
  return WalkSpan{first, t1 * length + cell};
}

// The cell of a pixel coordinate, shifted by `offset` cells; far-off
// coordinates of damaged pages give the nearest representable cell.
int cell_index(double pixel, int cell, int offset) {
  // Clamped while still a double, since converting a value out of range to an integer is
  // undefined.
  double index = std::floor(pixel / cell) + offset;
  return saturate32(static_cast<std::int64_t>(std::clamp(index, -2147483648.0, 2147483647.0)));
}

}  // namespace

MapCell map_cell_of(const Workspace& ws, double x, double y) {
  // A cell size of 0 counts as 1, which avoids a division by zero.
  int cw = std::max<int>(1, ws.state.cell_width);
  int ch = std::max<int>(1, ws.state.cell_height);
  return {cell_index(y, ch, ws.page().view.top_row), cell_index(x, cw, 0)};
}

void mark_segment(Workspace& ws, const LINE_STRUCT& segment, std::uint8_t value) {
  OccupancyMap& map = profile_of(ws).map;
  const int cw = std::max<int>(1, ws.state.cell_width);
  const int ch = std::max<int>(1, ws.state.cell_height);
  const int top = ws.page().view.top_row;
  const double dx = segment.x2 - segment.x1;
  const double dy = segment.y2 - segment.y1;
  // Walking the longer axis one cell at a time leaves no gaps along it; equal lengths go by y.
  const bool along_x = std::abs(dy) < std::abs(dx);
  const double length = std::abs(along_x ? dx : dy);
  const int cell = along_x ? cw : ch;
  // Map row 0 lies top rows above pixel 0: with top 3 and cells 16 high, the upper bound is -48 -
  // 1 = -49.
  PixelBounds bounds{-1.0, static_cast<double>(map.columns) * cw + 1.0,
                     -static_cast<double>(top) * ch - 1.0,
                     static_cast<double>(map.rows - top) * ch + 1.0};
  std::optional<WalkSpan> span = span_inside(segment, bounds, length, cell);
  if (!span) return;
  for (double d = span->first;; d += cell) {
    // The last step is cut to the segment's end so that its cell is marked too. A zero-length
    // segment marks its one point and stops.
    double t = length > 0 ? std::min(d, length) / length : 0;
    double x = std::trunc(segment.x1 + t * dx + 0.5);
    double y = std::trunc(segment.y1 + t * dy + 0.5);
    map.mark(cell_index(y, ch, top), cell_index(x, cw, 0), value);
    if (d >= length || d > span->last) break;
  }
}

void rebuild_occupancy_map(Workspace& ws) {
  // On either early return the previous map stays in place.
  if (ws.state.flags & editor_flag::kLessonPaste) return;
  if (page_kind(ws) == PageKind::Popup) return;
  ProfileModel& model = profile_of(ws);
  const PageView& view = ws.page().view;
  model.map.reset(view.visible_rows + view.top_row + 1, view.page_columns + 1);
  forbid_margins(ws, model.map);
  // Arrows go first, so the profile line wins where they cross.
  for (const LINE_STRUCT& segment : model.arrows) mark_segment(ws, segment, map_cell::kArrow);
  for (const LINE_STRUCT& segment : model.lines) mark_segment(ws, segment, map_cell::kLine);
  mark_boxes(ws, model.map);
}

}  // namespace lp

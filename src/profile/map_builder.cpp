#include "profile/map_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "page/workspace.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"

namespace lp {
namespace {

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
    int top = map_cell_of(ws, 0, altitude_to_y(layout, layout.break_to)).row;
    int bottom = map_cell_of(ws, 0, altitude_to_y(layout, layout.break_from)).row;
    forbid_rows(map, top, bottom);
  }
}

void mark_boxes(Workspace& ws, OccupancyMap& map) {
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (box.step_phase == kNoPhase) box.flags |= box_flag::kLocked;
    bool fixed = (box.flags & (box_flag::kLocked | box_flag::kPlaced)) != 0;
    for (int row = box.row + 1; row <= box.row + box.height + 1; ++row) {
      for (int col = box.col; col <= box.col + box.width; ++col) {
        if (!map.inside(row, col)) continue;
        if (fixed) {
          map.at(row, col) = map_cell::kForbidden;
        } else {
          map.mark(row, col, map_cell::kBox);
        }
      }
    }
  }
}

// The cell of a pixel coordinate, shifted by `offset` cells; far-off
// coordinates of damaged pages give the nearest representable cell.
int cell_index(double pixel, int cell, int offset) {
  double index = std::floor(pixel / cell) + offset;
  return saturate32(static_cast<std::int64_t>(std::clamp(index, -2147483648.0, 2147483647.0)));
}

}  // namespace

MapCell map_cell_of(const Workspace& ws, double x, double y) {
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
  const bool along_x = std::abs(dy) < std::abs(dx);
  const double length = std::abs(along_x ? dx : dy);
  const int cell = along_x ? cw : ch;
  for (double d = 0;; d += cell) {
    double t = length > 0 ? std::min(d, length) / length : 0;
    double x = std::trunc(segment.x1 + t * dx + 0.5);
    double y = std::trunc(segment.y1 + t * dy + 0.5);
    map.mark(cell_index(y, ch, top), cell_index(x, cw, 0), value);
    if (d >= length) break;
  }
}

void rebuild_occupancy_map(Workspace& ws) {
  if (ws.state.flags & editor_flag::kLessonPaste) return;
  if (page_kind(ws) == PageKind::Popup) return;
  ProfileModel& model = profile_of(ws);
  const PageView& view = ws.page().view;
  model.map.reset(view.visible_rows + view.top_row + 1, view.page_columns + 1);
  forbid_margins(ws, model.map);
  for (const LINE_STRUCT& segment : model.arrows) mark_segment(ws, segment, map_cell::kArrow);
  for (const LINE_STRUCT& segment : model.lines) mark_segment(ws, segment, map_cell::kLine);
  mark_boxes(ws, model.map);
}

}  // namespace lp

/*
 * Finds a free place for a step's box near its phase line. find_position derives a first candidate
 * above the line, writes placement costs into the shared occupancy map and takes the candidate if
 * it is reachable. Otherwise it compares places in eight directions and finally looks straight up.
 * The map should be freshly built beforehand, because the costs replace its line, arrow and
 * movable box marks.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "page/workspace.h"
#include "profile/profile_lookup.h"
#include "profile/profile_model.h"
#include "profile/step_placement.h"

namespace lp {
namespace {

constexpr int kUnreachable = 999;
constexpr int kReach = 8;
constexpr int kMargin = 3;

// Column comes before row here, the reverse of MapCell.
struct Direction {
  int column;
  int row;
};
// Up first, then the sides, then down.
constexpr std::array<Direction, 8> kDirections = {
    {{0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}}};

// The map cells a box at (col, row) covers: one row down, as boxes are
// marked.
struct Footprint {
  int top;
  int bottom;
  int left;
  int right;
};

Footprint footprint(const TEXTBOX& box, int col, int row) {
  return {row + 1, row + box.height + 1, col, col + box.width};
}

// A slope below one in a hundred counts as level, such as 2 pixels over 300. So does a vertical
// segment, which also avoids dividing by 0.
bool level_segment(const LINE_STRUCT& s) {
  int dx = s.x2 - s.x1;
  return dx == 0 || std::abs(static_cast<double>(s.y2 - s.y1) / dx) < 0.01;
}

int upper_y(const LINE_STRUCT& s) {
  return std::min(s.y1, s.y2);
}

// The line's y at pixel x, never above the segment's upper end.
double line_y(const LINE_STRUCT& s, double x) {
  if (level_segment(s)) return upper_y(s);
  double lo = std::min(s.x1, s.x2);
  double hi = std::max(s.x1, s.x2);
  return std::max<double>(upper_y(s), segment_y_at(s, std::clamp(x, lo, hi)));
}

int line_row(const Workspace& ws, const LINE_STRUCT& s, int column) {
  return map_cell_of(ws, 0, line_y(s, static_cast<double>(column) * ws.state.cell_width)).row;
}

MapCell first_candidate(const Workspace& ws, const LINE_STRUCT& s, MapCell target,
                        const TEXTBOX& box, std::optional<int> highest) {
  // For a level line at row 20 and a height of 2, the row is 20 - 2 - 5 = 13. The box then covers
  // rows 14 to 16 and leaves three rows free above the line; a sloped line leaves one.
  int row = highest ? *highest - box.height
                    : line_row(ws, s, target.column) - box.height - (level_segment(s) ? 5 : 3);
  // A climb puts the box further left, away from the rising line.
  int back = class_of_phase(s.phase) == phase_class::kClimb ? 3 : 1;
  return {std::max(0, row), std::max(0, target.column - back)};
}

void mark_sides(Workspace& ws, OccupancyMap& map, const LINE_STRUCT& s, int margin_top,
                int margin_bottom) {
  int cw = std::max<int>(1, ws.state.cell_width);
  int first = std::min(s.x1, s.x2) / cw;
  int last = std::max(s.x1, s.x2) / cw;
  for (int col = std::max(0, first); col <= std::min(last, map.columns - 1); ++col) {
    int on_line = line_row(ws, s, col);
    for (int row = 0; row < map.rows; ++row) {
      // The margin test comes first, so the band wins on both sides of the line. Outside it, the
      // line's own row keeps its value.
      if (row >= margin_top && row <= margin_bottom) {
        map.mark(row, col, map_cell::kMargin);
      } else if (row > on_line) {
        map.mark(row, col, map_cell::kBelowLine);
      } else if (row < on_line) {
        map.mark(row, col, map_cell::kAboveLine);
      }
    }
  }
}

// Cells below the line cost a little less than free ones, cells above it
// less still, and the cells around the first candidate least of all.
void mark_costs(Workspace& ws, const LINE_STRUCT& s, const Footprint& at) {
  OccupancyMap& map = profile_of(ws).map;
  // A level line gets its margin as a band of rows along the whole segment; a sloped or vertical
  // one gets a block around the candidate.
  if (level_segment(s) && s.x1 != s.x2) {
    mark_sides(ws, map, s, at.top - kMargin, at.top + kMargin);
    return;
  }
  // The range 1 to 0 is empty, so this call marks only the two sides.
  mark_sides(ws, map, s, 1, 0);
  for (int row = at.top - kMargin; row <= at.bottom + kMargin; ++row) {
    for (int col = at.left - kMargin; col <= at.right + kMargin; ++col) {
      map.mark(row, col, map_cell::kMargin);
    }
  }
}

// The summed cost of the cells, or kUnreachable when one is forbidden or
// outside the map.
int cost_at(const OccupancyMap& map, const Footprint& at) {
  int sum = 0;
  for (int row = at.top; row <= at.bottom; ++row) {
    for (int col = at.left; col <= at.right; ++col) {
      // One blocked cell rules out the place, whatever the other cells add up to.
      if (!map.inside(row, col) || map.at(row, col) == map_cell::kForbidden) return kUnreachable;
      sum += map.cost(row, col);
    }
  }
  return sum;
}

}  // namespace

StatusWord find_position(Workspace& ws, const LINE_STRUCT& segment, MapCell target,
                         const TEXTBOX& box, std::optional<int> highest, MapCell& found) {
  const OccupancyMap& map = profile_of(ws).map;
  MapCell start = first_candidate(ws, segment, target, box, highest);
  mark_costs(ws, segment, footprint(box, start.column, start.row));
  // The first candidate is taken as soon as it is reachable; its cost is not compared with other
  // places.
  if (cost_at(map, footprint(box, start.column, start.row)) != kUnreachable) {
    found = start;
    return kOk;
  }
  int best = kUnreachable;
  for (int j = 1; j <= kReach; ++j) {
    for (Direction d : kDirections) {
      MapCell at{start.row + j * d.row, start.column + j * d.column};
      int cost = cost_at(map, footprint(box, at.column, at.row));
      // Strictly less, so on a tie the nearer ring wins, and within a ring the earlier direction,
      // up first.
      if (cost < best) {
        best = cost;
        found = at;
      }
    }
  }
  if (best != kUnreachable) return kOk;
  // Goes up to row -1, where the box's first covered row is map row 0. From a start row of 5 it
  // tries 4 down to -1.
  for (int row = start.row - 1; row + 1 >= 0; --row) {
    if (cost_at(map, footprint(box, start.column, row)) != kUnreachable) {
      found = {row, start.column};
      return kOk;
    }
  }
  // found is left unchanged here.
  return kCannotPlaceStep;
}

}  // namespace lp

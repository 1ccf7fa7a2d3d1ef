#include <gtest/gtest.h>

#include "profile/map_builder.h"
#include "profile/occupancy_map.h"
#include "profile/profile_arrows.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

using Map = ProfilePage;

TEST_F(Map, CoversTheViewInPageCells) {
  const OccupancyMap& map = model->map;
  EXPECT_EQ(map.rows, 49 + 2 + 1);
  EXPECT_EQ(map.columns, 99 + 1);
}

TEST_F(Map, ForbidsTheMarginsLeftOfAndAboveTheProfileArea) {
  const OccupancyMap& map = model->map;
  EXPECT_EQ(map.at(20, 5), map_cell::kForbidden);  // left of STCOL 6
  EXPECT_EQ(map.at(2, 50), map_cell::kForbidden);  // above STROW 3
  EXPECT_EQ(map.at(3, 6), map_cell::kFree);
  EXPECT_EQ(map.at(51, 99), map_cell::kFree);
}

TEST_F(Map, ForbidsTheColumnsUpToTheFirstStep) {
  TEXTBOX& first = step_box(20, 30, 101, 5);
  ASSERT_EQ(first.exercise->number, 1);
  model->rebuild_map(ws);
  EXPECT_EQ(model->map.at(40, 20), map_cell::kForbidden);
  EXPECT_EQ(model->map.at(10, 6), map_cell::kForbidden);
  EXPECT_EQ(model->map.at(10, 21), map_cell::kFree);
}

TEST_F(Map, ForbidsTheSplitGridBand) {
  model->scale.kind = 2;
  model->scale.altitude_min = 0;
  model->scale.altitude_max = 40000;
  model->scale.break_low = 10000;
  model->scale.break_high = 30000;
  setup_profile_view(ws, default_profile_window(ws.settings));
  // Band edges at pixels 380 and 437: rows 20 and 23 of the graph, 22 and 25 of the page.
  const OccupancyMap& map = model->map;
  EXPECT_EQ(map.at(21, 6), map_cell::kFree);
  EXPECT_EQ(map.at(22, 50), map_cell::kForbidden);
  EXPECT_EQ(map.at(25, 99), map_cell::kForbidden);
  EXPECT_EQ(map.at(26, 50), map_cell::kFree);
}

TEST_F(Map, MarksTheProfileLineOverTheArrowsCellByCell) {
  add_arrow(ws, {{240, 100}, {240, 400}}, nullptr, false);  // column 20, rows 7 to 23
  segment(120, 380, 480, 380, 3000);                        // row 22, columns 10 to 40
  model->rebuild_map(ws);
  const OccupancyMap& map = model->map;
  for (int col = 10; col <= 40; ++col) EXPECT_EQ(map.at(22, col), map_cell::kLine) << col;
  EXPECT_EQ(map.at(22, 9), map_cell::kFree);
  EXPECT_EQ(map.at(22, 41), map_cell::kFree);
  for (int row = 7; row <= 23; ++row) {
    if (row == 22) continue;
    EXPECT_EQ(map.at(row, 20), map_cell::kArrow) << row;
  }
}

// Coordinates of a damaged page near the 32-bit limit give the last cell
// instead of overflowing when the view's first row is added.
TEST_F(Map, FarOffPixelsGiveTheNearestCell) {
  ws.main_page.view.top_row = 2;
  const double far = 2147483647.0 * ws.state.cell_height;
  struct Case {
    double x, y;
    int row, col;
  };
  for (const Case& c :
       {Case{0, far, 2147483647, 0}, Case{-far * 4, -far * 4, -2147483648, -2147483648},
        Case{far * ws.state.cell_width, 0, 2, 2147483647}}) {
    MapCell cell = map_cell_of(ws, c.x, c.y);
    EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(cell.column, c.col) << c.x << "," << c.y;
  }
  // Under the sanitizers, marking such a segment must not overflow either.
  segment(0, 2147483000, 120, 2147483000, 0);
  model->rebuild_map(ws);
}

// The walk along a segment skips what lies off the map, and still marks
// every cell the segment crosses on it.
TEST_F(Map, ASegmentReachingFarOffTheMapMarksEveryCellItCrossesOnIt) {
  segment(-32000, 380, 32000, 380, 0);        // row 22, across the whole map
  segment(1200, -32000, 1200, 32000, 0);      // column 100: just off the map
  segment(-32000, -32000, -31000, 32000, 0);  // all of it left of the map
  model->rebuild_map(ws);
  const OccupancyMap& map = model->map;
  int marked = 0;
  for (int row = 0; row < map.rows; ++row)
    for (int col = 0; col < map.columns; ++col) marked += map.at(row, col) == map_cell::kLine;
  EXPECT_EQ(marked, map.columns - 6);
  for (int col = 6; col < map.columns; ++col) EXPECT_EQ(map.at(22, col), map_cell::kLine) << col;
}

TEST_F(Map, ASlopedSegmentLeavesNoGapBetweenColumns) {
  segment(120, 700, 360, 500, 0);
  model->rebuild_map(ws);
  const OccupancyMap& map = model->map;
  for (int col = 10; col <= 30; ++col) {
    int marked = 0;
    for (int row = 0; row < map.rows; ++row) marked += map.at(row, col) == map_cell::kLine;
    EXPECT_GE(marked, 1) << col;
  }
}

TEST_F(Map, LocksBoxesWithoutAPhaseAndForbidsFixedBoxes) {
  ic_step();
  TEXTBOX& text = text_box(30, 10, 4);
  TEXTBOX& free_step = step_box(50, 20, 101, 5);
  TEXTBOX& placed = step_box(70, 20, 101, 5);
  placed.flags = box_flag::kPlaced;
  model->rebuild_map(ws);
  const OccupancyMap& map = model->map;
  EXPECT_TRUE(text.flags & box_flag::kLocked);
  EXPECT_FALSE(free_step.flags & box_flag::kLocked);
  // A box is marked one row below its own: rows row + 1 to row + height + 1.
  EXPECT_EQ(map.at(10, 30), map_cell::kFree);
  EXPECT_EQ(map.at(11, 30), map_cell::kForbidden);
  EXPECT_EQ(map.at(11, 34), map_cell::kForbidden);
  EXPECT_EQ(map.at(11, 35), map_cell::kFree);
  EXPECT_EQ(map.at(21, 50), map_cell::kBox);
  EXPECT_EQ(map.at(21, 60), map_cell::kBox);
  EXPECT_EQ(map.at(21, 70), map_cell::kForbidden);
}

TEST_F(Map, IsLeftAloneWhileALessonIsPasted) {
  ws.state.flags |= editor_flag::kLessonPaste;
  text_box(30, 10, 4);
  model->rebuild_map(ws);
  EXPECT_EQ(model->map.at(11, 30), map_cell::kFree);
}

TEST(OccupancyMapCells, CostsAreSignedAndForbiddenCellsStay) {
  OccupancyMap map;
  map.reset(2, 3);
  map.at(0, 0) = map_cell::kForbidden;
  map.mark(0, 0, map_cell::kMargin);
  map.mark(1, 2, map_cell::kMargin);
  map.mark(5, 5, map_cell::kBox);  // outside: ignored
  EXPECT_EQ(map.at(0, 0), map_cell::kForbidden);
  EXPECT_EQ(map.cost(1, 2), -5);
  map.mark(1, 1, map_cell::kBelowLine);
  map.mark(1, 0, map_cell::kAboveLine);
  EXPECT_EQ(map.cost(1, 1), -1);
  EXPECT_EQ(map.cost(1, 0), -2);
}

}  // namespace
}  // namespace lp::test

// The stored grids as the grid dialogs work on them: rows, add, replace,
// delete and choose, and the refusals that name the grid.
#include "flows/grid_store.h"

#include <gtest/gtest.h>

#include "flow_world.h"
#include "lpdb/lpdb_open.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

TEST(GridStore, GridsAreAddedReplacedDeletedAndChosen) {
  FlowDirectory dir("STD_PROFILE");
  FlowWorld world(dir);
  Workspace& ws = *world.ws;
  ProfileScaleRecord split = default_profile_scale();
  split.kind = 2;
  split.break_low = 10000;
  split.break_high = 20000;
  ASSERT_TRUE(add_grid(ws, split));
  // A snapshot taken after the add. Both current_grid_row calls below search this same list, so
  // the change from row 0 to row 1 comes from choose_grid alone.
  std::vector<ProfileScaleRecord> grids = read_stored_grids(ws);
  EXPECT_EQ(grid_rows(grids),
            (std::vector<std::string>{"Box Grid (-4000 - 40000 ft, 2.0 hrs, grid ON)",
                                      "Split Grid (-4000 - 40000 ft, 2.0 hrs, grid ON)"}));
  EXPECT_EQ(current_grid_row(ws, grids), 0);
  ASSERT_TRUE(choose_grid(ws, 1));
  EXPECT_EQ(current_grid_row(ws, grids), 1);

  // Row 0 is replaced while row 1 is the chosen one, and then the chosen row is deleted. One grid
  // remains, and neither step shows a box.
  ProfileScaleRecord normal = default_profile_scale();
  normal.kind = 0;
  normal.flags = 0;
  ASSERT_TRUE(replace_grid(ws, 0, normal));
  ASSERT_TRUE(delete_grid(ws, 1));
  EXPECT_EQ(grid_rows(read_stored_grids(ws)),
            std::vector<std::string>{"Normal (-4000 - 40000 ft, 2.0 hrs, grid OFF)"});
  EXPECT_TRUE(world.texts().empty());
}

// A new database holds one grid, so row 1 is the first row past the end, and -1 stands for no row
// at all. Each refused call adds one box, in call order; replacing and choosing share the modify
// message. The count of 1 at the end shows that nothing was added or deleted.
TEST(GridStore, RowsThatNameNoGridAreRefused) {
  FlowDirectory dir("STD_PROFILE");
  FlowWorld world(dir);
  Workspace& ws = *world.ws;
  ProfileScaleRecord scale = default_profile_scale();
  EXPECT_FALSE(grid_to_modify(ws, -1));
  EXPECT_FALSE(replace_grid(ws, 1, scale));
  EXPECT_FALSE(delete_grid(ws, 1));
  EXPECT_FALSE(delete_grid(ws, -1));
  EXPECT_FALSE(choose_grid(ws, 7));
  std::string modify = error_box_text(msg::kSelectItemToModify, "grid");
  std::string remove = error_box_text(msg::kSelectItemToDelete, "grid");
  EXPECT_EQ(world.texts(), (std::vector<std::string>{modify, modify, remove, remove, modify}));
  EXPECT_EQ(ws.lpdb.header().scale_count, 1);
}

}  // namespace
}  // namespace lp::test

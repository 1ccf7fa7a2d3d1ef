#include <gtest/gtest.h>

#include <string>

#include "source/source_grid.h"

// Rows past the last one written are stored lazily; they must still read
// as blank, and a reset must forget what the previous page laid.
namespace lp {
namespace {

TEST(SourceGrid, UnwrittenRowsReadBlankAndResetForgetsThePage) {
  SourceGrid grid;
  grid.reset(750, 80);
  grid.put(3, 78, "ABCD");
  EXPECT_EQ(grid.row_text(3), std::string(78, ' ') + "AB");
  EXPECT_EQ(grid.row_text(0), std::string(80, ' '));
  EXPECT_EQ(grid.row_text(749), std::string(80, ' '));
  EXPECT_EQ(grid.at(2, 0), ' ');
  EXPECT_EQ(grid.at(500, 10), ' ');
  EXPECT_EQ(grid.last_non_blank(3, 80), 79);
  EXPECT_EQ(grid.last_non_blank(600, 80), -1);
  grid.put(750, 0, "outside");
  EXPECT_EQ(grid.row_text(749), std::string(80, ' '));

  grid.reset(80, 750);
  EXPECT_EQ(grid.row_text(3), std::string(750, ' ')) << "the old page is gone";
  grid.put(1, 0, "X");
  EXPECT_EQ(grid.at(1, 0), 'X');
  EXPECT_EQ(grid.at(3, 78), ' ');
}

}  // namespace
}  // namespace lp

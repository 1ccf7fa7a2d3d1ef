/*
 * Drives the page editor's keys and pointer: typing, moving a box by arrows or by dragging, and
 * scrolling. A move goes through one BoxMove value: steps or drags shift an outline, and the box
 * itself changes place when the move is dropped. A box must be picked by a click before it can be
 * moved.
 */
#include <gtest/gtest.h>

#include "flows/page_edit_commands.h"
#include "flows/page_edit_keys.h"
#include "page/text_edit.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

using Texts = std::vector<std::string>;

class PageKeys : public PageTest {
 protected:
  BoxMove move;

  // Picks through a real click on the box's first cell, which also gives a later drag the cell it
  // started from.
  TEXTBOX& pickAt(TEXTBOX& box) {
    EXPECT_TRUE(click_on_page(w(), box.col, box.row, report));
    EXPECT_EQ(page().context.current_box, &box);
    return box;
  }
};

TEST_F(PageKeys, TypingAndKeysGoThroughTheDispatcher) {
  cursor_to(4, 2);
  for (char c : std::string("AB")) EXPECT_TRUE(type_on_page(w(), c, report));
  EXPECT_TRUE(move_on_page(w(), key::kLeft, report));
  EXPECT_TRUE(type_on_page(w(), 'X', report));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(texts(*boxes().front()), Texts{"AXB"});
  EXPECT_FALSE(type_on_page(w(), '@', report));
  EXPECT_EQ(box_texts(), Texts{"Error <85> : Reserved character, can not insert"});
}

TEST_F(PageKeys, AltArrowsMoveTheOutlineWithinThePage) {
  TEXTBOX& box = pickAt(place_text(2, 3, {"HELLO"}));
  step_box_move(w(), move, -1, 0, report);
  EXPECT_TRUE(move.active);
  EXPECT_EQ(box.mark, box_mark::kMoving);
  // The outline is left, top, right, bottom, with right and bottom one past the box: HELLO is five
  // wide, so moving from column 2 to 1 gives 1 to 6.
  EXPECT_EQ(box_move_outline(w(), move), (CellRect{1, 3, 6, 4}));
  for (int i = 0; i < 5; ++i) step_box_move(w(), move, -1, -1, report);
  // Column 0 and the top row are as far as it goes.
  EXPECT_EQ(box_move_outline(w(), move), (CellRect{0, 0, 5, 1}));
  // Steps beyond the edge aren't saved up: from 0,0 this lands on 3,1, although five steps were
  // pressed towards the corner.
  step_box_move(w(), move, 3, 1, report);
  EXPECT_TRUE(drop_box_move(w(), move, report));
  EXPECT_FALSE(move.active);
  EXPECT_EQ(box.col, 3);
  EXPECT_EQ(box.row, 1);
  EXPECT_EQ(box.mark, box_mark::kSelected);
  EXPECT_TRUE(box.flags & box_flag::kLocked);
  // The cursor moved with the box.
  EXPECT_EQ(page().view.absolute_x(), 3);
  EXPECT_EQ(page().view.absolute_y(), 1);
}

TEST_F(PageKeys, AMoveOntoAnotherBoxIsRefusedWithEightyEight) {
  place_text(2, 6, {"BELOW"});
  TEXTBOX& box = pickAt(place_text(2, 3, {"HELLO"}));
  // The outline may pass over another box; overlap is checked at the drop, and a refusal leaves
  // the box at row 3.
  for (int i = 0; i < 3; ++i) step_box_move(w(), move, 0, 1, report);
  EXPECT_FALSE(drop_box_move(w(), move, report));
  EXPECT_EQ(box_texts(), Texts{"Error <88> : Cannot insert text here, marker overlapped, "
                               "operation aborted"});
  EXPECT_EQ(box.row, 3);
  EXPECT_EQ(box.mark, box_mark::kSelected);
}

TEST_F(PageKeys, ADragFollowsThePointerOnceItLeavesTheClickCell) {
  TEXTBOX& box = pickAt(place_text(2, 3, {"HELLO"}));
  drag_box_move(w(), move, 3, 3, report);  // one column on the row: not yet
  EXPECT_FALSE(move.active);
  drag_box_move(w(), move, 4, 3, report);
  EXPECT_TRUE(move.active);
  drag_box_move(w(), move, 60, 5, report);  // limited at the page's right edge
  CellRect outline = box_move_outline(w(), move);
  EXPECT_EQ(outline.right, page().view.page_columns);
  EXPECT_EQ(outline.top, 5);
  EXPECT_TRUE(drop_box_move(w(), move, report));
  EXPECT_EQ(box.col + box.width, page().view.page_columns);
  EXPECT_EQ(box.row, 5);
}

TEST_F(PageKeys, ADragThatStartsBesideTheBoxMovesNothing) {
  place_text(2, 3, {"HI"});
  EXPECT_TRUE(click_on_page(w(), 20, 20, report));
  drag_box_move(w(), move, 2, 3, report);
  EXPECT_FALSE(move.active);
  // Dropping when no move is active counts as success, so releasing the button after a plain click
  // gives no error.
  EXPECT_TRUE(drop_box_move(w(), move, report));
  EXPECT_EQ(box_rows(), std::vector<int>{3});
}

TEST_F(PageKeys, ScrollingKeepsTheCursorRowAndPicksAgain) {
  TEXTBOX& low = place_text(2, 20, {"LOW"});
  PageView& view = page().view;
  // A window of ten rows: top row 11 plus cursor row 9 is page row 20, where LOW starts.
  view.visible_rows = 10;
  cursor_to(2, 20);
  view.cursor_y = 9;
  view.top_row = 11;
  scroll_page_to(w(), 15, CursorOnScroll::KeepPageRow, report);
  EXPECT_EQ(view.top_row, 15);
  EXPECT_EQ(view.absolute_y(), 20);
  // Nothing was picked before; the scroll itself picks the box under the kept cursor row.
  EXPECT_EQ(page().context.current_box, &low);
  EXPECT_EQ(report.scrolled, 1);
  // Targets are limited so that the window stays on the page: 99 becomes the last full window, and
  // -4 becomes 0.
  scroll_page_to(w(), 99, CursorOnScroll::KeepPageRow, report);
  EXPECT_EQ(view.top_row, view.page_rows - 10);
  scroll_page_to(w(), -4, CursorOnScroll::KeepPageRow, report);
  EXPECT_EQ(view.top_row, 0);
  EXPECT_EQ(view.cursor_y, 9);  // its row is out of view: the last visible row
  scroll_page_to(w(), 10, CursorOnScroll::KeepWindowRow, report);
  EXPECT_EQ(view.cursor_y, 9);
  // Keeping the window row lets the page row change: 10 + 9 = 19.
  EXPECT_EQ(view.absolute_y(), 19);
}

}  // namespace
}  // namespace lp::test

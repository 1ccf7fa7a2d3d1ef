/*
 * Checks the geometry under the text editor: when boxes overlap, in what order the page chain
 * keeps them, how rows are shifted, and which cells are reported for redrawing. Some tests use
 * loose boxes that never join the page, others place text so that the chain and the cursor context
 * take part. Sizes follow one convention throughout: width counts columns, while height is the
 * number of rows less one. The kind of page changes both the overlap rule and the sort order, so
 * tests set its flags before placing boxes.
 */
#include <gtest/gtest.h>

#include "page/record_chain.h"
#include "page/text_grid.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

class TextGridTest : public PageTest {};

// Makes a box with a position and size but no text areas and no links, which is enough for the
// geometry functions. The caller owns it, and values must fit the narrow fields they are cast to.
std::unique_ptr<TEXTBOX> loose_box(int col, int row, int width, int height, ObjectKind kind = 0) {
  auto box = new_text_box();
  box->col = static_cast<std::int16_t>(col);
  box->row = static_cast<std::int16_t>(row);
  box->width = static_cast<std::uint8_t>(width);
  box->height = static_cast<std::uint8_t>(height);
  box->kind = kind;
  return box;
}

struct OverlapCase {
  const char* name;
  PageKind page;
  int a_col, a_row, a_width, a_height;
  ObjectKind a_kind;
  int b_col, b_row;
  bool overlap;
};

// A box at column 0 with width 3 covers columns 0 to 2. Another at 4 leaves column 3 free and is
// clear, while one at 3 touches and counts as an overlap. A step on a text page claims its whole
// rows, so even a box at column 40 collides with it.
TEST_F(TextGridTest, OverlapFollowsTheGeometryRules) {
  const OverlapCase cases[] = {
      {"a free column between extents", PageKind::Text, 0, 0, 3, 0, 0, 4, 0, false},
      {"extents touching", PageKind::Text, 0, 0, 3, 0, 0, 3, 0, true},
      {"rows apart", PageKind::Text, 0, 0, 3, 1, 0, 0, 2, false},
      {"rows meeting", PageKind::Text, 0, 0, 3, 1, 0, 0, 1, true},
      {"step blocks its rows on a text page", PageKind::Text, 1, 5, 3, 0, 5, 40, 5, true},
      {"step on a popup page", PageKind::Popup, 1, 5, 3, 0, 5, 40, 5, false},
      {"step on a profile page", PageKind::Profile, 1, 5, 3, 0, 5, 40, 5, false},
      {"step on other rows", PageKind::Text, 1, 5, 3, 0, 5, 40, 6, false},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    w().popup_current = c.page == PageKind::Popup;
    // The flags are assigned, not added, so the profile flag of one case does not reach the next.
    w().state.flags = c.page == PageKind::Profile ? editor_flag::kProfilePage : 0;
    auto a = loose_box(c.a_col, c.a_row, c.a_width, c.a_height, c.a_kind);
    auto b = loose_box(c.b_col, c.b_row, 2, 0);
    EXPECT_EQ(boxes_overlap(w(), a.get(), b.get()), c.overlap);
    // The rule has to give the same answer with the boxes swapped, also when only one of them is a
    // step.
    EXPECT_EQ(boxes_overlap(w(), b.get(), a.get()), c.overlap);
  }
  EXPECT_FALSE(boxes_overlap(w(), nullptr, loose_box(0, 0, 1, 0).get()));
}

TEST_F(TextGridTest, InsertKeepsPageOrderOfTheKindOfPage) {
  place_text(20, 3, {"a"});
  place_text(5, 7, {"b"});
  place_text(30, 3, {"c"});
  place_text(20, 3, {"d"});  // equal keys: the existing box stays first
  std::vector<std::string> order;
  for (const TEXTBOX* box : boxes()) order.push_back(texts(*box)[0]);
  // A text page sorts by row and then column, so a, d and c on row 3 come before b on row 7. A
  // profile page sorts by column first, which puts b at column 5 ahead of the two at 20.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "d", "c", "b"}));

  reset(default_settings());
  w().state.flags = editor_flag::kProfilePage;
  place_text(20, 3, {"a"});
  place_text(5, 7, {"b"});
  place_text(20, 1, {"c"});
  order.clear();
  for (const TEXTBOX* box : boxes()) order.push_back(texts(*box)[0]);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(TextGridTest, InsertOverlappingItsSuccessorAsksForRowsAndWarns) {
  place_text(0, 4, {"below"});
  auto box = loose_box(0, 2, 5, 3);
  // The new box covers rows 2 to 5 and its successor starts at 4, so the result is the 2 rows the
  // successor would have to move, not a status code.
  EXPECT_EQ(insert_box(w(), std::move(box), &report), 2 + 3 - 4 + 1);
  EXPECT_EQ(box_texts(),
            std::vector<std::string>{"Error <82> : Text overlapped, page cannot be compiled"});
}

TEST_F(TextGridTest, ShiftRowsMovesTheBoxAndAllLaterOnes) {
  TEXTBOX& first = place_text(0, 2, {"a"});
  place_text(0, 5, {"b"});
  place_text(10, 9, {"c"});
  EXPECT_EQ(shift_rows(w(), first.next.get(), 2, &report), kOk);
  EXPECT_EQ(box_rows(), (std::vector<int>{2, 7, 11}));
  EXPECT_EQ(report.rectangles, 2);
  // The first rectangle is the place the box left, row 5, with the right and bottom edges
  // exclusive. Without it the old text would stay on the screen.
  EXPECT_EQ(w().redraw.rects[0], (CellRect{0, 5, 1, 6}));
}

TEST_F(TextGridTest, ShiftRowsRefusalsMoveNothing) {
  TEXTBOX& top = place_text(0, 0, {"top"});
  // A box on row 0 cannot go higher; this returns kOk and moves nothing, unlike the two refusals
  // below.
  EXPECT_EQ(shift_rows(w(), &top, -1, &report), kOk);
  EXPECT_EQ(top.row, 0);

  TEXTBOX& second = place_text(0, 2, {"x"});
  // Two rows up would put the box on row 0, on top of the first one.
  EXPECT_EQ(shift_rows(w(), &second, -2, &report), 82);
  EXPECT_EQ(box_rows(), (std::vector<int>{0, 2}));

  place_text(0, 39, {"bottom"});
  // The box itself has room, but the later one on row 39 would leave the page, so the whole shift
  // is refused before any row changes.
  EXPECT_EQ(shift_rows(w(), &second, 1, &report), 89);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(box_rows(), (std::vector<int>{0, 2, 39}));
}

TEST_F(TextGridTest, ShiftRowsRefusesWhenAnEarlierTallBoxWouldLeaveThePage) {
  TEXTBOX& tall = place_text(0, 36, {"1", "2", "3", "4"});  // rows 36 to 39
  place_text(20, 37, {"short"});                            // last in page order
  // The last box would end on row 38, which is fine, but the tall one would reach 40. Testing just
  // the last box in page order would let this through.
  EXPECT_EQ(shift_rows(w(), &tall, 1, &report), 89);
  EXPECT_EQ(box_rows(), (std::vector<int>{36, 37}));
}

TEST_F(TextGridTest, CanMoveBoxTestsTheMovedCopyAgainstTheOthers) {
  TEXTBOX& a = place_text(0, 0, {"aaa"});
  place_text(0, 3, {"bbb"});
  const TEXTBOX* first = page().context.boxes.get();
  EXPECT_TRUE(can_move_box(w(), &a, 0, 1, first));
  // At row 3 the moved copy meets the other box. The same test at its own place succeeds, since
  // the box is left out of the comparison.
  EXPECT_FALSE(can_move_box(w(), &a, 0, 3, first));
  EXPECT_TRUE(can_move_box(w(), &a, 0, 0, first));  // itself does not count
  EXPECT_TRUE(can_move_box(w(), nullptr, 0, 0, first));
}

TEST_F(TextGridTest, BoxRectanglesAreInVisibleCells) {
  auto box = loose_box(10, 8, 4, 2);
  // Rectangles count rows from the top of the view: row 8 becomes 8 - 5 = 3, and height 2 covers
  // three rows, so the bottom edge is 6.
  page().view.top_row = 5;
  add_box_rect(w(), *box, BoxPart::Whole, &report);
  add_box_rect(w(), *box, BoxPart::RightEdge, &report);
  add_box_rect(w(), *box, BoxPart::BottomRow, &report);
  ASSERT_EQ(report.rectangles, 3);
  EXPECT_EQ(w().redraw.rects[0], (CellRect{10, 3, 14, 6}));
  EXPECT_EQ(w().redraw.rects[1], (CellRect{13, 3, 14, 6}));
  EXPECT_EQ(w().redraw.rects[2], (CellRect{10, 5, 14, 6}));
}

TEST_F(TextGridTest, RedrawTablesAskForAWholeRepaintWhenFull) {
  std::vector<std::unique_ptr<TEXTBOX>> many;
  // One more than the tables hold: the extra entry is dropped and scrolled is set to ask for a
  // full repaint instead. The boxes stay in many so that they outlive the tables' use of them.
  for (int i = 0; i < kRedrawCapacity + 1; ++i) {
    many.push_back(loose_box(0, i, 1, 0));
    queue_box(w(), *many.back(), &report);
    add_box_rect(w(), *many.back(), BoxPart::Whole, &report);
  }
  EXPECT_EQ(report.objects, kRedrawCapacity);
  EXPECT_EQ(report.rectangles, kRedrawCapacity);
  EXPECT_EQ(report.scrolled, 1);
  queue_box(w(), *many.front(), &report);  // already listed
  EXPECT_EQ(report.objects, kRedrawCapacity);
}

TEST_F(TextGridTest, LocateCursorLineMakesLinesDownToTheCursor) {
  TEXTBOX& box = place_text(4, 2, {"abc"});
  cursor_to(6, 5);
  locate_cursor_line(w(), box);
  PageContext& context = page().context;
  ASSERT_NE(context.cursor_line, nullptr);
  EXPECT_EQ(context.cursor_column, 2);
  EXPECT_EQ(box.left->last_line, 3);
  EXPECT_EQ(chain_length(box.left->lines.get()), 4);
  EXPECT_EQ(context.cursor_line, area_line(*box.left, 3));
}

TEST_F(TextGridTest, LocateCursorLineUsesTheRightAreaAndStopsAtProtection) {
  TEXTBOX& box = place_text(2, 0, {"12"}, object_kind::kExercise);
  box.right = make_text_area({"text"});
  box.width = 2 + 4 + 1;
  // The number takes 2 columns and a gap takes 1, so the right area starts at column 5 and the
  // cursor at 8 is at its column 3.
  cursor_to(2 + 2 + 1 + 3, 0);
  locate_cursor_line(w(), box);
  EXPECT_EQ(page().context.cursor_area, box.right.get());
  EXPECT_EQ(page().context.cursor_column, 3);

  box.right->lines->flags = kLineProtected;
  // Row 1 has no line yet, and none may be added after a protected line, so the cursor line ends
  // up null. Callers have to allow for that.
  cursor_to(2 + 2 + 1, 1);
  locate_cursor_line(w(), box);
  EXPECT_EQ(page().context.cursor_line, nullptr);
}

TEST_F(TextGridTest, NeedExpandCases) {
  TEXTBOX& box = place_text(0, 0, {"one", "two", "   "});
  cursor_to(0, 2);
  // The result is the number of rows the box must grow by.
  EXPECT_EQ(need_expand(w(), box), 1);  // the cursor is on the last line

  cursor_to(0, 0);
  // The cursor line is cleared before the calls that follow, so that a line found for an earlier
  // cursor position is not used again. The first call has a side effect: it removes the blank
  // third line, and the later calls see two lines.
  page().context.cursor_line = nullptr;
  EXPECT_EQ(need_expand(w(), box), 0);  // a blank last line is given up
  EXPECT_EQ(area_texts(*box.left), (std::vector<std::string>{"one", "two"}));

  page().context.cursor_line = nullptr;
  EXPECT_EQ(need_expand(w(), box), 1);  // "two" is not blank

  area_line(*box.left, 0)->flags = kLineProtected;
  page().context.cursor_line = nullptr;
  EXPECT_EQ(need_expand(w(), box), 0);
}

TEST_F(TextGridTest, MakeTextAreaCutsLines) {
  auto area = make_text_area({std::string(100, 'x'), "ab"});
  // The 100 characters are cut to 79 and the width follows the cut line, not the text passed in.
  EXPECT_EQ(area->width, 79);
  EXPECT_EQ(area->last_line, 1);
  EXPECT_EQ(area->protection, 0);
  EXPECT_EQ(area_texts(*area)[0], std::string(79, 'x'));
}

TEST_F(TextGridTest, FixedBoxesArePlacedByKind) {
  auto number = make_fixed_box(w(), make_text_area({"P12"}), object_kind::kSourceNumber);
  EXPECT_EQ(number->left->kind, area_kind::kFixed);
  EXPECT_EQ((std::pair<int, int>(number->col, number->row)), (std::pair<int, int>(0, 0)));
  auto title = make_fixed_box(w(), make_text_area({"Title"}), object_kind::kTitle);
  // A title is centred in 55 columns: (55 - 5) / 2 = 25.
  EXPECT_EQ((std::pair<int, int>(title->col, title->row)), (std::pair<int, int>((55 - 5) / 2, 0)));
  auto plan = make_fixed_box(w(), make_text_area({"Plan", "two"}), object_kind::kPlanTitle);
  EXPECT_EQ(plan->row, 2);
  EXPECT_EQ(plan->height, 1);
  w().state.flags = editor_flag::kProfilePage;
  EXPECT_EQ(make_fixed_box(w(), make_text_area({"P1"}), object_kind::kSourceNumber)->col, 1);
}

TEST_F(TextGridTest, CopyTextboxCopiesAreasDeeplyWithoutObjectOrLinks) {
  TEXTBOX& box = place_text(3, 4, {"abc", "de"}, object_kind::kAtcClear);
  area_line(*box.left, 1)->flags = kLineProtected;
  place_text(3, 9, {"next"});
  // The source has a following box in the chain, so the null links below show that the copy stands
  // alone. Its lines are new records that keep their flags, and changing one box cannot alter the
  // other.
  auto copy = copy_textbox(box);
  EXPECT_EQ((std::vector<int>{copy->col, copy->row, copy->width, copy->height, copy->kind}),
            (std::vector<int>{3, 4, 3, 1, object_kind::kAtcClear}));
  EXPECT_EQ(area_texts(*copy->left), (std::vector<std::string>{"abc", "de"}));
  EXPECT_EQ(area_line(*copy->left, 1)->flags, kLineProtected);
  EXPECT_NE(copy->left->lines.get(), box.left->lines.get());
  EXPECT_EQ(copy->next, nullptr);
  EXPECT_EQ(copy->prev, nullptr);
}

}  // namespace
}  // namespace lp::test

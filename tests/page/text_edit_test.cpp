/*
 * Drives the text editor through keys, clicks and cursor moves and checks the text, box sizes,
 * cursor and redraw report that result. A click or move first settles which box, area and line the
 * cursor is in, and the next key works on that context, so the tests position the cursor before
 * they type. Refusals come back as a status such as 58, 85 or 88, but some keys that change
 * nothing return kOk and just beep. The last test checks the pointer test for profile lines, which
 * needs no workspace.
 */
#include <gtest/gtest.h>

#include "page/page_edit.h"
#include "page/profile_hit.h"
#include "page/record_chain.h"
#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

class TextEditTest : public PageTest {
 protected:
  TEXTBOX* current() { return page().context.current_box; }
  std::vector<std::string> current_texts() { return texts(*current()); }
};

InitSettings wide_settings() {
  // The width matters: a line must reach its limit of 79 characters before it reaches the edge of
  // the grid.
  InitSettings settings = default_settings();
  settings.COLUMN = 100;  // 91 usable columns: room for a full line
  return settings;
}

TEST_F(TextEditTest, TypingOnTheEmptyGridMakesATextBox) {
  cursor_to(5, 3);
  ASSERT_EQ(type("Hi"), kOk);
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->kind, object_kind::kText);
  // The box starts at the cursor and is as wide as its text, so the cursor ends behind it at 5 + 2
  // = 7.
  EXPECT_EQ((std::vector<int>{current()->col, current()->row, current()->width}),
            (std::vector<int>{5, 3, 2}));
  EXPECT_EQ(current()->left->kind, area_kind::kTyped);
  EXPECT_EQ(current_texts(), std::vector<std::string>{"Hi"});
  EXPECT_EQ(page().view.cursor_x, 7);
  EXPECT_EQ(w().state.PageChanged, 1);
}

TEST_F(TextEditTest, TypingJustLeftOfABoxIsRefused) {
  place_text(10, 3, {"abc"});
  cursor_to(9, 3);
  // Column 9 would touch the box that starts at 10, so no box is made and the page does not count
  // as changed. From column 8 the new character leaves column 9 free.
  EXPECT_EQ(type("x"), 88);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(w().state.PageChanged, 0);
  cursor_to(8, 3);  // one free column is enough
  EXPECT_EQ(type("x"), kOk);
  EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(TextEditTest, ReservedCharactersAreRefused) {
  cursor_to(0, 0);
  for (char c : std::string("!;@")) {
    EXPECT_EQ(key(static_cast<unsigned char>(c)), 85) << c;
  }
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(type("a/b"), kOk);
  EXPECT_EQ(current_texts(), std::vector<std::string>{"a/b"});

  InitSettings settings = default_settings();
  settings.flags.SLASH_DISABLE = true;
  // The slash is refused only with SLASH_DISABLE set. Reset brings an empty page, which the check
  // for no boxes below relies on.
  reset(settings);
  EXPECT_EQ(type("/"), 85);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(TextEditTest, AProtectedLineRefusesTypingAndKeepsPageChanged) {
  TEXTBOX& box = place_text(0, 0, {"generated"});
  box.left->lines->flags = kLineProtected;
  // The line is protected before the click, and the refused key must leave PageChanged at 0, or
  // the page would count as edited though its text is the same.
  click(2, 0);
  EXPECT_EQ(type("x"), 58);
  EXPECT_EQ(w().state.PageChanged, 0);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(texts(box), std::vector<std::string>{"generated"});
}

TEST_F(TextEditTest, AProtectedAreaNeedsSimTouch) {
  TEXTBOX& box = place_text(0, 0, {"12"});
  box.left->protection = 1;
  click(1, 0);
  EXPECT_EQ(type("x"), 58);
  // The touch flag lifts the protection of the area, and the same key at the same cursor then goes
  // in between 1 and 2.
  w().state.flags |= editor_flag::kSimTouch;
  EXPECT_EQ(type("x"), kOk);
  EXPECT_EQ(texts(box), std::vector<std::string>{"1x2"});
}

TEST_F(TextEditTest, ATimeCountdownTakesOnlyTab) {
  place_text(0, 0, {"10:00"}, object_kind::kTimeCountdown);
  place_text(0, 2, {"next"});
  click(1, 0);
  // Digits and Backspace are refused alike, but Tab changes no text and must still lead out of the
  // box.
  EXPECT_EQ(type("1"), 58);
  EXPECT_EQ(key(key::kBackspace), 58);
  EXPECT_EQ(key(key::kTab), kOk);
  EXPECT_EQ(current()->row, 2);
}

TEST(TextEditLine, AFullLineTakesNoMoreInInsertModeButTypeoverReplaces) {
  RecordingUiPort ui;
  FreeLocker locker;
  Workspace ws(wide_settings(), ui, locker);
  ChangeReport report;
  // Fills the line to its 79 characters. The next insert returns kOk but beeps and drops the
  // character; a caller cannot tell this from the status.
  for (int i = 0; i < kLineCapacity; ++i) {
    ASSERT_EQ(dispatch(ws, action::kInsert, object_kind::kText, 'a', &report), kOk);
  }
  TEXTLINE& line = *ws.page().context.current_box->left->lines;
  EXPECT_EQ(line.length, kLineCapacity);
  EXPECT_EQ(dispatch(ws, action::kInsert, object_kind::kText, 'b', &report), kOk);
  EXPECT_EQ(line.length, kLineCapacity);
  EXPECT_EQ(ui.beeps, 1);
  // The terminator sits at index 79, so the buffer needs one byte more than the capacity.
  EXPECT_EQ(line.text[kLineCapacity], '\0');

  // The cursor is set by hand here, without a click, so the view's column and the context's column
  // both have to be written to agree.
  ws.page().view.cursor_x = 10;
  ws.page().context.cursor_column = 10;
  ws.state.flags |= editor_flag::kTypeover;
  EXPECT_EQ(dispatch(ws, action::kInsert, object_kind::kText, 'b', &report), kOk);
  EXPECT_EQ(line.length, kLineCapacity);
  EXPECT_EQ(line.text[10], 'b');
  // At the end of a full line typeover would make an 80th character.
  ws.page().view.cursor_x = kLineCapacity;
  ws.page().context.cursor_column = kLineCapacity;
  EXPECT_EQ(dispatch(ws, action::kInsert, object_kind::kText, 'c', &report), kOk);
  EXPECT_EQ(line.length, kLineCapacity);
}

TEST_F(TextEditTest, InsertModeShiftsTheRestOfTheLine) {
  place_text(0, 0, {"acd"});
  click(1, 0);
  ASSERT_EQ(type("b"), kOk);
  EXPECT_EQ(current_texts(), std::vector<std::string>{"abcd"});
  // The box and its area each keep a width, and both have to grow from 3 to 4 with the line.
  EXPECT_EQ(current()->width, 4);
  EXPECT_EQ(current()->left->width, 4);
}

TEST_F(TextEditTest, TypingBeyondTheLinePadsWithBlanks) {
  TEXTBOX& box = place_text(0, 0, {"long line", "a"});
  click(5, 1);
  ASSERT_EQ(type("x"), kOk);
  // The cursor stands at column 5 and the line ends at 1, so four blanks fill columns 1 to 4
  // before the x. The line is then 6 long, still under the box width of 9.
  EXPECT_EQ(texts(box), (std::vector<std::string>{"long line", "a    x"}));
  EXPECT_EQ(box.width, 9);
}

TEST_F(TextEditTest, BackspaceAtTheStartOfALineJoinsIt) {
  TEXTBOX& box = place_text(0, 0, {"abc", "de"});
  place_text(0, 5, {"other"});
  click(0, 1);
  // The cursor goes to the joint, column 3 of the line above. The box at row 5 stays where it is:
  // joining lines pulls nothing up.
  ASSERT_EQ(key(key::kBackspace), kOk);
  EXPECT_EQ(texts(box), std::vector<std::string>{"abcde"});
  // Height and last_line count from zero, so a box of one line has 0 in both.
  EXPECT_EQ((std::vector<int>{box.width, box.height, box.left->last_line}),
            (std::vector<int>{5, 0, 0}));
  EXPECT_EQ((std::vector<int>{page().view.cursor_x, page().view.cursor_y}),
            (std::vector<int>{3, 0}));
  EXPECT_EQ(box_rows(), (std::vector<int>{0, 5}));
}

TEST(TextEditLine, JoiningDropsWhatPassesSeventyNineCharacters) {
  RecordingUiPort ui;
  FreeLocker locker;
  Workspace ws(wide_settings(), ui, locker);
  auto box = new_text_box();
  box->left = make_text_area({std::string(70, 'a'), std::string(20, 'b')});
  box->width = box->left->width;
  box->height = 1;
  // The reference is taken before the box moves into the page, which owns it afterwards.
  TEXTBOX& raw = *box;
  insert_box(ws, std::move(box), nullptr);
  ChangeReport report;
  // The move reads its target from the report: row 1, with column left at its default, puts the
  // cursor at the start of the second line, where Backspace joins.
  report.y = 1;
  dispatch(ws, action::kMove, object_kind::kText, 0, &report);
  ASSERT_EQ(dispatch(ws, action::kInsert, object_kind::kText, key::kBackspace, &report), kOk);
  // The joined text would be 70 + 20 = 90 characters. The first 79 stay, which is 9 of the b's,
  // and the other 11 are lost though the status is kOk.
  EXPECT_EQ(area_texts(*raw.left),
            std::vector<std::string>{std::string(70, 'a') + std::string(9, 'b')});
}

TEST_F(TextEditTest, BackspaceInsideALineDeletesTheCharacterBefore) {
  place_text(0, 0, {"abc"});
  click(2, 0);
  // The cursor at 2 stands before c, so b goes, the width shrinks to 2 and the cursor steps back
  // to 1.
  ASSERT_EQ(key(key::kBackspace), kOk);
  EXPECT_EQ(current_texts(), std::vector<std::string>{"ac"});
  EXPECT_EQ(current()->width, 2);
  EXPECT_EQ(page().view.cursor_x, 1);
}

TEST_F(TextEditTest, EnterSplitsTheLineAndMovesTheBoxesBelow) {
  TEXTBOX& box = place_text(0, 0, {"abcdef"});
  place_text(20, 0, {"beside"});
  place_text(0, 1, {"below"});
  click(3, 0);
  ASSERT_EQ(key(key::kEnter), kOk);
  EXPECT_EQ(texts(box), (std::vector<std::string>{"abc", "def"}));
  EXPECT_EQ(box.height, 1);
  // The box beside starts on the same row and stays; the one below moves from 1 to 2 to make room
  // for the second line.
  EXPECT_EQ(box_rows(), (std::vector<int>{0, 0, 2}));
  EXPECT_EQ((std::vector<int>{page().view.cursor_x, page().view.cursor_y}),
            (std::vector<int>{0, 1}));
}

TEST_F(TextEditTest, EnterReusesABlankLastLineAndStillMovesTheBoxesBelow) {
  TEXTBOX& box = place_text(0, 0, {"abcdef", "  "});
  place_text(0, 3, {"below"});
  click(3, 0);
  ASSERT_EQ(key(key::kEnter), kOk);
  EXPECT_EQ(texts(box), (std::vector<std::string>{"abc", "def"}));
  EXPECT_EQ(box.height, 1);
  // The blank line is replaced and the height stays 1, yet the box below still moves from 3 to 4.
  // Code that moved boxes only when the height grows would break this.
  EXPECT_EQ(box_rows(), (std::vector<int>{0, 4}));
}

TEST_F(TextEditTest, EnterAtTheLastPageRowBeeps) {
  TEXTBOX& box = place_text(0, 39, {"abc"});
  click(1, 39);
  // Row 39 is the last of the page, so a split has no row to go to. The key returns kOk, beeps and
  // leaves the line whole.
  EXPECT_EQ(key(key::kEnter), kOk);
  EXPECT_EQ(ui.beeps, 1);
  EXPECT_EQ(texts(box), std::vector<std::string>{"abc"});
}

// Enter in an area the user cannot type into must not break its text over
// two rows: a step's number area and a popup box are protected areas.
struct ProtectedEnterCase {
  const char* name;
  int request;     // Exercise/Create request at (3, 4); 0: a protected text box
  int click_col;   // where Enter is pressed, on row 4
  bool sim_touch;  // protected areas are typed into on touch pages
  StatusWord status;
  int height;  // the box's height afterwards
};

class EnterInProtectedArea : public PageTest,
                             public ::testing::WithParamInterface<ProtectedEnterCase> {};

TEST_P(EnterInProtectedArea, IsRefusedUnlessTheAreaIsFree) {
  const ProtectedEnterCase& c = GetParam();
  // The flag is set before the box is made and clicked, so the whole case runs as on a touch page.
  if (c.sim_touch) w().state.flags |= editor_flag::kSimTouch;
  TEXTBOX* box = nullptr;
  if (c.request == 0) {
    box = &place_text(3, 4, {"1234"});
    box->left->protection = 1;
  } else {
    cursor_to(3, 4);
    ASSERT_EQ(exercise(action::kCreate, static_cast<std::int16_t>(c.request)), kOk);
    box = page().context.current_box;
  }
  ASSERT_NE(box, nullptr);
  place_text(0, 8, {"below"});
  // Text and height are taken before the key, since a refusal must leave both as they were. A
  // popup already has height 1 at this point, so its expected height alone would not show a split.
  std::vector<std::string> before = texts(*box);
  int height = box->height;
  // Beeps from setting up the boxes are cleared, so the count below belongs to the click and the
  // Enter key.
  ui.beeps = 0;
  click(c.click_col, 4);
  EXPECT_EQ(key(key::kEnter), c.status);
  EXPECT_EQ(box->height, c.height);
  if (c.status == 58) {
    EXPECT_EQ(texts(*box), before);
    EXPECT_EQ(box->height, height);
    EXPECT_EQ(box_rows().back(), 8);
    EXPECT_EQ(ui.beeps, 1);
  } else {
    EXPECT_EQ(box_rows().back(), 9);
  }
}

// Column 3 falls in the step's number area and column 7 in its text area, so one kind of box gives
// both results. The last two cases differ in the touch flag alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnterInProtectedArea,
    ::testing::Values(ProtectedEnterCase{"StepNumberArea", create_request::kStep, 3, false, 58, 0},
                      ProtectedEnterCase{"PopupBox", create_request::kPopup, 4, false, 58, 1},
                      ProtectedEnterCase{"StepTextArea", create_request::kStep, 7, false, kOk, 1},
                      ProtectedEnterCase{"ProtectedText", 0, 4, false, 58, 0},
                      ProtectedEnterCase{"ProtectedTextOnTouchPage", 0, 4, true, kOk, 1}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TextEditTest, EnterOnTheEmptyGridOpensARow) {
  place_text(0, 2, {"a"});
  place_text(0, 6, {"b"});
  click(10, 4);
  ASSERT_EQ(key(key::kEnter), kOk);
  // The box at row 2 lies above the cursor and stays; the one at 6 moves down to 7, and the cursor
  // follows from 4 to 5.
  EXPECT_EQ(box_rows(), (std::vector<int>{2, 7}));
  EXPECT_EQ(page().view.cursor_y, 5);
}

TEST_F(TextEditTest, BackspaceOnTheEmptyGridClosesARow) {
  place_text(0, 2, {"a"});
  place_text(0, 6, {"b"});
  click(10, 4);
  ASSERT_EQ(key(key::kBackspace), kOk);
  // The reverse of Enter: the lower box comes up from 6 to 5 and the cursor goes from 4 to 3.
  EXPECT_EQ(box_rows(), (std::vector<int>{2, 5}));
  EXPECT_EQ(page().view.cursor_y, 3);
}

TEST_F(TextEditTest, DeletingTheLastCharacterRemovesAPlainBox) {
  place_text(0, 0, {"a"});
  click(0, 0);
  ASSERT_EQ(move(key::kDelete), kOk);
  EXPECT_TRUE(boxes().empty());
  // The current box must be null as well, or the next key would work on a box that has been
  // released.
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(report.objects, 0);  // the released box is not left in the table
}

TEST_F(TextEditTest, ATitleKeepsAnEmptyBox) {
  TEXTBOX& title = place_text(0, 0, {"T"}, object_kind::kTitle);
  click(0, 0);
  ASSERT_EQ(move(key::kDelete), kOk);
  ASSERT_EQ(boxes().size(), 1u);
  // The box and its area keep a width of 1 over a line of length 0, so an emptied title still
  // covers a cell.
  EXPECT_EQ((std::vector<int>{title.width, title.left->width, title.left->lines->length}),
            (std::vector<int>{1, 1, 0}));
}

TEST_F(TextEditTest, SimTouchPushesTheTouchBlocksBesideAWidenedBox) {
  w().state.flags |= editor_flag::kSimTouch;
  // The empty second line makes the box span row 1 too, where the other boxes stand. Growing from
  // 2 to 3 columns pushes the first of them from 10 to 11.
  TEXTBOX& box = place_text(0, 0, {"ab", ""});
  TEXTBOX& beside = place_text(10, 1, {"x"});
  TEXTBOX& right_aligned = place_text(20, 1, {"y"}, object_kind::kTrigger);
  TEXTBOX& after = place_text(30, 1, {"z"});
  click(2, 0);
  ASSERT_EQ(type("c"), kOk);
  EXPECT_EQ(box.width, 3);
  EXPECT_EQ(beside.col, 11);
  EXPECT_EQ(right_aligned.col, 20);  // the walk stops at a kind 8 box
  EXPECT_EQ(after.col, 30);
}

TEST_F(TextEditTest, ArrowsMoveInsideTheBoxAndPickAtItsEdges) {
  TEXTBOX& box = place_text(4, 2, {"abc", "def"});
  click(5, 2);
  ASSERT_EQ(current(), &box);
  move(key::kRight);
  EXPECT_EQ(page().view.cursor_x, 6);
  move(key::kDown);
  type("X");
  // Right went from column 5 to 6, which is index 2 in a box at column 4, so the X lands between e
  // and f.
  EXPECT_EQ(texts(box), (std::vector<std::string>{"abc", "deXf"}));
  move(key::kUp);
  move(key::kUp);  // row 1 is outside the box
  EXPECT_EQ(current(), nullptr);
  EXPECT_EQ(box.mark, box_mark::kNone);
}

TEST_F(TextEditTest, TheViewScrollsOnlyWhereTheCursorLeavesIt) {
  page().view.visible_rows = 10;
  cursor_to(0, 0);
  EXPECT_EQ(move(key::kUp), kOk);
  EXPECT_EQ((std::vector<int>{page().view.top_row, report.scrolled}), (std::vector<int>{0, 0}));
  cursor_to(0, 9);
  move(key::kDown);
  // With ten rows showing, row 9 is the last visible one. Moving down scrolls the view by one, and
  // the cursor, counted from the top of the view, stays at 9.
  EXPECT_EQ((std::vector<int>{page().view.top_row, page().view.cursor_y, report.scrolled}),
            (std::vector<int>{1, 9, 1}));
  // Top row 30 already shows rows 30 to 39, the end of the page, so there is nothing left to
  // scroll to.
  page().view.top_row = 30;
  cursor_to(0, 39);
  move(key::kDown);
  EXPECT_EQ(page().view.top_row, 30);
  cursor_to(0, 0);
  move(key::kLeft);
  EXPECT_EQ(page().view.left_column, 0);
}

TEST_F(TextEditTest, AClickOutsideTheGridLandsOnItsEdge) {
  click(-4, 70);
  // Column and row are clamped separately, -4 to 0 and 70 to 39, and typing then uses the clamped
  // cell.
  EXPECT_EQ((std::vector<int>{page().view.cursor_x, page().view.cursor_y}),
            (std::vector<int>{0, 39}));
  ASSERT_EQ(type("a"), kOk);
  EXPECT_EQ((std::vector<int>{current()->col, current()->row}), (std::vector<int>{0, 39}));
}

TEST_F(TextEditTest, TabGoesToTheNextBoxAndScrollsToIt) {
  page().view.visible_rows = 10;
  TEXTBOX& first = place_text(3, 1, {"one"});
  TEXTBOX& far = place_text(7, 25, {"two"});
  cursor_to(0, 0);
  ASSERT_EQ(key(key::kTab), kOk);
  EXPECT_EQ(current(), &first);
  EXPECT_EQ((std::vector<int>{page().view.cursor_x, page().view.cursor_y}),
            (std::vector<int>{3, 1}));
  ASSERT_EQ(key(key::kTab), kOk);
  EXPECT_EQ(current(), &far);
  EXPECT_EQ(first.mark, box_mark::kNone);
  EXPECT_EQ(far.mark, box_mark::kSelected);
  // The next box is at page row 25, outside the ten visible rows. The view goes to top row 20,
  // which puts the cursor at 25 - 20 = 5.
  EXPECT_EQ(page().view.top_row, 20);
  EXPECT_EQ(page().view.cursor_y, 5);
  EXPECT_EQ(report.scrolled, 1);
}

TEST_F(TextEditTest, LeavingABoxThatOverlapsOthersWarnsOncePerBox) {
  TEXTBOX& a = place_text(0, 0, {"aaaa"});
  place_text(2, 0, {"b"});
  place_text(3, 0, {"c"});
  // The overlaps exist as soon as the boxes are placed, so messages from the setup are dropped
  // before counting those caused by leaving the box.
  ui.boxes.clear();
  click(0, 0);
  ASSERT_EQ(current(), &a);
  click(20, 20);
  EXPECT_EQ(box_texts(),
            std::vector<std::string>(2, "Error <82> : Text overlapped, page cannot be compiled"));
  ui.boxes.clear();
  // While a profile step is being placed, leaving the same overlapping box stays silent.
  w().state.flags |= editor_flag::kProfileStepPlacement;
  click(0, 0);
  click(20, 20);
  EXPECT_TRUE(box_texts().empty());
}

struct HitCase {
  const char* name;
  int x1, y1, x2, y2, x, y;
  bool hit;
};

TEST(ProfileLineHit, PointsNearTheSegmentHitIt) {
  // At this tolerance a point 7 away hits and one 8 away misses. On the flat line, x = 100 gives y
  // = 100 - 50 * 100 / 200 = 75, so 82 hits and 83 does not. On the steep one, y = 100 gives x =
  // 10, so 17 hits and 19 does not. The tolerance does not lengthen the segment: 5 past its end is
  // a miss.
  const int t = line_hit_tolerance(0);
  const HitCase cases[] = {
      {"vertical, within", 50, 10, 50, 90, 57, 40, true},
      {"vertical, too far", 50, 10, 50, 90, 58, 40, false},
      {"vertical, beyond its end", 50, 10, 50, 90, 50, 95, false},
      {"flat, on it", 0, 100, 200, 50, 100, 75, true},
      {"flat, 7 below", 0, 100, 200, 50, 100, 82, true},
      {"flat, 8 below", 0, 100, 200, 50, 100, 83, false},
      {"flat, left of it", 10, 100, 200, 50, 5, 100, false},
      {"steep, beside", 0, 0, 20, 200, 17, 100, true},
      {"steep, too far", 0, 0, 20, 200, 19, 100, false},
  };
  for (const HitCase& c : cases) {
    EXPECT_EQ(profile_line_hit(c.x1, c.y1, c.x2, c.y2, c.x, c.y, t), c.hit) << c.name;
  }
  EXPECT_EQ(line_hit_tolerance(2), 3);
}

}  // namespace
}  // namespace lp::test

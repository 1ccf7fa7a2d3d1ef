/*
 * Pins where text, markers and statements land in a generated page by comparing literal rows. Each
 * test places boxes or steps by column and row, generates the page into a string and looks at its
 * text rows, its statements or the messages shown. Ordinary pages use the default 64 columns,
 * popup pages a view of 3 rows by 20 columns. The generation result and the recorded messages
 * belong to the fixture, and the messages pile up over repeated generate() calls in one test.
 */
#include "source/writer_fixture.h"

namespace lp::test {
namespace {

using Layout = WriterTest;

// With 64 columns the step markers stand at column 54, counted from 0, and the closing ";" follows
// at column 55.
const std::string kBlankRow = std::string(55, ' ') + ";";

// The whole output is compared, so a change to a header or trailer line shows up here first. Even
// a page without boxes gets one row.
TEST_F(Layout, EmptyTextPageWritesOneBlankRow) {
  EXPECT_EQ(
      generate(),
      crlf_lines(
          {"!CTIME 0.000", "!*** ZEM LESSON PLAN EDITOR  -  Version 4.1 - 27-May-2005 ***",
           "      /DIMENSION ROW=40,COL=64/", "      /DISPLAYSPEC STATIC_COLOR=GREEN/",
           "      /DEFAULT INSTRUCTION = SETVALUE,", "       COLOR=(ACTIVE=GREEN, INACTIVE=GREEN),",
           "       AREA=(STROW=CURR,ENDROW=CURR,STCOL=CURR,ENDCOL=CURR),", "       DISPCODE=21/",
           "      /NODEFAULT INPUT/", "      /LPLAN 0/", "      /LPAGE 1/", "      /NOMARKER/",
           kBlankRow, "!VAD:TEXT_START", "!VAD:TEXT_END", "!VAD:PROF_TEXT 0"}));
  EXPECT_FALSE(result.generation_error);
}

TEST_F(Layout, RowsRunToTheLastUsedRow) {
  golden::add_text_box(page(), object_kind::kText, 3, 0, area_kind::kTyped, {"HELLO"});
  EXPECT_EQ(text_rows(generate()),
            (std::vector<std::string>{"   HELLO" + std::string(47, ' ') + ";"}));
  // Row 1 is empty but still written, so that row 2 keeps its place. Text starting at column 60
  // pushes the ";" out to column 62 instead of being cut.
  golden::add_text_box(page(), object_kind::kText, 60, 2, area_kind::kTyped, {"AB"});
  EXPECT_EQ(text_rows(generate()),
            (std::vector<std::string>{"   HELLO" + std::string(47, ' ') + ";", kBlankRow,
                                      std::string(60, ' ') + "AB;"}));
}

// The markers of a step stand at COLUMN - 10; an automatic sequence adds
// one at column 1, or after the touch block with SIM_TOUCH.
TEST_F(Layout, StepMarkersStandInTheLastTenColumns) {
  step_at(0);
  // Two leading blanks, 13 characters and 39 blanks put the "@" at column 54, which is 64 - 10.
  std::string tail = " 1  STEP TEXT" + std::string(39, ' ') + "@;";
  EXPECT_EQ(text_rows(generate()), (std::vector<std::string>{"  " + tail}));
  EXERCISE& step = *page().context.boxes->exercise;
  golden::add_criterion(step.auto_sequence, node("N_BOOL"), 3, '=', 0, list_kind::kAutoSequence);
  // The added marker takes the place of the blank at column 1, so nothing to its right moves.
  EXPECT_EQ(text_rows(generate()), (std::vector<std::string>{" @" + tail}));
}

// A group longer than ten markers starts right after the text before
// COLUMN - 10; cut to fit before COLUMN it is reported.
TEST_F(Layout, LongMarkerGroupsFollowTheTextOrAreCut) {
  EXERCISE& step = step_at(0);
  TRIGGER& trigger = slot(step, 0);
  // Each selection adds a marker five columns after the one before. With the step's own marker the
  // group is 1 + 3 * 5 = 16 columns wide, too long for the last ten, so it starts at column 15,
  // where the text ends.
  for (int i = 0; i < 3; ++i) {
    golden::add_selection(trigger, make_direct_label(EntryKind::VARMALF_LABEL, "XM"), 3);
  }
  EXPECT_EQ(text_rows(generate())[0],
            "   1  STEP TEXT@    @    @    @" + std::string(24, ' ') + ";");
  EXPECT_FALSE(result.generation_error);
  golden::add_text_box(page(), object_kind::kText, 20, 0, area_kind::kTyped,
                       {std::string(30, 'X')});
  // The X text ends at column 49, so the group starts at 50. Markers fit at 50, 55 and 60; the
  // fourth would stand at 65, beyond the 64 columns, and is dropped with an error.
  EXPECT_EQ(text_rows(generate())[0],
            "   1  STEP TEXT     " + std::string(30, 'X') + "@    @    @;");
  EXPECT_TRUE(result.generation_error);
  EXPECT_EQ(ui().texts(), (std::vector<std::string>{
                              "Error <201> : Marker overlapping error[too many markers to be "
                              "generated, STEP No 1]"}));
}

TEST_F(Layout, MarkersOverAStepsTextAreReported) {
  // The step's text starts at column 6, so 50 characters reach column 55 and cover the marker
  // column 54.
  golden::add_step(page(), 2, 0, step_kind::kToggle, 4, {std::string(50, 'S')});
  generate();
  EXPECT_TRUE(result.generation_error);
  EXPECT_EQ(ui().texts(), (std::vector<std::string>{
                              "Error <201> : Marker overlapping error[markers are over-writing "
                              "exercise text, STEP No 4]"}));
}

TEST_F(Layout, SourceNumbersWithoutTheSettingLeaveNoTrace) {
  golden::add_text_box(page(), object_kind::kSourceNumber, 0, 0, area_kind::kFixed, {"12"});
  std::string text = generate();
  EXPECT_EQ(text_rows(text), (std::vector<std::string>{kBlankRow}));
  EXPECT_EQ(block(text, "!VAD:TEXT_START", "!VAD:PROF_TEXT 0"),
            (std::vector<std::string>{"!VAD:TEXT_START", "!VAD:TEXT_END", "!VAD:PROF_TEXT 0"}));
  EXPECT_TRUE(ui().boxes.empty());
}

// The three steps take inputs 1 to 3, so the popup links continue with 4 and 5. Numbering them
// from 1 again would make them collide with the steps.
TEST_F(Layout, PopupInputsFollowTheStepCount) {
  for (int row : {0, 2, 4}) step_at(row);
  for (int row : {6, 8}) {
    golden::add_text_box(page(), object_kind::kPopupLink, 2, row, area_kind::kTyped, {"POP"});
  }
  std::vector<std::string> lines = split_lines(generate());
  std::vector<std::string> menus;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(menus),
               [](const std::string& line) { return line.rfind("         MENU=", 0) == 0; });
  EXPECT_EQ(menus, (std::vector<std::string>{"         MENU=0, TTYPE=2000, INPUT=4,",
                                             "         MENU=0, TTYPE=2000, INPUT=5,"}));
}

TEST_F(Layout, TextReachingTheRowLimitIsFlagged) {
  // Rows count from 0, so 749 is the last of the 750 rows and is still written; the text on row
  // 750 is left out and reported.
  golden::add_text_box(page(), object_kind::kText, 0, 749, area_kind::kTyped, {"LAST"});
  golden::add_text_box(page(), object_kind::kText, 0, 750, area_kind::kTyped, {"BEYOND"});
  std::vector<std::string> rows = text_rows(generate());
  EXPECT_EQ(rows.size(), 750U);
  EXPECT_EQ(rows.back(), "LAST" + std::string(51, ' ') + ";");
  EXPECT_TRUE(result.generation_error);
  EXPECT_EQ(ui().texts(), (std::vector<std::string>{
                              "Error <89> : Max number of rows exceeded[: Increase MAX_ROW in "
                              "miscgen & pgswrite]"}));
}

// A free function, because the base class constructor needs the settings before the members of the
// derived fixture exist.
InitSettings popup_test_settings() {
  InitSettings settings;
  settings.TOUCH_BLOCK.TYPE = 2100;
  settings.STATIC_COLOR.clear();
  return settings;
}

class PopupLayout : public WriterTest {
 protected:
  PopupLayout() : WriterTest(popup_test_settings()) {
    // These values live in the workspace, so a later reset() would lose them.
    w().popup_current = true;
    page().view.page_rows = 3;
    page().view.page_columns = 20;
  }
};

// On a popup page statements follow their markers, ordered by row and
// column; two groups on one cell are reported.
TEST_F(PopupLayout, StatementsFollowTheMarkerTable) {
  // The second button is added first, so the expected order can only come from sorting by
  // position, not from the order of adding.
  golden::add_step(page(), 10, 1, step_kind::kButton, 2, {"B2"});
  golden::add_step(page(), 0, 1, step_kind::kButton, 1, {"B1"});
  golden::add_text_box(page(), object_kind::kTitle, 5, 0, area_kind::kFixed, {"TITLE"});
  std::string text = generate();
  // On a popup page a marker stands directly behind its text: B1 fills columns 0 and 1 and its "@"
  // is at 2, B2 starts at 10 and its "@" is at 12. Each row is 20 columns and the ";".
  EXPECT_EQ(text_rows(text),
            (std::vector<std::string>{"     TITLE          ;", "B1@       B2@       ;",
                                      "                    ;"}));
  std::vector<std::string> lines = split_lines(text);
  auto first = std::find(lines.begin(), lines.end(), "!VAD:STEP 1, BUTTON, 1, 0, 0, 2 $$1");
  auto second = std::find(lines.begin(), lines.end(), "!VAD:STEP 2, BUTTON, 1, 10, 0, 2 $$1");
  EXPECT_LT(first, second);
  // The title appears in the text rows only and gets no statement.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "!VAD:TITLE"), lines.end());
  EXPECT_FALSE(result.generation_error);
}

TEST_F(PopupLayout, GroupsOnOneCellAreReported) {
  golden::add_step(page(), 0, 1, step_kind::kButton, 1, {"B1"});
  // "B1" from column 0 and "P" from column 1 both end just before column 2, so both markers would
  // need that cell.
  golden::add_text_box(page(), object_kind::kPopupLink, 1, 1, area_kind::kTyped, {"P"});
  generate();
  EXPECT_TRUE(result.generation_error);
  EXPECT_EQ(ui().texts(), (std::vector<std::string>{
                              "Error <201> : Marker overlapping error[markers are over-writing "
                              "tbx 1 and 0]"}));
}

// Kinds without a statement of their own (right-aligned text, time
// countdown) are reported and skipped.
TEST_F(Layout, OtherBoxKindsAreReportedAndSkipped) {
  golden::add_text_box(page(), object_kind::kTrigger, 2, 0, area_kind::kTyped, {"RIGHT"});
  std::string text = generate();
  EXPECT_EQ(ui().texts(), (std::vector<std::string>{"Error <0> : [Invalid textbox type]"}));
  // Box statements would stand between these two lines; none may be left for the skipped box.
  EXPECT_EQ(block(text, "!VAD:TEXT_END", "!VAD:PROF_TEXT 0"),
            (std::vector<std::string>{"!VAD:TEXT_END", "!VAD:PROF_TEXT 0"}));
}

}  // namespace
}  // namespace lp::test

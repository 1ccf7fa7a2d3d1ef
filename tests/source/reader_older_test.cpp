/*
 * Checks that files of the older layout, which carry no position records, turn into placed boxes.
 * The tests feed lines through read(), then look at the boxes on the page, the step and selections
 * hanging from them, and the messages collected by ui. One test takes a whole page; the others
 * take the title limit, the failures and the row limit.
 */
#include <gtest/gtest.h>

#include "page/direct_label.h"
#include "reader_fixture.h"

// Files of the older layout: boxes rebuilt from the rows.
namespace lp::test {
namespace {

using OlderLayout = ReaderTest;

// A line that ends in ";" takes one grid row and the other lines take none. The step text is
// therefore on rows 7 and 8, the ATIS text on row 9 and "last" on row 10, which the expected boxes
// below rely on.
const std::vector<std::string> kOlderPage = {
    "      /LPLAN 1/",
    "      /LPAGE 2/",
    "      /PAGELEVEL 3/",
    "      /NOMARKER/",
    "P201 LESSON TITLE                                   ;",
    "     Plan title;",
    ";",
    "Some text line;",
    "second text    @;",
    "@;",
    ";",
    "!VAD:STEP 4, TOGGLE",
    "First step line;",
    "   indented step line;",
    "      /INPUT=4,",
    "       TOGGLE,",
    "!VAD:CRIT OLD_CRIT,>,2,5,'OLDNODE'",
    "       CRITERIA=(OLD_CRIT>5),",
    "!VAD:NODE_V      3, 2,              42, 2, 0",
    "       ITEM=(LABEL=OLDLBL,VALUE=42)/",
    "!VAD:NODEND",
    "!VAD:STEPEND",
    "!VAD:ATIS",
    "ATIS info text;",
    "      /BOOLEAN LABEL= TLATIS,",
    "       DISPCODE=21,",
    "!VAD:ATISEND",
    "last;",
};

TEST_F(OlderLayout, RebuildsBoxesFromTheRows) {
  ASSERT_EQ(read(kOlderPage), 0);
  auto all = boxes();
  ASSERT_EQ(all.size(), 7U);
  struct Expected {
    ObjectKind kind;
    int column;
    int row;
    std::vector<std::string> left;
  };
  const std::vector<Expected> expected = {
      {object_kind::kSourceNumber, 0, 0, {"P201"}},
      {object_kind::kTitle, 5, 0, {"LESSON TITLE"}},
      {object_kind::kPlanTitle, 5, 1, {"Plan title"}},
      {object_kind::kText, 0, 3, {"Some text line", "second text", "    "}},
      {object_kind::kExercise, 2, 7, {" 4"}},
      {object_kind::kAtcClear, 5, 9, {"ATIS info text"}},
      {object_kind::kText, 0, 10, {"last"}},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(all[i]->kind, expected[i].kind) << i;
    EXPECT_EQ(all[i]->col, expected[i].column) << i;
    EXPECT_EQ(all[i]->row, expected[i].row) << i;
    EXPECT_EQ(area_texts(*all[i]->left), expected[i].left) << i;
  }
  const TEXTBOX& step_box = *all[4];
  EXPECT_EQ(area_texts(*step_box.right),
            (std::vector<std::string>{"First step line", "indented step line"}));
  // Height counts the rows after the first, so two lines of text give 1. The 18 in the width is
  // the longer line, "indented step line".
  EXPECT_EQ(step_box.height, 1);
  EXPECT_EQ(step_box.width, 2 + 18 + 2);
  EXERCISE& step = *step_box.exercise;
  EXPECT_EQ(step.number, 4);
  EXPECT_EQ(step.kind, step_kind::kToggle);
  // The step list must point at the box's own step, not at a second copy.
  EXPECT_EQ(page().step_list.steps, &step);
  SELECTION& criterion = *step.slots[0]->criteria;
  EXPECT_EQ(entry_name(*criterion.entry), "OLD_CRIT");
  EXPECT_EQ(value_text(criterion), "5") << "older criteria end their value at the comma";
  EXPECT_EQ(criterion.connective, 0) << "older criteria carry no connective";
  // The selection finds no match in the catalogue, so it becomes a direct label that keeps the
  // name OLDLBL and the value 42.
  SELECTION& selection = *step.slots[0]->selections;
  EXPECT_EQ(entry_name(*selection.entry), "OLDLBL");
  EXPECT_EQ(value_text(selection), "42");
  EXPECT_EQ(info.page_level, 3) << "the older layout always takes the page level";
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{"Unmatched Selection. Replaced by direct set label(s)."}));
}

TEST_F(OlderLayout, SourceNumberFromTheFileNameAndTitleLimit) {
  std::string long_title = "     " + std::string(60, 'T') + ";";
  ASSERT_EQ(read({"      /NOMARKER/", long_title}), 0);
  auto all = boxes();
  ASSERT_EQ(all.size(), 2U);
  // The row has blanks where the number would stand, so it comes from the file name page0123.src.
  EXPECT_EQ(area_texts(*all[0]->left), (std::vector<std::string>{"P123"}));
  // The 64 columns, less 10 kept free at the end and the 5 before the title, leave 49 of the 60
  // letters.
  EXPECT_EQ(all[1]->width, 64 - 10 - 5);
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{"Warning <205> : Title is too long [RUV truncates it]"}));
}

TEST_F(OlderLayout, FailuresAndTheRowLimit) {
  EXPECT_EQ(read({"no header end"}), kSourceReadFailed);
  EXPECT_EQ(
      box_texts(),
      (std::vector<std::string>{
          "Error <115> : Page Source file is corrupted[/NOMARKER/ not found, file page0123.src]"}));
  ui.boxes.clear();
  EXPECT_EQ(read({"      /NOMARKER/", "T;", "P;", "!VAD:STEP 1", "text;"}), kSourceReadFailed);
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{
                "Error <115> : Page Source file is corrupted[Step terminated char not found]"}));
  ui.boxes.clear();
  std::vector<std::string> rows = {"      /NOMARKER/"};
  for (int i = 0; i < 45; ++i) rows.emplace_back(";");
  // Rows past the limit of 40 do not fail the read: the result is 0, and one message stands for
  // the five extra rows.
  EXPECT_EQ(read(rows), 0);
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{
                "Error <89> : Max number of rows exceeded[Current processing row = 40\n]"}));
}

}  // namespace
}  // namespace lp::test

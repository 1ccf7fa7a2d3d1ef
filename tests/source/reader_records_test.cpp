/*
 * Checks the parsers that split one source record into its fields, each called on a literal line
 * with no workspace or file. The lines cover current and older record forms, values that contain
 * separators, and fields left out, whose defaults are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "source/directive_fields.h"

namespace lp {
namespace {

TEST(TextRecord, TakesEveryFieldOfAPopupBox) {
  // Kind 27 is the one here whose five numbers after the step number are read as popup page,
  // column, row, width and height. The dollar signs then part phase, time and box flags.
  TextRecordFields f = parse_text_record(
      "!VAD:TEXT  27, 10,  5,  8,  0,  4,  8,  0,  0,  6, 12,  2,  1, -1,1001,12,6,20,10$-100$  7$ "
      " 1");
  EXPECT_EQ(f.kind, 27);
  EXPECT_EQ(f.column, 10);
  EXPECT_EQ(f.row, 5);
  EXPECT_EQ(f.width, 8);
  EXPECT_EQ(f.extra_rows, 0);
  EXPECT_EQ(f.left, (std::array<std::int16_t, 4>{4, 8, 0, 0}));
  EXPECT_EQ(f.right, (std::array<std::int16_t, 4>{6, 12, 2, 1}));
  EXPECT_EQ(f.step_number, -1);
  EXPECT_EQ(f.popup_page, 1001);
  EXPECT_EQ(f.popup_column, 12);
  EXPECT_EQ(f.popup_row, 6);
  EXPECT_EQ(f.popup_width, 20);
  EXPECT_EQ(f.popup_height, 10);
  EXPECT_EQ(f.step_phase, -100);
  EXPECT_EQ(f.step_time, 7);
  EXPECT_EQ(f.box_flags, 1);
}

TEST(TextRecord, OtherKindsSkipThePopupFieldsAndDefaultMissingDollarFields) {
  // The nines stand where a popup box has its page and geometry, and popup_page staying 0 shows
  // that kind 5 passes over them. With no dollar sign the phase falls back to -100, the time and
  // flags to 0.
  TextRecordFields f = parse_text_record(
      "!VAD:TEXT   5,  2,  3, 20,  1,  6,  3,  0,  1,  6, 15,  1,  1,  4,9,9,9,9,9");
  EXPECT_EQ(f.kind, 5);
  EXPECT_EQ(f.step_number, 4);
  EXPECT_EQ(f.popup_page, 0);
  EXPECT_EQ(f.step_phase, -100);
  EXPECT_EQ(f.step_time, 0);
  EXPECT_EQ(f.box_flags, 0);
  TextRecordFields placed = parse_text_record(
      "!VAD:TEXT   5,  2,  3, 20,  1,  6,  3,  0,  1,  6, 15,  1,  1,  4,0,0,0,0,0$201$ 30$  0");
  EXPECT_EQ(placed.step_phase, 201);
  EXPECT_EQ(placed.step_time, 30);
}

TEST(StepRecord, TellsTheKindByTheWordsOfTheLine) {
  struct Case {
    const char* line;
    std::int16_t number;
    std::uint8_t kind;
    bool toggle;
    std::int16_t user_lines;
  };
  // BUTTON and T_BUTT share kind 28 and differ just in the toggle flag. An empty word counts as
  // SET, kind 1, and a record without the $$ part gets 999 user lines, which keeps it apart from a
  // written 0.
  const Case cases[] = {
      {"!VAD:STEP 3, TOGGLE, 4, 2, 1, 20 $$2", 3, 0, false, 2},
      {"!VAD:STEP 4, SET, 4, 2, 1, 20 $$1", 4, 1, false, 1},
      {"!VAD:STEP 5, IC, 4, 2, 1, 20 $$0", 5, 2, false, 0},
      {"!VAD:STEP 6, BUTTON, 4, 2, 1, 20 $$3", 6, 28, false, 3},
      {"!VAD:STEP 7, T_BUTT, 4, 2, 1, 20 $$3", 7, 28, true, 3},
      {"!VAD:STEP 8, , 4, 2, 1, 20", 8, 1, false, 999},
  };
  for (const auto& c : cases) {
    StepRecordFields f = parse_step_record(c.line);
    EXPECT_EQ(f.number, c.number) << c.line;
    EXPECT_EQ(f.kind, c.kind) << c.line;
    EXPECT_EQ(f.button_toggle, c.toggle) << c.line;
    EXPECT_EQ(f.user_lines, c.user_lines) << c.line;
  }
}

TEST(CritRecord, ReadsTheCurrentForm) {
  // The 4 after the value is its length and cuts "12.5" out. value_field starts at the same place
  // but is not cut there, so the test compares its first four characters.
  CritRecordFields f = parse_crit_record("!VAD:CRIT VAL_REAL_LBL,>,7,12.5,4,'VAL_REAL',2,1");
  EXPECT_EQ(f.label, "VAL_REAL_LBL");
  EXPECT_EQ(f.relation, '>');
  EXPECT_TRUE(f.has_length);
  EXPECT_EQ(f.value_text, "12.5");
  EXPECT_EQ(f.value_field.substr(0, 4), "12.5");
  EXPECT_EQ(f.node_name, "VAL_REAL");
  EXPECT_EQ(f.connective, 2);
  EXPECT_EQ(f.relative, 1);
}

TEST(CritRecord, KeepsAValueThatHoldsCommasAndLabelsWithIndexes) {
  // Splitting at commas would break both the label and the value. The subscript stays with the
  // label, and the length 3 keeps "A,B" whole.
  CritRecordFields f = parse_crit_record("!VAD:CRIT LBL(1,2),#,1,A,B,3,'',0,0");
  EXPECT_EQ(f.label, "LBL(1,2)");
  EXPECT_EQ(f.relation, '#');
  EXPECT_EQ(f.value_text, "A,B");
  EXPECT_EQ(f.node_name, "");
}

TEST(CritRecord, OlderFormHasNoLength) {
  // Without a length the end of the value is unknown here, so value_text stays empty and
  // value_field keeps the rest of the line, node name included. The name is still found by its
  // quotes.
  CritRecordFields f = parse_crit_record("!VAD:CRIT ABC,=,1,HELLO,'NODE'");
  EXPECT_FALSE(f.has_length);
  EXPECT_EQ(f.value_text, "");
  EXPECT_EQ(f.value_field, "HELLO,'NODE'");
  EXPECT_EQ(f.node_name, "NODE");
}

TEST(NodeRecord, ValueAndComputationForms) {
  // The length after the value decides how much is taken: 5 keeps "A,B C" whole, and 0 in the
  // NODE_P line gives an empty text although 1.00 is written. NODE_C has no delay field and
  // reports -1.
  NodeRecordFields v = parse_node_record("!VAD:NODE_V 'VAL_TEXT', 1, A,B C, 5, 3 *", true);
  EXPECT_EQ(v.node_name, "VAL_TEXT");
  EXPECT_EQ(v.value_text, "A,B C");
  EXPECT_EQ(v.delay, 3);
  NodeRecordFields p = parse_node_record("!VAD:NODE_P 'SET_B', 0, 1.00, 0, -1  ", true);
  EXPECT_EQ(p.node_name, "SET_B");
  EXPECT_EQ(p.value_text, "");
  EXPECT_EQ(p.delay, -1);
  NodeRecordFields c = parse_node_record("!VAD:NODE_C 'COMP_A', 1, 12, 2  ", false);
  EXPECT_EQ(c.node_name, "COMP_A");
  EXPECT_EQ(c.value_text, "12");
  EXPECT_EQ(c.delay, -1);
}

TEST(NodeLRecord, CountsTheValueBackFromItsComma) {
  // The value is padded on the left, so its start can't be told from the blanks. Length 5 counted
  // back from the comma gives "HELLO"; in the second record length 4 takes two blanks along with
  // "AB".
  NodeLRecordFields f =
      parse_node_l_record("!VAD:NODE_L            LABEL,            HELLO, 1, 5,-1 ");
  EXPECT_TRUE(f.current);
  EXPECT_EQ(f.label, "LABEL");
  EXPECT_EQ(f.value, "HELLO");
  EXPECT_EQ(f.data_type, 1);
  EXPECT_EQ(f.delay, -1);
  // Leading blanks of the value itself are kept.
  NodeLRecordFields own =
      parse_node_l_record("!VAD:NODE_L              ABC,               AB, 1, 4,7 *");
  EXPECT_EQ(own.value, "  AB");
  EXPECT_EQ(own.delay, 7);
  // Type 0 is stored as 1.
  EXPECT_EQ(parse_node_l_record("!VAD:NODE_L A, 5, 0, 1,-1 ").data_type, 1);
  EXPECT_EQ(parse_node_l_record("!VAD:NODE_L A, 2.5, 7, 3,-1 ").data_type, 7);
}

// The form is told by the count of commas, those of the label's
// subscript included.
TEST(NodeLRecord, CommasOfTheLabelCountTowardsTheForm) {
  struct Case {
    const char* line;
    bool current;
    const char* label;
    const char* value;
  };
  // Up to three commas make the older form, four or more the current one. X(1,2), 7, 1 has three
  // and gives "7"; one more subscript makes four, so the line is read as current and its value
  // comes out empty.
  const Case cases[] = {
      {"!VAD:NODE_L X(1,2), 7, 1", false, "X(1,2)", "7"},
      {"!VAD:NODE_L X(1,2), 7, 1, 1", true, "X(1,2)", ""},
      {"!VAD:NODE_L X(1,2,3), 7, 1", true, "X(1,2,3)", ""},
      {"!VAD:NODE_L X(1), 7, 1, 1", false, "X(1)", "1"},
      {"!VAD:NODE_L AB, 12, 4, 2,-1", true, "AB", "12"},
      {"!VAD:NODE_L AB,1,2,3, 1, 5,-1", true, "AB", "1,2,3"},
  };
  for (const Case& c : cases) {
    NodeLRecordFields f = parse_node_l_record(c.line);
    EXPECT_EQ(f.current, c.current) << c.line;
    EXPECT_EQ(f.label, c.label) << c.line;
    EXPECT_EQ(f.value, c.value) << c.line;
  }
}

TEST(NodeLRecord, OlderFormIsLabelValueAndLength) {
  NodeLRecordFields f = parse_node_l_record("!VAD:NODE_L            LABEL,            HELLO, 5");
  EXPECT_FALSE(f.current);
  EXPECT_EQ(f.label, "LABEL");
  EXPECT_EQ(f.value, "HELLO");
}

TEST(NodeMRecord, LabelNameAndTheFourValues) {
  // The 4 after the node name is not one of the values; the array starts at -50.
  NodeMRecordFields f = parse_node_m_record("!VAD:NODE_M MALF_X(2),'', 4, -50, 3, 20, 1");
  EXPECT_EQ(f.label, "MALF_X(2)");
  EXPECT_EQ(f.node_name, "");
  EXPECT_EQ(f.values, (std::array<std::int16_t, 4>{-50, 3, 20, 1}));
}

TEST(OlderNodeRecord, GivesItsTypeCode) {
  // The code is the second field, 2 and 10 here, and a record with no fields gives 0 instead of
  // failing.
  EXPECT_EQ(older_node_type_code("!VAD:NODE_V      3, 2,              42, 2, 0"), 2);
  EXPECT_EQ(older_node_type_code("!VAD:NODE_P     12,10,            ON, 2, 0"), 10);
  EXPECT_EQ(older_node_type_code("!VAD:NODE_V"), 0);
}

TEST(ShowOnPage, IsTheMarkThatEndsTheRecord) {
  // A star inside the value, as in A*B, must not count, so a search of the whole line would not
  // do.
  EXPECT_TRUE(shows_on_page("!VAD:NODE_V 'V', 1, A, 1, -1 *"));
  EXPECT_FALSE(shows_on_page("!VAD:NODE_V 'V', 1, A*B, 3, -1  "));
}

TEST(LineRecord, FourValuesAndTheLabel) {
  // The label follows the dollar sign; without one it is -100, which the labeler takes as a
  // request to derive a number.
  LineRecordFields f = parse_line_record("!VAD:LINES 600, 1000, 1200, 1000$ 201");
  EXPECT_EQ(f.values, (std::array<std::int32_t, 4>{600, 1000, 1200, 1000}));
  EXPECT_EQ(f.label, 201);
  EXPECT_EQ(parse_line_record("!VAD:ARROW 60, 0, 120, 500").label, -100);
}

}  // namespace
}  // namespace lp

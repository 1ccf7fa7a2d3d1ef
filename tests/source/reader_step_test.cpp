/*
 * Reads small page sources made in memory and checks the steps that come out: their kind, auto
 * sequence, trigger slots, selections, help text and text areas. A block of step lines is set
 * behind text rows and TEXT records by step_page or text_page, then read into the fixture's page.
 * The tests look into that page through plain pointers and references, which hold only until it is
 * read again. Messages to the user gather in ui.boxes, so a test that counts them after a further
 * read clears it first.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "page/direct_label.h"
#include "page/record_chain.h"
#include "reader_fixture.h"
#include "source/source_format.h"

// Step blocks: records of every node kind, their values, and the rebuilding
// of selections whose node is gone.
namespace lp::test {
namespace {

const std::vector<std::string> kStepRows = {
    " 1 Step text line one                                @;",
    "   generated line                                     ;",
};
// The 0 and 40 in third and fourth place are the row and column of the step. A STEP line for it
// must give the same two, as its third value and its last before the $$.
const std::string kStepRecord =
    "!VAD:TEXT   5,  2,  0, 40,  1,  6,  2,  0,  1,  6, 30,  1,  1,  1,0,0,0,0,0$-100$  0$  0";

// Pads with spaces or cuts to 54 characters, so the semicolon lands in the 55th place whatever the
// text's length.
std::string row_of(std::string text) {
  text.resize(54, ' ');
  return text + ";";
}

std::vector<std::string> step_page(const std::vector<std::string>& block) {
  return text_page(kStepRows, {kStepRecord}, block);
}

// Follows next and gathers the items in chain order; a null first gives an empty vector. The chain
// still owns them, so the pointers end with the page's next read.
std::vector<SELECTION*> items(SELECTION* first) {
  std::vector<SELECTION*> out;
  for (; first; first = first->next.get()) out.push_back(first);
  return out;
}

std::string label_of(const SELECTION& item) {
  return std::string(entry_name(*item.entry));
}

using StepBlockTest = ReaderTest;

// The records carry the values and the statement lines between them are passed over: VALUE='HELL'
// under VAL_TEXT does not touch the HELLO, WORLD of its record.
TEST_F(StepBlockTest, ReadsEveryRecordOfTheBlock) {
  auto lines = step_page({
      "!VAD:AUTO_SEQ  1",
      "      /SETVALUE",
      "!VAD:CRIT VAL_REAL_LBL,>,7,2.5,3,'VAL_REAL',2,0",
      "       CRITERIA=(VAL_REAL_LBL>2.5),",
      "!VAD:CRIT abc,=,1,X Y,3,'',2,1",
      "       CRITERIA=(ABC=X Y, RELATIVE),",
      "       ITEM=(LABEL=TLACTN,VALUE=ON),",
      "!VAD:STEP 1, TOGGLE, 0, 2, 1, 40 $$1",
      "      /INPUT=1,AUTO,",
      "!VAD:CRIT VAL_BOOL_LBL,=,3,OFF,3,'VAL_BOOL',0,0",
      "       CRITERIA=(VAL_BOOL_LBL=OFF),",
      "!VAD:NODE_V 'VAL_TEXT', 1, HELLO, WORLD, 12, 5 *",
      "       ITEM=(LABEL=VAL_TEXT_LBL,VALUE='HELL'),",
      "!VAD:NODE_V 'VAL_INT', 4, 42, 0, -1  ",
      "!VAD:NODE_P 'SET_B', 0, 1.00, 0, -1  ",
      "!VAD:NODE_L            LABEL,            HELLO, 1, 5,-1 *",
      "!VAD:NODE_V 'VAL_LAT', 5, N45:30:15, 0, -1  ",
      "!VAD:NODE_V 'VAL_REAL', 7, 1.5, 0, -1  ",
      "!VAD:NODE_L              INT,               12, 4, 2,-1  ",
      "!VAD:NODEND",
      "!VAD:COMPUTATION",
      "/COMPUTATION",
      "!VAD:NODE_C 'COMP_A', 1, 12, 2  ",
      "       ITEM=(LABEL=C1,VALUE=12)/",
      "!VAD:CRIT VAL_INT_LBL,>,4,1,1,'VAL_INT',0,0",
      "!VAD:NODEND",
      "!VAD:NODE_M MALF_X,'', 4, -50, 3, 20, 1",
      "      /VARMALF LABEL=MALF_X,",
      "!VAD:NODEND",
      "!VAD:HLP_TEXT",
      "        HLP_TEXT = 'Press 'GO' now",
      "it's fine'",
      "/",
      "!VAD:NEXTSET",
      "      /!",
      "!VAD:CRIT VAL_INT_LBL,<,4,7,1,'VAL_INT',0,0",
      "       CRITERIA=(VAL_INT_LBL<7),",
      "!VAD:NODE_N 3 ",
      "       ITEM=(LABEL=TLNST,VALUE=1.03),",
      "!VAD:NODEND",
      "!VAD:STEPEND",
  });
  ASSERT_EQ(read(lines), 0);
  EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
  EXERCISE* step = page().step_list.steps;
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->number, 1);
  EXPECT_EQ(step->kind, step_kind::kToggle);
  EXPECT_EQ(step->box, boxes().at(0));

  // The number before the node's name is the length of the value, 3 for both 2.5 and X Y. The two
  // after the name are the connective and the relative flag.
  auto autos = items(step->auto_sequence.get());
  ASSERT_EQ(autos.size(), 2U);
  EXPECT_EQ(autos[0]->entry.get(), node("VAL_REAL"));
  EXPECT_EQ(autos[0]->list_kind, list_kind::kAutoSequence);
  EXPECT_FLOAT_EQ(value_real(*autos[0]), 2.5F);
  EXPECT_EQ(autos[0]->connective, 2);
  EXPECT_EQ(autos[0]->node_form, 3);
  EXPECT_EQ(label_of(*autos[1]), "ABC");
  EXPECT_EQ(value_text(*autos[1]), "X Y") << "the whole value, as long as its length field";
  EXPECT_EQ(autos[1]->relation, '=');
  EXPECT_EQ(autos[1]->relative, 1);
  EXPECT_EQ(autos[1]->node_form, 2);

  TRIGGER& slot0 = *step->slots[0];
  auto criteria = items(slot0.criteria.get());
  ASSERT_EQ(criteria.size(), 1U) << "criteria after COMPUTATION are not criteria";
  EXPECT_EQ(value_int(*criteria[0]), 0) << "OFF";
  EXPECT_EQ(criteria[0]->connective, 1) << "a connective of 0 is read as AND";
  EXPECT_EQ(criteria[0]->list_kind, list_kind::kCriterion);

  auto selections = items(slot0.selections.get());
  ASSERT_EQ(selections.size(), 9U);
  EXPECT_EQ(selections[0]->entry.get(), node("VAL_TEXT"));
  // The value holds a comma itself; the 12 after it is its length and shows where it ends. The 5
  // is the delay and the star sets show_on_page.
  EXPECT_EQ(value_text(*selections[0]), "HELLO, WORLD");
  EXPECT_EQ(selections[0]->delay, 5);
  EXPECT_EQ(selections[0]->show_on_page, 1);
  EXPECT_EQ(selections[0]->data_type, 1);
  EXPECT_EQ(value_int(*selections[1]), 42);
  EXPECT_EQ(selections[1]->show_on_page, 0);
  EXPECT_EQ(selections[2]->entry.get(), node("SET_B"));
  EXPECT_EQ(value_int(*selections[2]), 1) << "its place in the menu";
  EXPECT_EQ(selections[2]->node_form, 1);
  EXPECT_EQ(label_of(*selections[3]), "LABEL");
  EXPECT_EQ(selections[3]->entry->kind, EntryKind::DIRECT_LABEL);
  EXPECT_EQ(value_text(*selections[3]), "HELLO");
  EXPECT_EQ(selections[3]->show_on_page, 1);
  // Kept in seconds: 162000 + 1800 + 15 = 163815, which a float holds exactly.
  EXPECT_FLOAT_EQ(value_real(*selections[4]), 45 * 3600 + 30 * 60 + 15);
  EXPECT_FLOAT_EQ(value_real(*selections[5]), 1.5F);
  EXPECT_EQ(value_int(*selections[6]), 12) << "a direct label of type 4 holds a number";
  EXPECT_EQ(selections[7]->entry.get(), node("COMP_A"));
  EXPECT_EQ(value_int(*selections[7]), 2);
  EXPECT_EQ(selections[8]->entry->kind, EntryKind::VARMALF_LABEL);
  EXPECT_EQ(selections[8]->data_type, 3);
  // Quotes within the text are kept; only the first one and the last before the slash line enclose
  // it. The line break in the source becomes a carriage return and line feed.
  EXPECT_EQ(line_text(*step->help_text), "Press 'GO' now\r\nit's fine");

  // NEXTSET moves on to slot 1, whose NODE_N line gives the 3. No second NEXTSET follows, so slot
  // 2 stays null.
  TRIGGER& slot1 = *step->slots[1];
  EXPECT_EQ(value_int(*slot1.criteria), 7);
  EXPECT_EQ(slot1.criteria->relation, '<');
  EXPECT_EQ(slot1.next_set, 3);
  EXPECT_EQ(step->slots[2], nullptr);

  const TEXTAREA& text = *step->box->right;
  // The 1 after the $$ is the count of the user's lines at the top; the generated line below them
  // is protected.
  EXPECT_EQ(text.user_lines, 1);
  EXPECT_EQ(text.lines->flags & kLineProtected, 0);
  EXPECT_EQ(text.lines->next->flags & kLineProtected, kLineProtected);
}

// Every criterion written with connective 0 is read as joined by AND, in
// the auto sequence and in the trigger slots alike; 1 and 2 stay.
TEST_F(StepBlockTest, ConnectiveZeroIsReadAsAnd) {
  struct Case {
    std::vector<int> written;
    std::vector<int> read;
  };
  const std::vector<Case> cases = {
      {{0}, {1}},       {{2}, {2}},       {{0, 0}, {1, 1}},       {{1, 0}, {1, 1}},
      {{0, 2}, {1, 2}}, {{2, 2}, {2, 2}}, {{2, 2, 0}, {2, 2, 1}}, {{1, 1, 0, 0}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> crits;
    for (std::size_t i = 0; i < c.written.size(); ++i) {
      crits.push_back(
          sfmt<"!VAD:CRIT %c,=,1,1,1,'',%hd,0">(static_cast<char>('A' + i), c.written[i]));
    }
    std::vector<std::string> block = {"!VAD:AUTO_SEQ  1"};
    // The same lines stand before STEP for the auto sequence and after it for the first slot, so
    // one expected list serves both. The directive after the last CRIT, STEP or STEPEND, ends its
    // statement.
    block.insert(block.end(), crits.begin(), crits.end());
    block.push_back("!VAD:STEP 1, SET, 0, 2, 1, 40 $$1");
    block.insert(block.end(), crits.begin(), crits.end());
    block.push_back("!VAD:STEPEND");
    ASSERT_EQ(read(step_page(block)), 0);
    EXERCISE& step = *page().step_list.steps;
    std::vector<int> autos;
    for (SELECTION* item : items(step.auto_sequence.get())) autos.push_back(item->connective);
    std::vector<int> criteria;
    for (SELECTION* item : items(step.slots[0]->criteria.get())) {
      criteria.push_back(item->connective);
    }
    EXPECT_EQ(autos, c.read) << crits.front();
    EXPECT_EQ(criteria, c.read) << crits.front();
  }
}

// A button takes the number after the step before it without renumbering
// the steps after it, so two steps can share a number. Popup and profile
// pages write the blocks in the order of their markers, not of the boxes:
// the row and column of the STEP record tell the steps apart.
TEST_F(StepBlockTest, BlocksOfStepsSharingANumberFindTheirOwnStep) {
  // Both rows show the number 1, so only the places differ: row 0, column 4 for the button and row
  // 1, column 10 for the toggle.
  const std::vector<std::string> rows = {row_of(" 1 PUSH"), row_of(" 1 TOGGLE STEP")};
  const std::vector<std::string> records = {
      "!VAD:TEXT   5,  2,  0,  4,  0,  6,  4,  0,  1,  0,  0,  0,  0,  1,0,0,0,0,0$-100$  0$  0",
      "!VAD:TEXT   5,  2,  1, 10,  0,  6,  2,  0,  1,  6,  7,  0,  1,  1,0,0,0,0,0$-100$  0$  0"};
  const std::vector<std::string> button = {"!VAD:STEP 1, BUTTON, 0, 2, 0, 4 $$1", "!VAD:NODE_N 4 ",
                                           "!VAD:NODEND", "!VAD:STEPEND"};
  // The criteria come before the STEP line that tells whose they are. Matched by number alone,
  // they and the 5 of NODE_N could land on the button.
  const std::vector<std::string> toggle = {"!VAD:AUTO_SEQ  1",
                                           "!VAD:CRIT A,=,1,1,1,'',0,0",
                                           "!VAD:STEP 1, TOGGLE, 1, 2, 0, 10 $$1",
                                           "!VAD:NODE_N 5 ",
                                           "!VAD:NODEND",
                                           "!VAD:STEPEND"};
  for (bool button_first : {true, false}) {
    std::vector<std::string> blocks = button_first ? button : toggle;
    const auto& rest = button_first ? toggle : button;
    blocks.insert(blocks.end(), rest.begin(), rest.end());
    ASSERT_EQ(read(text_page(rows, records, blocks)), 0);
    // The steps come in the order of their rows, whichever block is written first.
    EXERCISE& first = *page().step_list.steps;
    EXERCISE& second = *first.next;
    EXPECT_EQ(first.kind, step_kind::kButton) << button_first;
    EXPECT_EQ(first.slots[0]->next_set, 4) << button_first;
    EXPECT_EQ(first.auto_sequence, nullptr) << button_first;
    EXPECT_EQ(second.kind, step_kind::kToggle) << button_first;
    EXPECT_EQ(second.slots[0]->next_set, 5) << button_first;
    EXPECT_NE(second.auto_sequence, nullptr) << button_first;
  }
}

// The empty quotes name no node, so malf_x becomes a typed label in capitals. The last four
// numbers are the values kept; the 4 before them is not one of them.
TEST_F(StepBlockTest, VariableMalfunctionOnATypedLabel) {
  ASSERT_EQ(read(step_page({"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1",
                            "!VAD:NODE_M malf_x,'', 4, -50, 3, 20, 1",
                            "      /VARMALF LABEL=MALF_X,", "!VAD:NODEND", "!VAD:STEPEND"})),
            0);
  SELECTION& malf = *page().step_list.steps->slots[0]->selections;
  EXPECT_EQ(malf.entry->kind, EntryKind::VARMALF_LABEL);
  EXPECT_EQ(label_of(malf), "MALF_X");
  EXPECT_EQ(malf_values(malf), (std::array<std::int16_t, 4>{-50, 3, 20, 1}));
  EXPECT_EQ(malf.node_form, 2);
  EXPECT_EQ(page().step_list.steps->kind, step_kind::kSet);
}

// T_BUTT gives the button kind with button_toggle set. With 0 after the $$ no line is the user's,
// so even the first one is protected.
TEST_F(StepBlockTest, ButtonTextAreaIsTheLeftOne) {
  ASSERT_EQ(read(step_page({"!VAD:STEP 1, T_BUTT, 0, 2, 1, 40 $$0", "!VAD:STEPEND"})), 0);
  EXERCISE& step = *page().step_list.steps;
  EXPECT_EQ(step.kind, step_kind::kButton);
  EXPECT_EQ(step.button_toggle, 1);
  EXPECT_EQ(step.box->left->user_lines, 0);
  EXPECT_EQ(step.box->left->lines->flags & kLineProtected, kLineProtected);
}

// When the node is not found, the selections come from the LABEL= and VALUE= pairs of the
// statement. GONE gives two, so the ABCDEF of its record returns as ABCD and EF, GONE_TOO gives
// one and NOTHING none.
TEST_F(StepBlockTest, UnmatchedNodesBecomeDirectLabelsReportedOnce) {
  auto lines = step_page({
      "!VAD:STEP 1, SET, 0, 2, 1, 40 $$1",
      "!VAD:NODE_V 'GONE', 1, ABCDEF, 6, -1  ",
      "       ITEM=(LABEL=TXT,VALUE='ABCD'),",
      "       ITEM=(LABEL=TXT(5),VALUE='EF'),",
      "!VAD:NODE_P 'GONE_TOO', 0, 1, 0, -1 *",
      "       ITEM=(LABEL=SW(2),VALUE=1,DELAYSET=3)/",
      "!VAD:NODE_V 'NOTHING', 1, A, 1, -1  ",
      "       TOGGLE,",
      "!VAD:NODEND",
      "!VAD:STEPEND",
  });
  ASSERT_EQ(read(lines), 0);
  auto selections = items(page().step_list.steps->slots[0]->selections.get());
  ASSERT_EQ(selections.size(), 3U) << "a statement without LABEL= gives no selection";
  EXPECT_EQ(label_of(*selections[0]), "TXT");
  EXPECT_EQ(value_text(*selections[0]), "ABCD");
  EXPECT_EQ(label_of(*selections[1]), "TXT(5)");
  EXPECT_EQ(value_text(*selections[1]), "EF");
  EXPECT_EQ(label_of(*selections[2]), "SW(2)");
  EXPECT_EQ(value_text(*selections[2]), "1");
  EXPECT_EQ(selections[2]->show_on_page, 1);
  for (SELECTION* item : selections) {
    EXPECT_EQ(item->node_form, 2);
    EXPECT_EQ(item->data_type, 1);
    EXPECT_EQ(item->delay, -1);
  }
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{"Unmatched Selection. Replaced by direct set label(s)."}));

  // With an update log the count is written there and no box opens. The options only point to the
  // stream, so it must outlive the read.
  std::ostringstream log;
  SourceReadOptions options;
  options.update_log = &log;
  ui.boxes.clear();
  ASSERT_EQ(
      read_page_source_bytes(w(), crlf_file(lines), "page0123.src", page(), info, popups, options),
      0);
  EXPECT_EQ(log.str(), "   3 node(s) replaced by direct set label(s).\n");
  EXPECT_TRUE(ui.boxes.empty());
}

// GONE is looked for and missing, which calls for the message; empty quotes ask for no node, so
// LBL_TWO loses nothing. The criterion that lost its node gets data_type 0 instead of the 1 in its
// record.
TEST_F(StepBlockTest, CriterionOnAMissingNodeIsCountedOnlyWhenNamed) {
  ASSERT_EQ(
      read(step_page({"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:CRIT lbl_one,=,1,ON,2,'GONE',0,0",
                      "!VAD:CRIT LBL_TWO,=,1,1,1,'',0,0", "!VAD:STEPEND"})),
      0);
  auto criteria = items(page().step_list.steps->slots[0]->criteria.get());
  ASSERT_EQ(criteria.size(), 2U);
  EXPECT_EQ(label_of(*criteria[0]), "LBL_ONE");
  EXPECT_EQ(criteria[0]->data_type, 0);
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{"Unmatched Selection. Replaced by direct set label(s)."}));
}

// A statement ends at the next directive line. Five cases stop right after a record, so no such
// line comes, and the message names the kind of node left open.
TEST_F(StepBlockTest, BlockFailuresStopTheRead) {
  const std::string corrupted = "Error <115> : Page Source file is corrupted";
  struct Case {
    std::vector<std::string> block;
    std::string box;
  };
  // One such line is already over the 4000 characters a statement may hold, and the limit counts
  // for VAL_INT too, whose node exists.
  std::string long_text(4100, 'x');
  // In the last case STEP opens slot 0 and ten NEXTSET lines reach for an eleventh set.
  const std::vector<Case> cases = {
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:NODE_V 'VAL_BAD', 10, 1, 0, -1"},
       corrupted + "[Bad node type detected]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:NODE_V 'GONE', 1, A, 1, -1"},
       corrupted + "[Expected End of SELECTION node]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:CRIT A,=,1,1,1,'',0,0"},
       corrupted + "[Expected End of CRITERIA node]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:NODE_L A, 1, 1, 1,-1"},
       corrupted + "[Expected End of DIRECT SET node]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:NODE_M A,'', 4, 1, 1, 1, 1"},
       corrupted + "[Expected End of VARMALF node]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:NODE_N 2"},
       corrupted + "[Expected End of NEXT STEP node]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "/INPUT=1,"}, corrupted + "[Expected END of STEP]"},
      {{"!VAD:AUTO_SEQ  1", "      /SETVALUE"}, corrupted + "[Expected AUTO SEQ CRITERIA lines]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:NODE_V 'VAL_INT', 4, 1, 0, -1", long_text,
        long_text, "!VAD:STEPEND"},
       corrupted + "[SELECTION node too long]"},
      {{"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:NEXTSET", "!VAD:NEXTSET", "!VAD:NEXTSET",
        "!VAD:NEXTSET", "!VAD:NEXTSET", "!VAD:NEXTSET", "!VAD:NEXTSET", "!VAD:NEXTSET",
        "!VAD:NEXTSET", "!VAD:NEXTSET", "!VAD:STEPEND"},
       corrupted + "[More than 10 sets in a STEP]"},
  };
  for (const auto& c : cases) {
    ui.boxes.clear();
    EXPECT_EQ(read(step_page(c.block)), kSourceReadFailed) << c.box;
    EXPECT_EQ(box_texts(), (std::vector<std::string>{c.box}));
  }
}

// A missing opening quote drops the help and shows a box, but the read goes on and returns 0,
// unlike the failures above.
TEST_F(StepBlockTest, HelpWithoutItsQuoteIsSkipped) {
  ASSERT_EQ(read(step_page({"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:HLP_TEXT",
                            "  HLP_TEXT = none", "!VAD:STEPEND"})),
            0);
  EXPECT_EQ(page().step_list.steps->help_text, nullptr);
  EXPECT_EQ(box_texts(),
            (std::vector<std::string>{
                "Error <87> : Unexpected result , System may crash [' expected at help text]"}));
}

// The 100 characters are cut into 79 and 21. The next source line starts no new text line: its b
// follows the 21 after a carriage return and line feed.
TEST_F(StepBlockTest, LongHelpFillsLinesOfSeventyNine) {
  std::string first(100, 'a');
  ASSERT_EQ(read(step_page({"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1", "!VAD:HLP_TEXT",
                            "        HLP_TEXT = '" + first, "b'", "/", "!VAD:STEPEND"})),
            0);
  const TEXTLINE* help = page().step_list.steps->help_text.get();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(line_text(*help), std::string(79, 'a'));
  ASSERT_NE(help->next, nullptr);
  EXPECT_EQ(line_text(*help->next), std::string(21, 'a') + "\r\nb");
}

// Items that refer to a typed label keep it when the page is read again:
// the clipboard and the other page still hold them.
TEST_F(StepBlockTest, DirectLabelsOutliveTheReadThatMadeThem) {
  auto lines = step_page({"!VAD:STEP 1, SET, 0, 2, 1, 40 $$1",
                          "!VAD:NODE_L            LABEL,            HELLO, 1, 5,-1 *",
                          "!VAD:NODEND", "!VAD:STEPEND"});
  ASSERT_EQ(read(lines), 0);
  // Copied before the reads below, since the original selection goes with its step.
  w().clip.item = copy_selection(*page().step_list.steps->slots[0]->selections);
  PageRecord other;
  ASSERT_EQ(read_page_source_bytes(w(), crlf_file(lines), "page0124.src", other, info, popups), 0);
  // Reading both pages without step lines drops their selections, so the clipboard's copy is the
  // last item with the label.
  ASSERT_EQ(read(step_page({})), 0);
  ASSERT_EQ(
      read_page_source_bytes(w(), crlf_file(step_page({})), "page0124.src", other, info, popups),
      0);
  EXPECT_EQ(label_of(*w().clip.item), "LABEL");
}

}  // namespace
}  // namespace lp::test

/*
 * Builds steps on a page, generates the source and compares the step blocks from "!VAD:STEP" to
 * "!VAD:STEPEND". A test makes a step with step_at, fills its slots with selections or criteria,
 * adjusts the request where needed and calls generate(). Besides the text, generate() leaves its
 * error flag in result, its messages in ui() and new numbers in the steps themselves. Tests that
 * loop over cases on one fixture must clear the earlier state first, or old steps and messages
 * would enter the next comparison.
 */
#include "source/directive_records.h"
#include "source/writer_fixture.h"

namespace lp::test {
namespace {

using StepBlock = WriterTest;

// The head of the step made by step_at(3): step 1 at row 3, column 2, with the count of user lines
// after "$$".
const char* kStepHead = "!VAD:STEP 1, TOGGLE, 3, 2, 0, 14 $$1";

// A step whose only slot holds nothing writes its head, the dummy item that
// closes the instruction and the end records.
TEST_F(StepBlock, EmptySlotWritesTheDummyItem) {
  // Asking for slot 0 is enough to have one; nothing is put in it.
  slot(step_at(3), 0);
  EXPECT_EQ(block(generate(), kStepHead, "!VAD:STEPEND"),
            (std::vector<std::string>{kStepHead, "      /INPUT=1,", "       TOGGLE,",
                                      "       AREA=(STROW=CURR,ENDROW=CURR+0,STCOL=3,ENDCOL=CURR),",
                                      "       ITEM=(LABEL=TLDUMGEN,VALUE=ON)/", "!VAD:NODEND",
                                      "!VAD:STEPEND"}));
}

TEST_F(StepBlock, HelpTextFollowsTheDummyItemAndClosesTheInstruction) {
  EXERCISE& step = step_at(3);
  slot(step, 0);
  step.help_text = golden::help_lines({"Line one\r\n", "two"});
  // A slash closes the instruction and may come just once, so the dummy item now ends in a comma
  // and the slash follows the help text. The quote opens before the first help line and closes
  // after the last, and the line break stored with "Line one" does not reach the text.
  EXPECT_EQ(block(generate(), "       ITEM=(LABEL=TLDUMGEN,VALUE=ON),", "!VAD:STEPEND"),
            (std::vector<std::string>{"       ITEM=(LABEL=TLDUMGEN,VALUE=ON),", "!VAD:HLP_TEXT",
                                      "        HLP_TEXT = 'Line one", "two'", "/", "!VAD:NODEND",
                                      "!VAD:STEPEND"}));
}

// A slot of `count` integer items on direct labels XL1, XL2, ...
void fill_items(WriterTest& test, TRIGGER& trigger, int count) {
  // Counting from 1 keeps label and value equal, so node_l(i) can rebuild the record of item i
  // from its number alone.
  for (int i = 1; i <= count; ++i) {
    SELECTION& item = golden::add_selection(
        trigger, make_direct_label(EntryKind::DIRECT_LABEL, "XL" + std::to_string(i)), 4);
    set_value_int(item, i);
  }
  (void)test;
}

// The NODE_L record expected for item i of fill_items. It uses the real formatter, so a change in
// the record's layout shows up in the record tests and not here.
std::string node_l(int i) {
  return format_node_l("XL" + std::to_string(i), std::to_string(i), 4, -1, 0);
}

// One slot size with the step it sits in. The tail begins at the 60th item because the lines
// before it are the same in kind and would only lengthen the expected text.
struct SplitCase {
  int items;
  StepKind kind;
  int button_toggle;
  std::vector<std::string> tail;  // from the 60th item to the step's end
  std::string markers;            // the step row from column 54
};

class ItemSplit : public WriterTest, public ::testing::WithParamInterface<SplitCase> {};

// 60 items fit one instruction; the 61st opens a continuation (with TOGGLE
// only for a TOGGLE step, never for a toggle button) and needs a second
// marker.
TEST_P(ItemSplit, SixtyItemsMakeOneInstruction) {
  const SplitCase& c = GetParam();
  EXERCISE& step = step_at(3, c.kind);
  step.button_toggle = static_cast<std::int16_t>(c.button_toggle);
  fill_items(*this, slot(step, 0), c.items);
  std::string text = generate();
  // Starting the block at the record of item 60 puts the boundary between the two instructions in
  // view.
  EXPECT_EQ(block(text, node_l(60), "!VAD:STEPEND"), c.tail);
  // Row 3 is the step's own row; one "@" stands there for each instruction the step needs.
  EXPECT_EQ(text_rows(text)[3].substr(54), c.markers);
}

// The 60th item is the last, so it carries the closing slash itself and no continuation follows.
const std::vector<std::string> kSixty = {node_l(60), "       ITEM=(LABEL=XL60,VALUE=60)/",
                                         "!VAD:NODEND", "!VAD:STEPEND"};

// The record of item 61 comes before the "/!" that opens its instruction, because a NODE_L record
// stands directly after the previous item. Both instructions end in their own slash.
std::vector<std::string> sixty_one(bool toggle) {
  std::vector<std::string> lines = {
      node_l(60), "       ITEM=(LABEL=XL60,VALUE=60)/", node_l(61), "      /!",
      "        AREA=(STROW=CURR,ENDROW=CURR,STCOL=CURR,ENDCOL=CURR),"};
  // TOGGLE belongs between the area and the first item.
  if (toggle) lines.emplace_back("       TOGGLE,");
  lines.insert(lines.end(), {"       ITEM=(LABEL=XL61,VALUE=61)/", "!VAD:NODEND", "!VAD:STEPEND"});
  return lines;
}

// 60 and 61 are the two sides of the limit. The button case sets button_toggle to 1 and still
// expects no TOGGLE in the continuation.
INSTANTIATE_TEST_SUITE_P(
    Slots, ItemSplit,
    ::testing::Values(SplitCase{60, step_kind::kToggle, 0, kSixty, "@;"},
                      SplitCase{61, step_kind::kToggle, 0, sixty_one(true), "@@;"},
                      SplitCase{61, step_kind::kButton, 1, sixty_one(false), "@@;"},
                      SplitCase{61, step_kind::kSet, 0, sixty_one(false), "@@;"}));

TEST_F(StepBlock, TextValuesAreWrittenInPiecesOfFour) {
  // Ten characters make pieces at positions 1, 5 and 9. The first is written without a subscript,
  // and the last holds the two left over and closes the instruction.
  direct_item(slot(step_at(3), 0), "XZMSG", "ABCDEFGHIJ");
  EXPECT_EQ(block(generate(), "       ITEM=(LABEL=XZMSG,VALUE='ABCD'),", "!VAD:NODEND"),
            (std::vector<std::string>{"       ITEM=(LABEL=XZMSG,VALUE='ABCD'),",
                                      "       ITEM=(LABEL=XZMSG(5),VALUE='EFGH'),",
                                      "       ITEM=(LABEL=XZMSG(9),VALUE='IJ')/", "!VAD:NODEND"}));
}

TEST_F(StepBlock, NextSetIsTheLessonAPointAndTwoDigits) {
  request.lesson = 12;
  EXERCISE& step = step_at(3);
  // The set number is padded to two digits: 7 in lesson 12 becomes 12.07, which keeps it apart
  // from a set 70 written as 12.70.
  slot(step, 0).next_set = 7;
  slot(step, 1).next_set = 12;
  std::vector<std::string> lines = split_lines(generate());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "       ITEM=(LABEL=TLNST,VALUE=12.07),"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "       ITEM=(LABEL=TLNST,VALUE=12.12),"),
            lines.end());
}

// Six criteria on one slot: five are written while the slot has selections
// (message 60 once), all six without selections.
TEST_F(StepBlock, CriteriaLimitAppliesOnlyBesideSelections) {
  for (bool with_selections : {true, false}) {
    // Both passes use one fixture, so the second must start without the first one's step and
    // message.
    reset(InitSettings{});
    EXERCISE& step = step_at(3);
    TRIGGER& trigger = slot(step, 0);
    for (int i = 0; i < 6; ++i) {
      SELECTION& criterion = golden::add_criterion(
          trigger.criteria, make_direct_label(EntryKind::DIRECT_LABEL, "XC" + std::to_string(i)), 1,
          '=', 0);
      set_value_text(criterion, "ON");
    }
    if (with_selections) direct_item(trigger, "XZSET", "ON");
    std::vector<std::string> lines = split_lines(generate());
    auto criteria = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      // Finding the text at position 0 means the line starts with it.
      return line.rfind("       CRITERIA=", 0) == 0;
    });
    EXPECT_EQ(criteria, with_selections ? 5 : 6);
    EXPECT_EQ(ui().texts().size(), with_selections ? 1U : 0U);
  }
}

// A step block cut short by an error still ends with "!VAD:STEPEND", so
// that nothing after it is read into the step; the error flag keeps the
// backup.
TEST_F(StepBlock, CutBlockIsClosedAndFlagged) {
  // The node's name, the value stored in the item, whether the item goes into the criteria or the
  // selections, and the messages expected.
  struct Case {
    std::string node;
    int position;
    bool criterion;
    std::vector<std::string> boxes;
  };
  // Called for its effect on the catalogue: two of the cases below look F_PANEL up by name.
  CatalogEntry& frame = golden::named_entry(w().catalog, EntryKind::FRAME, "F_PANEL");
  (void)frame;
  // The first case shows no message at all, so the error flag is the one sign that its block was
  // cut.
  for (const Case& c : std::vector<Case>{
           {"F_PANEL", 0, false, {}},
           {"M_CAT",
            9,
            false,
            {"Error <91> : Requested node is greater then number of cat nodes "}},
           {"F_PANEL",
            0,
            true,
            {"Error <90> : Invalid node type[: Criterias must be valinp or predset type]"}}}) {
    // Messages, text boxes and steps of the previous case are dropped by hand, while the catalogue
    // with F_PANEL stays. A step left over would put its own "!VAD:STEPEND" first, and the search
    // below would stop there.
    ui().boxes.clear();
    page().context.boxes.reset();
    page().step_list.steps = nullptr;
    EXERCISE& step = step_at(3);
    TRIGGER& trigger = slot(step, 0);
    SELECTION& item = c.criterion ? golden::add_criterion(trigger.criteria, node(c.node), 0, '=', 0)
                                  : golden::add_selection(trigger, node(c.node), 0);
    set_value_int(item, c.position);
    // Placed after the failing item, so that its absence from the block proves that writing
    // stopped at the failure.
    direct_item(trigger, "XZAFTER", "ON");
    std::vector<std::string> lines = split_lines(generate());
    EXPECT_TRUE(result.generation_error);
    EXPECT_EQ(ui().texts(), c.boxes);
    auto end = std::find(lines.begin(), lines.end(), "!VAD:STEPEND");
    ASSERT_NE(end, lines.end());
    // Nothing may stand between the closed step and the lesson information that follows.
    EXPECT_EQ(*(end + 1), "!VAD:PROF_TEXT 0");
    // The search covers just the lines before the step's end; getting end back means the item was
    // not written.
    EXPECT_EQ(std::find(lines.begin(), end, "       ITEM=(LABEL=XZAFTER,VALUE='ON')/"), end);
  }
}

// User lines count up to the first generated line; an empty text area
// carries no line in the file and counts none.
TEST_F(StepBlock, UserLinesStopAtTheFirstGeneratedLine) {
  // Two typed lines stand before the generated "XZALT = 1", so the count after "$$" is 2 and not
  // 3.
  golden::add_step(page(), 2, 3, step_kind::kToggle, 1, {"TYPED", "ALSO", "XZALT = 1"}, 1);
  golden::add_step(page(), 2, 7, step_kind::kSet, 2, {""});
  std::vector<std::string> lines = split_lines(generate());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "!VAD:STEP 1, TOGGLE, 3, 2, 2, 14 $$2"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "!VAD:STEP 2, SET, 7, 2, 0, 5 $$0"), lines.end());
}

TEST_F(StepBlock, RenumberingFromABaseReachesEveryRecordAndTheModel) {
  EXERCISE& first = step_at(3);
  // The automatic sequence is there to produce an AUTO_SEQ record, which repeats the step's number
  // and must follow the renumbering too.
  SELECTION& gear = golden::add_criterion(first.auto_sequence, node("N_BOOL"), 3, '=', 0,
                                          list_kind::kAutoSequence);
  set_value_int(gear, 1);
  EXERCISE& second = step_at(5, step_kind::kSet, 2);
  // Numbering goes on from the base: the steps at rows 3 and 5 become 11 and 12.
  request.renumber_base = 10;
  std::vector<std::string> lines = split_lines(generate());
  for (const char* expected :
       {"!VAD:TEXT   5,  2,  3, 14,  0,  6,  3,  0,  1,  6,  9,  0,  1, 11,0,0,0,0,0$-100$  0$  0",
        "!VAD:AUTO_SEQ  11", "!VAD:STEP 11, TOGGLE, 3, 2, 0, 14 $$1",
        "!VAD:STEP 12, SET, 5, 2, 0, 14 $$1"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
  // The new numbers are stored in the steps as well, so the page agrees with the source just
  // written.
  EXPECT_EQ(first.number, 11);
  EXPECT_EQ(second.number, 12);
}

// A typed label in a criteria or automatic sequence list holds its value as
// the text typed, whatever type radio the item carries; the value must
// reach the CRIT record and the CRITERIA statement unchanged.
TEST_F(StepBlock, TypedLabelCriteriaWriteTheirTextForEveryType) {
  struct Case {
    std::uint8_t list;
    const char* value;
    char relation;
  };
  for (int type : {0, 1, 3, 4, 7}) {
    for (const Case& c :
         {Case{list_kind::kCriterion, "5", '>'}, Case{list_kind::kAutoSequence, "2.5", '<'},
          Case{list_kind::kCriterion, "-12", '#'}}) {
      // Fifteen combinations share the fixture. Without a reset, an earlier step's CRITERIA line
      // could satisfy the search for this one.
      reset(InitSettings{});
      EXERCISE& step = step_at(3);
      // A reference to the owning pointer lets add_criterion attach the item to either list, and
      // the step or slot remains its owner.
      std::unique_ptr<SELECTION>& chain =
          c.list == list_kind::kAutoSequence ? step.auto_sequence : slot(step, 0).criteria;
      SELECTION& item =
          golden::add_criterion(chain, make_direct_label(EntryKind::DIRECT_LABEL, "XDC"),
                                static_cast<std::uint8_t>(type), c.relation, 0, c.list);
      // Stored as text even where the type says integer or real; that mismatch is what the test is
      // about.
      set_value_text(item, c.value);
      std::string text = generate();
      std::string value = c.value;
      std::string shown_relation = c.relation == '#' ? "#" : std::string(1, c.relation);
      std::string statement = "       CRITERIA=(XDC" + shown_relation + value + "),";
      std::vector<std::string> lines = split_lines(text);
      EXPECT_NE(std::find(lines.begin(), lines.end(), statement), lines.end())
          << "type " << type << " value " << value << "\n"
          << text;
      auto record = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("!VAD:CRIT XDC,", 0) == 0;
      });
      ASSERT_NE(record, lines.end()) << text;
      // 14 is the length of "!VAD:CRIT XDC," and 4 that of the relation with ",1,". The record
      // gives type 1 whatever the item's type, and the fields after the value are left out of the
      // comparison.
      EXPECT_EQ(record->substr(0, 14 + 4 + value.size()),
                "!VAD:CRIT XDC," + shown_relation + ",1," + value)
          << "type " << type;
      EXPECT_TRUE(ui().texts().empty());
    }
  }
}

}  // namespace
}  // namespace lp::test

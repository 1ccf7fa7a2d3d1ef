/*
 * Checks the two dialogs that make a list item from a label: the CDB label form and the variable
 * malfunction form. Each test opens a form, fills its fields as a user would, confirms it into a
 * SELECTION and looks at the item or at the message boxes. Opening a form again from the confirmed
 * item shows that the values survive the way there and back. The settings flags are set before a
 * form is opened, because opening decides which controls it shows.
 */
#include <gtest/gtest.h>

#include "flows/cdb_label_form.h"
#include "step_edit_fixture.h"

namespace lp::test {
namespace {

using CdbLabel = StepEditTest;

TEST_F(CdbLabel, OpeningModesDecideTheControlsAndCaption) {
  // With this flag on, "not equal" is offered wherever relations are, so both can be compared with
  // the same field of the case.
  w().settings.flags.CRIT_NOTEQUAL = true;
  struct Case {
    std::uint8_t list;
    std::string caption;
    bool relations;
    bool types;
  };
  for (const Case& c : {Case{list_kind::kSelection, "Selection CDB Label", false, true},
                        Case{list_kind::kCriterion, "Criterion CDB Label", true, false},
                        Case{list_kind::kAutoSequence, "Auto Sequence CDB Label", true, false}}) {
    // A null item opens the form for a new entry, which gives the insert action and the defaults
    // checked below.
    CdbLabelForm form = open_cdb_label_form(w(), c.list, nullptr);
    EXPECT_EQ(form.caption, c.caption);
    EXPECT_EQ(form.show_relations, c.relations);
    EXPECT_EQ(form.show_not_equal, c.relations);
    EXPECT_EQ(form.show_types, c.types);
    EXPECT_FALSE(form.show_delay);
    EXPECT_FALSE(form.show_relative);
    EXPECT_EQ(form.action, action::kInsert);
    EXPECT_EQ(form.data_type, 0);
    EXPECT_EQ(form.relation, '=');
  }
  // The flag is read at each opening: the same world now gives a form without "not equal".
  w().settings.flags.CRIT_NOTEQUAL = false;
  EXPECT_FALSE(open_cdb_label_form(w(), list_kind::kCriterion, nullptr).show_not_equal);
}

// The typed-label rules of a selection, each refusal shown with the dialog
// left open; what is accepted is stored by its type.
TEST_F(CdbLabel, SelectionValuesFollowTheTypedLabelRules) {
  // `shown` is not the typed text but what the form displays when it is opened again from the
  // stored item, so -2.5 comes back as -2.500 and 12.5 as 12.
  struct Case {
    std::uint8_t type;
    std::string value;
    std::string box;  // empty: accepted
    std::string shown;
  };
  for (const Case& c : {Case{0, "5", "Error <0> : [datatype not defined]", ""},
                        Case{3, "yes", "Error <0> : [Wrong value input for Boolean]", ""},
                        Case{3, "on", "", "ON"}, Case{4, "12.5", "", "12"},
                        Case{7, "1e3", "Error <0> : [The value and datatype is mismatch]", ""},
                        Case{7, "-2.5", "", "-2.500"}, Case{1, "Open Door", "", "Open Door"}}) {
    // The boxes collect over the whole test, so each row starts with none.
    ui.boxes.clear();
    CdbLabelForm form = open_cdb_label_form(w(), list_kind::kSelection, nullptr);
    form.label = "xzlamp";
    form.value = c.value;
    choose_cdb_type(form, c.type);
    SELECTION item;
    bool accepted = confirm_cdb_label(w(), form, item);
    if (!c.box.empty()) {
      EXPECT_FALSE(accepted) << c.value;
      EXPECT_EQ(ui.texts(), std::vector<std::string>{c.box});
      // A refused row has stored nothing to look at.
      continue;
    }
    ASSERT_TRUE(accepted) << c.value;
    // The label was typed in small letters and is kept in capitals.
    EXPECT_EQ(entry_name(*item.entry), "XZLAMP");
    EXPECT_EQ(item.entry->kind, EntryKind::DIRECT_LABEL);
    EXPECT_EQ(item.data_type, c.type);
    EXPECT_EQ(open_cdb_label_form(w(), list_kind::kSelection, &item).value, c.shown);
  }
}

TEST_F(CdbLabel, EmptyFieldsAreRefused) {
  // One box appears even when both fields are empty.
  for (auto [label, value] :
       std::vector<std::pair<std::string, std::string>>{{"", "1"}, {"XA", ""}, {"", ""}}) {
    ui.boxes.clear();
    CdbLabelForm form = open_cdb_label_form(w(), list_kind::kCriterion, nullptr);
    form.label = label;
    form.value = value;
    SELECTION item;
    EXPECT_FALSE(confirm_cdb_label(w(), form, item));
    EXPECT_EQ(ui.texts(),
              std::vector<std::string>{"Error <81> : Field empty, value must be entered     "});
    EXPECT_EQ(item.entry, nullptr);
  }
}

// OFF is a default for an empty value; choosing the type again must not overwrite an ON already
// there.
TEST_F(CdbLabel, BooleanPutsOffIntoAnEmptyValue) {
  CdbLabelForm form = open_cdb_label_form(w(), list_kind::kSelection, nullptr);
  choose_cdb_type(form, 3);
  EXPECT_EQ(form.value, "OFF");
  form.value = "ON";
  choose_cdb_type(form, 3);
  EXPECT_EQ(form.value, "ON");
}

// A criterion keeps the value text as typed and the relation chosen; the
// caption shows the relation as typed.
TEST_F(CdbLabel, CriteriaKeepTheTextAndTheRelation) {
  w().settings.flags.ALLOW_RELATIVE = true;
  CdbLabelForm form = open_cdb_label_form(w(), list_kind::kAutoSequence, nullptr);
  EXPECT_TRUE(form.show_relative);
  form.label = "ABC";
  form.value = "5";
  // '#' is the stored sign for "not equal"; the caption writes it as !=.
  choose_cdb_relation(form, '#');
  EXPECT_EQ(form.caption, "ABC != 5");
  choose_cdb_relation(form, '<');
  EXPECT_EQ(form.caption, "ABC < 5");
  form.relative = true;
  // A criterion's value is not checked against a type: 2.5x, which is no number, is accepted and
  // comes back unchanged.
  form.value = "2.5x";
  SELECTION item;
  ASSERT_TRUE(confirm_cdb_label(w(), form, item));
  EXPECT_EQ(value_text(item), "2.5x");
  EXPECT_EQ(item.relation, '<');
  EXPECT_EQ(item.relative, 1);
  EXPECT_EQ(item.data_type, 0);
  EXPECT_EQ(item.list_kind, list_kind::kAutoSequence);
  CdbLabelForm again = open_cdb_label_form(w(), list_kind::kAutoSequence, &item);
  EXPECT_EQ(again.action, action::kModify);
  EXPECT_EQ(again.label, "ABC");
  EXPECT_EQ(again.value, "2.5x");
  EXPECT_EQ(again.relation, '<');
  EXPECT_TRUE(again.relative);
}

// An empty delay and a 0 both store -1, so neither can be told from the other afterwards. Longer
// input is cut to five digits: 123456 gives 12345.
TEST_F(CdbLabel, DelayIsReadWithUserDelaySet) {
  w().settings.flags.USER_DELAYSET = true;
  for (auto [typed, delay] : std::vector<std::pair<std::string, int>>{
           {"", -1}, {"0", -1}, {"12", 12}, {"123456", 12345}}) {
    CdbLabelForm form = open_cdb_label_form(w(), list_kind::kSelection, nullptr);
    EXPECT_TRUE(form.show_delay);
    form.label = "XA";
    form.value = "1";
    form.delay = typed;
    choose_cdb_type(form, 4);
    SELECTION item;
    ASSERT_TRUE(confirm_cdb_label(w(), form, item));
    EXPECT_EQ(item.delay, delay) << typed;
  }
}

// The rows accept -100 and 100 for the first and third number, and 0 and 9 for the second and
// fourth. 65636 must be refused although its low 16 bits hold 100, so the range has to be checked
// before the number is narrowed.
TEST_F(CdbLabel, VarMalfNumbersAreChecked) {
  struct Case {
    std::array<std::string, 4> numbers;
    bool accepted;
  };
  for (const Case& c :
       {Case{{"50", "3", "-20", "2"}, true}, Case{{"-100", "0", "100", "9"}, true},
        Case{{"0", "10", "0", "0"}, false}, Case{{"-101", "0", "0", "0"}, false},
        Case{{"0", "0", "0", "-1"}, false}, Case{{"65636", "0", "0", "0"}, false}}) {
    ui.boxes.clear();
    VarMalfForm form = open_varmalf_form(nullptr);
    EXPECT_EQ(form.caption, "Var Malf CDB Label");
    form.label = "xmvib";
    form.numbers = c.numbers;
    SELECTION item;
    bool accepted = confirm_varmalf(w(), form, item);
    EXPECT_EQ(accepted, c.accepted) << c.numbers[0];
    if (!c.accepted) {
      EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <52> : Input value out of range"});
      continue;
    }
    ASSERT_NE(item.entry, nullptr);
    EXPECT_EQ(item.entry->kind, EntryKind::VARMALF_LABEL);
    EXPECT_EQ(entry_name(*item.entry), "XMVIB");
    EXPECT_EQ(item.data_type, 4);
    // All four numbers must come back as the same texts, signs included.
    EXPECT_EQ(open_varmalf_form(&item).numbers, c.numbers);
  }
  // A form left empty is refused as well, and the item stays without an entry.
  VarMalfForm empty = open_varmalf_form(nullptr);
  SELECTION item;
  EXPECT_FALSE(confirm_varmalf(w(), empty, item));
  EXPECT_EQ(item.entry, nullptr);
}

}  // namespace
}  // namespace lp::test

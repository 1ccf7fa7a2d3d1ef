/*
 * Checks the two functions that pick the value dialog for an entry, one for selections and one for
 * criteria. The choice follows the entry's kind, and for some kinds also its data type or whether
 * it belongs to a menu. Typed labels are checked apart from catalogue entries because they are
 * built without a catalogue.
 */
#include <gtest/gtest.h>

#include "flows/value_dialog_choice.h"
#include "frdb/cdb_catalog.h"
#include "page/direct_label.h"

namespace lp::test {
namespace {

// One entry and the dialog expected for each use. The type is applied only to value inputs, and
// the menu flag only to sets and computations; other kinds ignore both.
struct ChoiceCase {
  const char* what;
  EntryKind kind;
  DataType type;
  bool in_menu;
  ValueDialog selection;
  ValueDialog criterion;
};

// Both tables, row by row: the dialog of a selection and of a criterion on
// each kind of entry.
TEST(ValueDialogChoice, EachEntryKindOpensItsDialog) {
  CdbCatalog catalog;
  CatalogEntry& menu = catalog.new_entry(EntryKind::MENU);
  const ChoiceCase cases[] = {
      {"boolean input", EntryKind::VALINP, DataType::BOOLEAN, false, ValueDialog::BOOLINPUT,
       ValueDialog::CRITEPN},
      {"integer input", EntryKind::VALINP, DataType::INTEGER, false, ValueDialog::VALINPUT,
       ValueDialog::CRITEPN},
      {"text input", EntryKind::VALINP, DataType::ALPHANUMERIC, false, ValueDialog::VALINPUT,
       ValueDialog::CRITEPN},
      {"set in a menu", EntryKind::PREDSET, DataType::UNDEFINED, true, ValueDialog::CATINPUT,
       ValueDialog::CRITCAT},
      {"set alone", EntryKind::PREDSET, DataType::UNDEFINED, false, ValueDialog::PREDINPUT,
       ValueDialog::CRITPRED},
      {"menu", EntryKind::MENU, DataType::UNDEFINED, false, ValueDialog::CATINPUT,
       ValueDialog::CRITCAT},
      {"computation in a menu", EntryKind::COMPUTATION, DataType::UNDEFINED, true,
       ValueDialog::CATINPUT, ValueDialog::COMPINPUT},
      {"computation alone", EntryKind::COMPUTATION, DataType::UNDEFINED, false,
       ValueDialog::COMPINPUT, ValueDialog::COMPINPUT},
      {"frame", EntryKind::FRAME, DataType::UNDEFINED, false, ValueDialog::INPUTPN,
       ValueDialog::CRITEPN},
  };
  for (const ChoiceCase& c : cases) {
    CatalogEntry& entry = catalog.new_entry(c.kind);
    // A body lookup gives null when the entry is of another kind, so each of these steps touches
    // only the rows it fits. The parent menu is what separates a set in a menu, CATINPUT, from a
    // set alone, PREDINPUT.
    if (ValinpBody* body = body_of<ValinpBody>(entry)) body->data_type = c.type;
    if (PredsetBody* body = body_of<PredsetBody>(entry); body && c.in_menu) {
      body->parent_menu = &menu;
    }
    if (ComputationBody* body = body_of<ComputationBody>(entry); body && c.in_menu) {
      body->parent_menu = &menu;
    }
    EXPECT_EQ(selection_dialog_for(entry), c.selection) << c.what;
    EXPECT_EQ(criterion_dialog_for(entry), c.criterion) << c.what;
  }
}

// A direct label opens CDB both as a selection and as a criterion. The names are checked as exact
// text.
TEST(ValueDialogChoice, TypedLabelsOpenTheCdbLabelDialogs) {
  EntryRef direct = make_direct_label(EntryKind::DIRECT_LABEL, "xzlamp");
  EntryRef malf = make_direct_label(EntryKind::VARMALF_LABEL, "xmvib");
  EXPECT_EQ(selection_dialog_for(*direct), ValueDialog::CDB);
  EXPECT_EQ(criterion_dialog_for(*direct), ValueDialog::CDB);
  EXPECT_EQ(selection_dialog_for(*malf), ValueDialog::VARMALF);
  EXPECT_EQ(value_dialog_name(ValueDialog::CRITEPN), "CRITEPN");
  EXPECT_EQ(value_dialog_name(ValueDialog::VARMALF), "VARMALF");
  EXPECT_EQ(value_dialog_name(ValueDialog::INPUTPN), "INPUTPN");
}

}  // namespace
}  // namespace lp::test

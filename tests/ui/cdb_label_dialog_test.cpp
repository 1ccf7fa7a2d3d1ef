/*
 * Drives the label, VarMalf and value dialogs with simulated keys and clicks and checks what they
 * show, refuse and hand back. The fixture makes a step first; a test then builds a dialog on the
 * shared workspace `ws`, shows it and finds its controls by object name. Refusals arrive as texts
 * collected in `ui`, which pile up through a test, so the checks look at the whole list, at its
 * last entry, or at a list cleared beforehand. An accepted value is read from the dialog's item
 * after Return has closed it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "flows/value_dialog_choice.h"
#include "step_dialog_fixture.h"
#include "ui/cdb/cdb_label_dialog.h"
#include "ui/cdb/cdb_label_varmalf_dialog.h"
#include "ui/cdb/value_dialog.h"

namespace lp::ui {
namespace {

using Texts = std::vector<std::string>;

class LabelDialogs : public StepDialogTest {
 protected:
  // Runs before the body of each test, so the dialogs open on a workspace that already has a step.
  void SetUp() override { createStep(); }
};

// One dialog goes through two refusals and then an acceptance: an empty label, a word that is no
// Boolean, and a valid value. The label typed after the first refusal is still there for the last
// attempt.
TEST_F(LabelDialogs, CdbSelectionRefusalsKeepTheDialogOpen) {
  CdbLabelDialog dialog(*ws, list_kind::kSelection, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "CDB");
  EXPECT_EQ(dialog.windowTitle(), "Selection CDB Label");
  EXPECT_FALSE(child<QRadioButton>(&dialog, "radio2010")->isVisible());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ui.texts(), (Texts{"Error <81> : Field empty, value must be entered     "}));
  QTest::keyClicks(child<QLineEdit>(&dialog, "edit1008"), "xzlamp");
  child<QRadioButton>(&dialog, "radio1010")->click();
  EXPECT_EQ(child<QLineEdit>(&dialog, "edit1009")->text(), "OFF");
  // setText replaces the OFF that the radio button put there; typed keys could be added to it
  // instead.
  child<QLineEdit>(&dialog, "edit1009")->setText("yes");
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ui.texts().back(), "Error <0> : [Wrong value input for Boolean]");
  child<QLineEdit>(&dialog, "edit1009")->setText("on");
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The value is normalised on the way in: `on` in the field comes back as `ON`.
  EXPECT_EQ(value_text(dialog.item()), "ON");
  EXPECT_EQ(dialog.item().data_type, 3);
}

// The caption starts as a plain title and turns into the condition once the relation button is
// pressed. button1021 moves the choice from radio2012 to radio2013, and the relation that the
// caption writes as != is kept in the item as the single character '#'.
TEST_F(LabelDialogs, CdbCriterionCaptionFollowsTheRelation) {
  ws->settings.flags.CRIT_NOTEQUAL = true;
  CdbLabelDialog dialog(*ws, list_kind::kCriterion, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Criterion CDB Label");
  EXPECT_TRUE(child<QRadioButton>(&dialog, "radio2012")->isChecked());
  EXPECT_FALSE(child<QRadioButton>(&dialog, "radio1010")->isVisible());
  QTest::keyClicks(child<QLineEdit>(&dialog, "edit1008"), "ABC");
  QTest::keyClicks(child<QLineEdit>(&dialog, "edit1009"), "5");
  child<QPushButton>(&dialog, "button1021")->click();
  EXPECT_EQ(dialog.windowTitle(), "ABC != 5");
  EXPECT_TRUE(child<QRadioButton>(&dialog, "radio2013")->isChecked());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.item().relation, '#');
  EXPECT_EQ(value_text(dialog.item()), "5");
}

// With 10 in edit231 Return is refused and the dialog stays. With 0 there and -100 in edit1045 it
// is accepted, and -100 comes back as the first malf value, so a negative number is valid in that
// field.
TEST_F(LabelDialogs, VarMalfChecksItsRanges) {
  VarMalfDialog dialog(*ws, nullptr);
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "VARMALF");
  EXPECT_EQ(dialog.windowTitle(), "Var Malf CDB Label");
  EXPECT_FALSE(child<QLabel>(&dialog, "label1016")->isVisible());
  EXPECT_EQ(child<QLineEdit>(&dialog, "edit1045")->text(), "0");
  QTest::keyClicks(child<QLineEdit>(&dialog, "edit718"), "xmvib");
  child<QLineEdit>(&dialog, "edit231")->setText("10");
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ui.texts(), (Texts{"Error <52> : Input value out of range"}));
  child<QLineEdit>(&dialog, "edit231")->setText("0");
  child<QLineEdit>(&dialog, "edit1045")->setText("-100");
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(malf_values(dialog.item())[0], -100);
}

// Cancelling ends with Rejected and brings up no box, although no label has been entered.
TEST_F(LabelDialogs, EscapeCancelsWithoutChange) {
  VarMalfDialog dialog(*ws, nullptr);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(ui.texts().empty());
}

// Each template carries its own controls.
TEST_F(LabelDialogs, ValueDialogTemplatesShowTheirControls) {
  // One row per template: the node to open it on, the list the node is made for, and the controls
  // expected visible or hidden. The qualified lp::ValueDialog is the template value, while plain
  // ValueDialog inside lp::ui is the widget.
  struct Case {
    lp::ValueDialog dialog;
    const char* node;
    std::uint8_t list;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
  };
  const std::vector<Case> cases = {
      {lp::ValueDialog::VALINPUT,
       "N_INT",
       list_kind::kSelection,
       {"edit1009", "slider1010", "label1016"},
       {"label1008", "list1015", "button1013", "radio2010"}},
      {lp::ValueDialog::BOOLINPUT,
       "N_BOOL",
       list_kind::kSelection,
       {"edit1009", "button1013", "button1014"},
       {"slider1010", "list1015"}},
      {lp::ValueDialog::CATINPUT, "P_TWO", list_kind::kSelection, {"list1015"}, {"edit1009"}},
      {lp::ValueDialog::COMPINPUT,
       "C_FUEL",
       list_kind::kSelection,
       {"label1008", "label_note"},
       {"edit1009", "edit1131"}},
      {lp::ValueDialog::CRITEPN,
       "N_REAL",
       list_kind::kCriterion,
       {"label1008", "edit1009", "slider1010", "radio2010", "radio2012"},
       {"radio2013", "check1102", "list1015"}},
      {lp::ValueDialog::CRITCAT, "M_ENG", list_kind::kCriterion, {"list1015"}, {"edit1009"}},
  };
  for (const Case& c : cases) {
    ValueDialog dialog(*ws, c.dialog, node(c.node, c.list));
    // Needed before the checks: Qt reports a child as not visible until its window is shown, so
    // the `hidden` checks would otherwise pass for any control.
    dialog.show();
    EXPECT_EQ(dialog.objectName().toStdString(), value_dialog_name(c.dialog));
    for (const char* name : c.shown) {
      EXPECT_TRUE(child<QWidget>(&dialog, name)->isVisible()) << c.node << " " << name;
    }
    for (const char* name : c.hidden) {
      EXPECT_FALSE(child<QWidget>(&dialog, name)->isVisible()) << c.node << " " << name;
    }
  }
}

// The slider counts in steps of 0.5 for this node. Right moves it from 50 to 51, which gives
// 25.500; Page Up adds 20, and 71 gives 35.500; Home goes to 0.
TEST_F(LabelDialogs, SliderStepsByOneAndTwenty) {
  ValueDialog dialog(*ws, lp::ValueDialog::VALINPUT, node("N_REAL", list_kind::kSelection));
  dialog.show();
  auto* slider = child<QSlider>(&dialog, "slider1010");
  EXPECT_EQ(slider->value(), 50);
  slider->setFocus();
  QTest::keyClick(slider, Qt::Key_Right);
  EXPECT_EQ(child<QLineEdit>(&dialog, "edit1009")->text(), "25.500");
  QTest::keyClick(slider, Qt::Key_PageUp);
  EXPECT_EQ(slider->value(), 71);
  EXPECT_EQ(child<QLineEdit>(&dialog, "edit1009")->text(), "35.500");
  QTest::keyClick(slider, Qt::Key_Home);
  EXPECT_EQ(child<QLineEdit>(&dialog, "edit1009")->text(), "0.000");
}

// A refusal closes a selection value dialog without change and keeps a
// criteria value dialog open.
TEST_F(LabelDialogs, ValueRefusalsCloseOrStayByFamily) {
  for (std::uint8_t list : {list_kind::kSelection, list_kind::kCriterion}) {
    // Drops the box of the previous round, so that the exact list below holds this round's refusal
    // alone.
    ui.boxes.clear();
    ValueDialog dialog(*ws, lp::ValueDialog::CRITEPN, node("N_INT", list));
    dialog.show();
    child<QLineEdit>(&dialog, "edit1009")->setText("11");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(ui.texts(), (Texts{"Error <52> : Input value out of range"}));
    EXPECT_EQ(dialog.isVisible(), list == list_kind::kCriterion);
    // Holds in both rounds: the selection dialog has closed unaccepted, and the criteria dialog,
    // still open, has the result a QDialog starts with, which equals Rejected.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
}

TEST_F(LabelDialogs, MenuItemsDecideTheDelay) {
  ws->settings.flags.USER_DELAYSET = true;
  ValueDialog dialog(*ws, lp::ValueDialog::CATINPUT, node("M_ENG", list_kind::kSelection));
  dialog.show();
  auto* items = child<QListWidget>(&dialog, "list1015");
  ASSERT_EQ(items->count(), 2);
  // Row 1 comes first so that going to row 0 is a real change of the current item. Row 0 opens the
  // delay field with 7 and puts its own text in edit1009.
  items->setCurrentRow(1);
  EXPECT_FALSE(child<QLineEdit>(&dialog, "edit1131")->isEnabled());
  items->setCurrentRow(0);
  EXPECT_TRUE(child<QLineEdit>(&dialog, "edit1131")->isEnabled());
  EXPECT_EQ(child<QLineEdit>(&dialog, "edit1131")->text(), "7");
  EXPECT_EQ(child<QLineEdit>(&dialog, "edit1009")->text(), "Engine one on");
}

}  // namespace
}  // namespace lp::ui

/*
 * Drives the step edit dialog with keys and clicks on controls found by object name, over a
 * workspace with the fixture's frame database. Each test starts with a step already created and
 * opened for editing, and the dialog works on that step. Results are read in three places: the
 * dialog's lists and fields, the messages kept by the recording port, and the step in the
 * workspace. A modal dialog that a command opens is answered by a callback queued beforehand with
 * onModal.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "page/text_grid.h"
#include "shell/command_numbers.h"
#include "shell/editor_flags.h"
#include "step_dialog_fixture.h"
#include "ui/cdb/step_edit_dialog.h"
#include "ui/cdb/step_edit_entry.h"
#include "ui/cdb/step_edit_panel_opener.h"

namespace lp::ui {
namespace {

using Texts = std::vector<std::string>;

// The blank last row is included, so a list without items compares equal to one empty string.
QStringList rows(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

class DetailDialog : public StepDialogTest {
 protected:
  // The base constructor has made the workspace by now. The step has to exist before a test opens
  // the dialog on it.
  void SetUp() override { createStep(); }

  std::unique_ptr<StepEditDialog> open() {
    auto dialog = std::make_unique<StepEditDialog>(*ws, context);
    dialog->show();
    return dialog;
  }

  // The CDB dialog of `command` filled in and confirmed.
  void typedLabel(StepEditDialog& dialog, int command, const char* label, const char* value,
                  const char* radio) {
    // Must be queued before the command below: command() does not return until the modal dialog
    // closes, and the callback runs inside that dialog's event loop. The lambda copies the
    // pointers, as it runs after this statement is over.
    onModal([=](QWidget* cdb) {
      EXPECT_EQ(cdb->objectName(), "CDB");
      QTest::keyClicks(child<QLineEdit>(cdb, "edit1008"), label);
      QTest::keyClicks(child<QLineEdit>(cdb, "edit1009"), value);
      // A null radio leaves the dialog's own choice standing.
      if (radio) child<QRadioButton>(cdb, radio)->click();
      QTest::keyClick(cdb, Qt::Key_Return);
    });
    dialog.command(command);
  }

  // Kept in the fixture so that it outlives the dialogs the tests open.
  StepEditContext context;
};

TEST_F(DetailDialog, OpensOnATextStepWithItsControls) {
  auto dialog = open();
  EXPECT_EQ(dialog->objectName(), "DETAIL");
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), "Step Edit");
  EXPECT_FALSE(child<QPushButton>(dialog.get(), "button1107")->isVisible());
  EXPECT_TRUE(child<QPushButton>(dialog.get(), "button1031")->isVisible());
  EXPECT_EQ(child<QLabel>(dialog.get(), "label1030")->text(), "1");
  EXPECT_EQ(rows(child<QListWidget>(dialog.get(), "list1003")), QStringList{""});
  EXPECT_EQ(rows(child<QListWidget>(dialog.get(), "list1004")), QStringList{""});
  EXPECT_TRUE(child<QRadioButton>(dialog.get(), "radio1021")->isChecked());
  // The frame database has no InitFrame: the panel frame menu stays empty.
  EXPECT_EQ(ui.texts(),
            (Texts{"Error <0> : [Init Frame is missing]", "There will be no parameter selection"}));
}

TEST_F(DetailDialog, ReservedCharactersAreNotTyped) {
  auto dialog = open();
  auto* text = child<QPlainTextEdit>(dialog.get(), "edit1108");
  // '@', ';' and '!' are dropped and '/' is kept, so nine keys leave six characters.
  QTest::keyClicks(text, "A@B;C!D/E");
  EXPECT_EQ(text->toPlainText(), "ABCD/E");
}

// In typeover mode a typed character replaces the next one, except at a
// line end; "." is inserted.
TEST_F(DetailDialog, TypeoverReplacesTheNextCharacter) {
  ws->state.flags |= editor_flag::kTypeover;
  auto dialog = open();
  auto* text = child<QPlainTextEdit>(dialog.get(), "edit1108");
  text->setPlainText(QStringLiteral("ABC"));
  text->moveCursor(QTextCursor::Start);
  // X takes the place of A and Y that of B. The dot then goes in before C, which stays.
  QTest::keyClicks(text, "XY.");
  EXPECT_EQ(text->toPlainText(), "XY.C");
  text->moveCursor(QTextCursor::End);
  // At the end there is no next character to replace, so D and E are added.
  QTest::keyClicks(text, "DE");
  EXPECT_EQ(text->toPlainText(), "XY.CDE");
}

TEST_F(DetailDialog, TypedLabelsFillTheListsAndCloseLaysOutTheStep) {
  auto dialog = open();
  typedLabel(*dialog, command::kSelection, "xzlamp", "on", "radio1010");
  typedLabel(*dialog, command::kCriterion, "xzdoor", "OPEN", nullptr);
  // The label and value were typed in small letters and come out in capitals. The blank row stays
  // last after an item is added.
  EXPECT_EQ(rows(child<QListWidget>(dialog.get(), "list1003")), (QStringList{"XZLAMP  ON", ""}));
  // No radio button was clicked for this one, and the relation comes out as "=".
  EXPECT_EQ(rows(child<QListWidget>(dialog.get(), "list1004")),
            (QStringList{"XZDOOR =  OPEN", ""}));
  child<QRadioButton>(dialog.get(), "radio1022")->click();
  QTest::keyClicks(child<QPlainTextEdit>(dialog.get(), "edit1108"), "OPEN THE DOOR");
  bool closed = false;
  QObject::connect(dialog.get(), &StepEditDialog::closed, [&] { closed = true; });
  child<QPushButton>(dialog.get(), "button1006")->click();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(dialog->isVisible());
  // Read from the workspace after the dialog has closed, so the checks below see what the dialog
  // left in the step and not its own fields.
  const EXERCISE& step = *ws->page().step_list.steps;
  // The value 2 comes from the click on radio1022 above.
  EXPECT_EQ(step.slots[0]->criteria->connective, 2);
  EXPECT_EQ(area_texts(*step.box->right), (Texts{"OPEN THE DOOR"}));
  EXPECT_EQ(ws->state.PageChanged, 1);
}

TEST_F(DetailDialog, SpaceTogglesShowOnPageAndTheAutoText) {
  auto dialog = open();
  typedLabel(*dialog, command::kSelection, "xzlamp", "on", "radio1010");
  auto* list = child<QListWidget>(dialog.get(), "list1003");
  list->setFocus();
  // Space acts on the current row, so a row is chosen first; the last row is blank.
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Space);
  // The field shows the item with one blank between label and value, where the list row has two.
  // The second Space takes the text out again.
  EXPECT_EQ(child<QPlainTextEdit>(dialog.get(), "edit1012")->toPlainText(), "XZLAMP ON");
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(child<QPlainTextEdit>(dialog.get(), "edit1012")->toPlainText(), "");
}

TEST_F(DetailDialog, EditCommandsWithoutAHighlightAreRefused) {
  auto dialog = open();
  // Drops the messages shown on opening, so that the last box in each pass comes from the command
  // just given.
  ui.boxes.clear();
  for (auto [command, box] : std::vector<std::pair<int, std::string>>{
           {command::kDelete, "Error <72> : Select a selection/criterion to delete"},
           {command::kCut, "Error <73> : Select a selection/criterion to cut"},
           {command::kCopy, "Error <38> : Select an item to copy"}}) {
    dialog->command(command);
    EXPECT_EQ(ui.texts().back(), box);
  }
  EXPECT_FALSE(dialog->editMenu().item_commands);
}

TEST_F(DetailDialog, SetsMoveWithNextAndPrevious) {
  auto dialog = open();
  typedLabel(*dialog, command::kSelection, "xa", "1", "radio1013");
  child<QPushButton>(dialog.get(), "button1033")->click();
  EXPECT_EQ(child<QLabel>(dialog.get(), "label1030")->text(), "2");
  // The second set starts with only the blank row; the item stays with the first set and is back
  // once button1034 returns to it.
  EXPECT_EQ(rows(child<QListWidget>(dialog.get(), "list1003")), QStringList{""});
  child<QPushButton>(dialog.get(), "button1034")->click();
  EXPECT_EQ(child<QLabel>(dialog.get(), "label1030")->text(), "1");
  EXPECT_EQ(rows(child<QListWidget>(dialog.get(), "list1003")), (QStringList{"XA  1", ""}));
}

TEST_F(DetailDialog, ModifyOpensTheValueDialogOfTheItem) {
  // Put into the step directly, before the dialog opens, so that the test depends on the value
  // dialog alone and not on the label dialog.
  SELECTION item;
  item.entry = catalog_ref(find_frdb_entry(ws->catalog, "N_INT"));
  item.list_kind = list_kind::kCriterion;
  item.data_type = 4;
  item.relation = '=';
  set_value_int(item, 3);
  ASSERT_EQ(dispatch(*ws, action::kInsert, object_kind::kCriteria, 99, &item), kOk);
  auto dialog = open();
  child<QListWidget>(dialog.get(), "list1004")->setCurrentRow(0);
  onModal([](QWidget* value) {
    EXPECT_EQ(value->objectName(), "CRITEPN");
    auto* field = child<QLineEdit>(value, "edit1009");
    // Selected so that the 7 replaces what is there. Typed next to the old 3 it would give 37 or
    // 73, both above the entry's maximum of 10.
    field->selectAll();
    QTest::keyClicks(field, "7");
    child<QPushButton>(value, "button1019")->click();
    QTest::keyClick(value, Qt::Key_Return);
  });
  dialog->command(command::kOpen);
  // The item went in as "=" and 3. The click on button1019 changed the relation, and the typed
  // text changed the value.
  EXPECT_EQ(rows(child<QListWidget>(dialog.get(), "list1004")).front(), "N_INT > 7");
}

// The page editors' entry: only on a step opened for editing; the dialog
// goes when it closes.
TEST_F(DetailDialog, EntryOpensOnTheEditStepOnly) {
  QWidget owner;
  // SetUp has left a step open for editing, so it is taken away to reach the refusal.
  ws->page().step_list.edit_step = nullptr;
  EXPECT_EQ(showStepEditDialog(*ws, context, &owner), nullptr);
  // The refusal is the only message. The ones about the missing Init Frame, which come when the
  // dialog opens, are absent.
  EXPECT_EQ(ui.texts(), (Texts{"Error <41> : Select an item to modify"}));
  ASSERT_EQ(dispatch(*ws, action::kModify, object_kind::kExercise, 0, &report), kOk);
  // A QPointer turns null when its object is deleted, which the last check relies on.
  QPointer<StepEditDialog> dialog = showStepEditDialog(*ws, context, &owner);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->parent(), &owner);
  QTest::keyClick(dialog.data(), Qt::Key_Escape);
  // The dialog is deleted through a deferred event. No event loop runs here to deliver it, so it
  // is sent by hand; without this the pointer would still be set.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

}  // namespace
}  // namespace lp::ui

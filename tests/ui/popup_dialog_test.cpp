/*
 * Checks the popup dialog and the delete dialog against a real popup registry holding one popup in
 * use and one unused. The fixture registers both and records a page reference to the first; the
 * tests then work the widgets and look at the recorded choices, the registry count and the lesson
 * page. An apply callback that returns false keeps the dialog open, and without an apply callback
 * the same class opens as a view that only lists and deletes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QCheckBox>
#include "flows/page_edit_commands.h"
#include "lpdb/popup_registry.h"
#include "named_child.h"
#include "page/step_records.h"
#include "test_workspace.h"
#include "ui/page/delete_popup_dialog.h"
#include "ui/page/popup_dialog.h"

namespace lp::ui {
namespace {

std::vector<std::string> rows(QListWidget* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
  return out;
}

// Two registered popups 30 cells wide: "Shown" on page 5 of lesson 1 and
// the unused "Spare".
class PopupDialogTest : public testing::Test {
 protected:
  WorkspaceDir dir{"POPUP_ATTRIB WIDTH = 30, HEIGHT = 8;\r\n"};
  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws = open_workspace(dir, ui, locker);
  std::vector<PopupChoice> applied;
  int confirmations = 0;

  void SetUp() override {
    ASSERT_TRUE(ws);
    // Registration order sets the numbers and rows the tests rely on: "Shown" becomes 1000 in row
    // 0 and "Spare" 1001 in row 1.
    for (const char* title : {"Shown", "Spare"}) {
      PopupRecord record;
      record.title.assign(title);
      ASSERT_EQ(new_popup(ws->lpdb, ui, record), kOk);
    }
    // Only the fields naming the lesson and page are filled in. The reference is what makes popup
    // 1000 count as used, and it appears in the dialog as "Lesson1(Page 5)".
    LessonContext showing;
    showing.CurrentLesson = 0;
    showing.CurrentPageIndex = 0;
    showing.page.number = 5;
    ASSERT_EQ(add_popup_reference(ws->lpdb, showing, ui, 1000), kOk);
  }

  // OK is refused until the second press.
  PopupChoiceApply refuseOnce() {
    // The choice is stored before the size is tested, so the first call sees 1 and refuses and the
    // second sees 2 and accepts. The count lives in the fixture and is shared by every callback
    // made in one test.
    return [this](const PopupChoice& choice) {
      applied.push_back(choice);
      return applied.size() > 1;
    };
  }
  // Gives a fixed answer to the delete question and counts how often it was asked, so a test can
  // tell a refused delete from one that was not asked about.
  PopupDialog::ConfirmDelete confirm(bool answer) {
    return [this, answer] {
      ++confirmations;
      return answer;
    };
  }
};

TEST_F(PopupDialogTest, OpensOnNewWithTheTitleLimitedAndRefusalsKeepItOpen) {
  PopupDialog dialog(*ws, refuseOnce(), confirm(true));
  EXPECT_EQ(dialog.objectName(), "POPUP");
  dialog.show();
  EXPECT_TRUE(child<QRadioButton>(dialog, "button800")->isChecked());
  EXPECT_EQ(rows(child<QListWidget>(dialog, "list1015")),
            (std::vector<std::string>{"Shown (P1000)", "Spare (P1001)"}));
  // No row has been selected by the test, so this also shows that the dialog opens with the first
  // popup's dependants listed.
  EXPECT_EQ(rows(child<QListWidget>(dialog, "list1001")),
            (std::vector<std::string>{"Lesson1(Page 5)"}));
  auto* title = child<QLineEdit>(dialog, "edit1008");
  QTest::keyClicks(title, "A title far longer than the field takes");
  // The cut falls after "than ", and the trailing blank is the 24th character; it is still there
  // in the title passed to the callback.
  EXPECT_EQ(title->text().size(), 24);
  QTest::keyClick(title, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());  // refused: the dialog stays
  // Switches the dialog from a new popup to a copy, where the source comes from the list and no
  // title is typed.
  child<QRadioButton>(dialog, "button273")->click();
  EXPECT_TRUE(title->isHidden());
  child<QListWidget>(dialog, "list1015")->setCurrentRow(1);
  QTest::keyClick(child<QListWidget>(dialog, "list1015"), Qt::Key_Return);
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_EQ(applied[0].kind, PopupChoice::Kind::New);
  EXPECT_EQ(applied[0].title, "A title far longer than ");
  EXPECT_EQ(applied[1].kind, PopupChoice::Kind::Copy);
  EXPECT_EQ(applied[1].index, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PopupDialogTest, DeleteIsOfferedOnlyForAnUnusedPopupAndAsksFirst) {
  PopupDialog dialog(*ws, refuseOnce(), confirm(false));
  dialog.show();
  auto* list = child<QListWidget>(dialog, "list1015");
  auto* remove = child<QPushButton>(dialog, "button272");
  // Row 0 is the popup with a page reference, so delete becomes available only after moving to row
  // 1.
  EXPECT_FALSE(remove->isEnabled());
  list->setCurrentRow(1);
  EXPECT_TRUE(remove->isEnabled());
  remove->click();
  EXPECT_EQ(confirmations, 1);
  EXPECT_EQ(popup_count(ws->lpdb), 2);  // answered No
}

TEST_F(PopupDialogTest, PopupViewDeletesAnEntryAndEscCloses) {
  // The empty apply callback selects the view form, which has another object name and no title
  // field.
  PopupDialog dialog(*ws, {}, confirm(true));
  EXPECT_EQ(dialog.objectName(), "POPUP_VIEW");
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("edit1008"), nullptr);
  auto* list = child<QListWidget>(dialog, "list1015");
  list->setCurrentRow(1);
  child<QPushButton>(dialog, "button272")->click();
  EXPECT_EQ(popup_count(ws->lpdb), 1);
  // The list is refilled in place after the delete, so the pointer taken earlier still serves for
  // the Escape key below.
  EXPECT_EQ(rows(list), (std::vector<std::string>{"Shown (P1000)"}));
  EXPECT_EQ(rows(child<QListWidget>(dialog, "list1001")),
            (std::vector<std::string>{"Lesson1(Page 5)"}));
  EXPECT_FALSE(std::filesystem::exists(dir.path("src/page1001.src")));
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

// A popup box at row `row` of the lesson page linking popup `number`.
TEXTBOX& popup_box(Workspace& ws, int number, int row) {
  size_main_view(ws, 40, 64);
  ws.main_page.view.cursor_x = 2;
  ws.main_page.view.cursor_y = static_cast<std::int16_t>(row);
  ChangeReport report;
  // The new box is made at the cursor and becomes the current box, which is how it is found again
  // below. EXPECT is used because ASSERT returns without a value and cannot stand in a function
  // that returns a reference.
  EXPECT_TRUE(create_on_page(ws, object_kind::kPopupLink, report));
  TEXTBOX& box = *ws.main_page.context.current_box;
  box.popup->page = static_cast<std::int16_t>(number);
  return box;
}

TEST_F(PopupDialogTest, DeletePopupOffersTheSourceFileOnlyForAPopupNoOtherPageShows) {
  TEXTBOX& shown = popup_box(*ws, 1000, 4);
  ChangeReport report;
  DeletePopupDialog kept(*ws, shown, report);
  EXPECT_EQ(kept.objectName(), "delpopup");
  kept.show();
  // The registry holds a reference to popup 1000 from page 5, so its source file may not be
  // offered for deletion.
  EXPECT_FALSE(child<QCheckBox>(kept, "button212")->isEnabled());
  QTest::keyClick(&kept, Qt::Key_Escape);  // Cancel does nothing
  EXPECT_EQ(ws->main_page.context.boxes.get(), &shown);

  TEXTBOX& spare = popup_box(*ws, 1001, 12);
  DeletePopupDialog dialog(*ws, spare, report);
  dialog.show();
  auto* withFile = child<QCheckBox>(dialog, "button212");
  ASSERT_TRUE(withFile->isEnabled());
  withFile->setChecked(true);
  child<QPushButton>(dialog, "button272")->click();
  // Deleting the box notes the file number on the page; 1000 must stay out, as its dialog was
  // cancelled.
  EXPECT_TRUE(ws->main_page.deleted_popup_files.contains(1001));
  EXPECT_FALSE(ws->main_page.deleted_popup_files.contains(1000));
  int boxes = 0;
  // Counts the boxes that carry a popup: two were made and one deleted, so only the box for 1000
  // remains.
  for (const TEXTBOX& box : boxes_of(ws->main_page)) boxes += box.popup ? 1 : 0;
  EXPECT_EQ(boxes, 1);
}

}  // namespace
}  // namespace lp::ui

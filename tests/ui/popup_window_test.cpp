#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "flows/popup_lists.h"
#include "lpdb/popup_registry.h"
#include "named_child.h"
#include "page/step_records.h"
#include "page_editing.h"
#include "ui/page/popup_window.h"

namespace lp::ui {
namespace {

namespace c = command;
using Kind = PopupChoice::Kind;

// The page of PageEditing with a popup box at row 10 opened as the new
// popup "Runway lights" (number 1000, 30 x 8 cells).
class PopupWindowTest : public PageEditing {
 protected:
  void SetUp() override {
    addSettings("POPUP_ATTRIB WIDTH = 30, HEIGHT = 8;\r\nTOUCH_BLOCK TYPE = 2000;\r\n");
    PageEditing::SetUp();
    if (HasFatalFailure()) return;
    clickAt(2, 10);
    run(c::kPopup);
    link = ws->main_page.context.current_box;
    ASSERT_NE(link, nullptr);
    pageDialogs.popupChoices = {PopupChoice{Kind::New, -1, "Runway lights"}};
    run(c::kOpen);
    popup = screen->popupWindow();
    ASSERT_NE(popup, nullptr);
    popupGrid = popup->grid();
    ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
    dialogs.asked.clear();
  }

  // Presses on `part` of the popup window, moves the pointer by `by`
  // pixels and lets go there; `part` moves with the window meanwhile.
  void drag(QWidget* part, QPoint by) {
    QPoint end = part->mapToGlobal(part->rect().center()) + by;
    QTest::mousePress(part, Qt::LeftButton, {}, part->rect().center());
    QTest::mouseMove(part, part->mapFromGlobal(end));
    QTest::mouseRelease(part, Qt::LeftButton, {}, part->mapFromGlobal(end));
  }
  void closeBox() { child<QToolButton>(*popup, "closeBox")->click(); }
  std::string popupSource() const { return read_file(dir.path("src/page1000.src")); }
  std::string geometry() const {
    const POPUP& p = *link->popup;
    return std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.width) + "x" +
           std::to_string(p.height);
  }

  TEXTBOX* link = nullptr;
  PopupWindow* popup = nullptr;
  PageGrid* popupGrid = nullptr;
};

TEST_F(PopupWindowTest, ANewPopupIsEditedInItsWindowAndSaved) {
  EXPECT_EQ(pageDialogs.asked, std::vector<std::string>{"popup"});
  EXPECT_EQ(popup->objectName(), "POPDLG");
  EXPECT_EQ(popupGrid->objectName(), "grid703");
  EXPECT_EQ(popup->caption(), "Pos(0,0)-Dim(30,8)");
  EXPECT_EQ(popupGrid->size(), QSize(30 * 8, 8 * 16));
  EXPECT_FALSE(grid->isEnabled());
  EXPECT_EQ(window->status()->text(StatusFields::Narrow), "1000");
  // Only Button may be created in a popup page; nothing is imported into it.
  openMenuOf(c::kButton);
  EXPECT_TRUE(window->commandEnabled(c::kButton));
  for (int number : {c::kStep, c::kAtis, c::kPopup, c::kImport}) {
    EXPECT_FALSE(window->commandEnabled(number)) << number;
  }

  QTest::mouseClick(popupGrid, Qt::LeftButton, {}, pixel(2, 3));
  QTest::keyClicks(popupGrid, "RUNWAY LIGHTS ON");
  EXPECT_EQ(cursorField(), "19,4");
  EXPECT_EQ(ws->state.PageChanged, 1);
  run(c::kSave);
  EXPECT_EQ(popupSource(),
            read_file(std::string(LP_SOURCE_DIR) + "/tests/fixtures/popup/typed_popup.src"));
  EXPECT_EQ(ws->state.PageChanged, 0);

  closeBox();  // saved: nothing to ask
  EXPECT_EQ(dialogs.asked, std::vector<std::string>{"history"});
  EXPECT_EQ(screen->popupWindow(), nullptr);
  EXPECT_TRUE(grid->isEnabled());
  EXPECT_FALSE(ws->popup_current);
  EXPECT_EQ(ws->state.PageChanged, 1);  // the lesson page now links popup 1000
  EXPECT_EQ(window->status()->text(StatusFields::Narrow),
            QString::number(ws->lesson.CurrentPageNumber()));

  // Opened again, the popup's page is read from its source.
  run(c::kOpen);
  ASSERT_NE(screen->popupWindow(), nullptr);
  EXPECT_EQ(pageDialogs.asked.size(), 1u);
  bool typed = false;
  for (const TEXTBOX& box : boxes_of(ws->popup_page)) {
    typed = typed || (box.left && area_texts(*box.left) == Texts{"RUNWAY LIGHTS ON"});
  }
  EXPECT_TRUE(typed);
}

TEST_F(PopupWindowTest, MovingAndResizingSetTheCaptionAndThePopupAndCancelRestoresThem) {
  drag(child<QWidget>(*popup, "caption"), {3 * 8, 2 * 16});
  EXPECT_EQ(popup->caption(), "Pos(3,2)-Dim(30,8)");
  EXPECT_EQ(geometry(), "3,2 30x8");
  EXPECT_EQ(popup->pos(), grid->pos() + QPoint(3 * 8, 2 * 16));
  EXPECT_EQ(ws->state.PageChanged, 1);

  drag(child<QWidget>(*popup, "sizeGrip"), {2 * 8 + 3, -16 + 2});
  EXPECT_EQ(popup->caption(), "Pos(3,2)-Dim(32,7)");
  EXPECT_EQ(geometry(), "3,2 32x7");
  EXPECT_EQ(ws->popup_page.view.visible_columns, 32);
  EXPECT_EQ(ws->popup_page.view.visible_rows, 7);
  EXPECT_EQ(popupGrid->size(), QSize(32 * 8, 7 * 16));

  // From the keyboard: Ctrl moves, Ctrl+Shift resizes, one cell a key.
  QTest::keyClick(popupGrid, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(popupGrid, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(popup->caption(), "Pos(2,2)-Dim(32,8)");
  // The window stays on the page grid.
  for (int i = 0; i < 5; ++i) QTest::keyClick(popupGrid, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(geometry(), "2,0 32x8");

  dialogs.exits = {ExitBox::Cancel};
  closeBox();
  EXPECT_NE(screen->popupWindow(), nullptr);  // Cancel keeps the window
  dialogs.exits = {ExitBox::IgnoreChanges};
  QTest::keyClick(popupGrid, Qt::Key_Escape);
  EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"exit", "exit"}));
  EXPECT_EQ(screen->popupWindow(), nullptr);
  EXPECT_EQ(geometry(), "0,0 30x8");
}

// Undo in the window takes back the popup's changes only; the lesson
// page's own history is there again once the window is closed.
TEST_F(PopupWindowTest, UndoInThePopupWindowKeepsToThePopupPage) {
  QTest::mouseClick(popupGrid, Qt::LeftButton, {}, pixel(2, 3));
  QTest::keyClicks(popupGrid, "AB");
  QTest::keyClick(popupGrid, Qt::Key_Z, Qt::ControlModifier);
  int boxes = 0;
  for (const TEXTBOX& box : boxes_of(ws->popup_page)) boxes += box.kind == object_kind::kText;
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(link->popup->page, 1000);
  dialogs.exits = {ExitBox::IgnoreChanges};
  closeBox();
  // The popup box was the lesson page's last change.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boxOfKind(object_kind::kPopupLink), nullptr);
}

// A second box linked to the same popup opens its page; once the lesson
// page is saved the popup lists it as a dependant.
TEST_F(PopupWindowTest, ASecondBoxLinksTheSamePopup) {
  closeBox();
  clickAt(2, 20);
  run(c::kPopup);
  TEXTBOX* second = ws->main_page.context.current_box;
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, link);
  pageDialogs.popupChoices = {PopupChoice{Kind::Link, -1, ""}, PopupChoice{Kind::Link, 0, ""}};
  run(c::kOpen);
  EXPECT_EQ(ui.texts(), Texts{"Error <110> : Invalid selection entered[Link with popup]"});
  ASSERT_NE(screen->popupWindow(), nullptr);
  EXPECT_EQ(second->popup->page, 1000);
  EXPECT_EQ(screen->popupWindow()->caption(), "Pos(0,0)-Dim(30,8)");
  closeBox();
  run(c::kSave);
  EXPECT_EQ(dependant_rows(*ws, 0),
            Texts{"Lesson1(Page " + std::to_string(ws->lesson.CurrentPageNumber()) + ")"});
}

TEST_F(PopupWindowTest, CloseInTheMenuClosesThePopupWindowNotThePage) {
  run(c::kClose);
  EXPECT_EQ(screen->popupWindow(), nullptr);
  EXPECT_EQ(window->currentScreen()->id(), ScreenId::PageEdit);
  EXPECT_TRUE(dialogs.asked.empty());
}

// A button made in the popup and opened in the step edit dialog: the close
// box closes that dialog first, then saves the popup with its button.
TEST_F(PopupWindowTest, AButtonOfThePopupIsEditedAndTheCloseBoxEndsItsDialogFirst) {
  QTest::mouseClick(popupGrid, Qt::LeftButton, {}, pixel(4, 4));
  run(c::kButton);
  ASSERT_NE(ws->popup_page.context.current_box, nullptr);
  run(c::kOpen);
  QDialog* detail = window->findChild<QDialog*>(QStringLiteral("DETAIL"));
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->isVisible());
  QTest::keyClicks(detail->findChild<QPlainTextEdit*>(QStringLiteral("edit1108")), "GO");
  dialogs.exits = {ExitBox::SaveChanges};
  closeBox();
  EXPECT_FALSE(detail->isVisible());
  EXPECT_EQ(screen->popupWindow(), nullptr);
  EXPECT_NE(popupSource().find("GO"), std::string::npos);
}

class PopupExport : public PopupWindowTest {
 protected:
  void SetUp() override {
    addTelvoPath();
    PopupWindowTest::SetUp();
  }
};

// Export while the popup window is open writes the popup page (its title:
// typed text has no colour to be exported with) under its own number, and
// no export of the lesson page.
TEST_F(PopupExport, ExportWritesThePopupPageUnderItsNumber) {
  run(c::kExportTelvo);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(read_file(dir.path("telvo/page1000.src")),
            read_file(std::string(LP_SOURCE_DIR) + "/tests/fixtures/popup/typed_popup_export.src"));
  std::filesystem::path lesson(page_source_name(ws->settings, ws->lesson.CurrentPageNumber()));
  EXPECT_FALSE(std::filesystem::exists(dir.path("telvo/" + lesson.filename().string())));
}

// PopUp View with the real dialogs: an unused entry is deleted after the
// "Delete Popup" question; the popup this page links stays.
TEST_F(PopupWindowTest, PopUpViewDeletesAnUnusedEntry) {
  closeBox();
  PopupRecord spare;
  spare.title.assign("Spare");
  ASSERT_EQ(new_popup(ws->lpdb, ui, spare), kOk);
  screen->setDialogs(nullptr);
  std::vector<std::string> shown;
  QTimer::singleShot(0, [&shown] {
    QWidget* view = QApplication::activeModalWidget();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->objectName(), "POPUP_VIEW");
    auto* list = child<QListWidget>(*view, "list1015");
    for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->text().toStdString());
    list->setCurrentRow(1);
    QTimer::singleShot(0, [] {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(question, nullptr);
      EXPECT_EQ(question->windowTitle(), "Delete Popup");
      question->button(QMessageBox::Yes)->click();
    });
    child<QPushButton>(*view, "button272")->click();
    QTest::keyClick(list, Qt::Key_Escape);
  });
  run(c::kPopupView);
  EXPECT_EQ(shown, (std::vector<std::string>{"Runway lights (P1000)", "Spare (P1001)"}));
  ASSERT_EQ(popup_count(ws->lpdb), 1);
  EXPECT_EQ(get_popup_by_pgnum(ws->lpdb, ui, 1000, nullptr), 0);
}

}  // namespace
}  // namespace lp::ui

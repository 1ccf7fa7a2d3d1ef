/*
 * Tests page editing through the main window: the PageEditing fixture sends clicks, keys and
 * commands, and the tests then look at the boxes, the cursor field, the error boxes and the files
 * written. Questions to the user are answered by scripted dialogs, so the answers must be queued
 * before the command that asks. Clicks and layout() count columns and rows from zero, while the
 * cursor field counts from one: a click at 2,5 shows as "3,6".
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lpdb/history_file.h"
#include "lpdb/page_files.h"
#include "page/workspace.h"
#include "page_editing.h"
#include "pagefiles/page_file_hooks.h"
#include "scripted_dialogs.h"
#include "scripted_page_dialogs.h"
#include "shell/startup_flags.h"
#include "test_workspace.h"
#include "ui/cdb/step_edit_dialog.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_screen.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screens.h"

namespace lp::ui {
namespace {

namespace c = command;

// The colour by which the tests recognise the caret among the grid's pixels.
const QColor kCaret(255, 255, 255);

TEST_F(PageEditing, TypingMakesATextBoxAndTheCursorFieldFollows) {
  clickAt(2, 5);
  EXPECT_EQ(cursorField(), "3,6");
  type("HELLO");
  EXPECT_EQ(layout(), Texts{"0@2,5"});
  EXPECT_EQ(lines(), Texts{"HELLO"});
  EXPECT_EQ(cursorField(), "8,6");
  EXPECT_EQ(ws->state.PageChanged, 1);
}

TEST_F(PageEditing, AReservedCharacterShowsEightyFiveAndChangesNothing) {
  clickAt(2, 5);
  type("A!;B");
  // One error box for the exclamation mark and one for the semicolon; the letters on either side
  // still end up next to each other.
  EXPECT_EQ(ui.texts(), Texts(2, "Error <85> : Reserved character, can not insert"));
  EXPECT_EQ(lines(), Texts{"AB"});
}

TEST_F(PageEditing, InsertSwitchesTheCaretAndTypingToTypeover) {
  clickAt(2, 5);
  type("ABC");
  // Brings the cursor back to column 2, onto the A. With cells of 8 by 16 pixels that cell starts
  // at (16, 80), so the bar is looked for at (17, 88) and the typeover line at (21, 97), just
  // below the cell.
  for (int i = 0; i < 3; ++i) key(Qt::Key_Left);
  // Insert: a bar at the left of the cursor cell.
  EXPECT_EQ(at(2 * 8 + 1, 5 * 16 + 8), kCaret);
  EXPECT_NE(at(2 * 8 + 5, 6 * 16 + 1), kCaret);
  key(Qt::Key_Insert);
  EXPECT_TRUE(window->actions(c::kTypeover).front()->isChecked());
  // Typeover: a line under the character.
  EXPECT_EQ(at(2 * 8 + 5, 6 * 16 + 1), kCaret);
  type("X");
  EXPECT_EQ(lines(), Texts{"XBC"});
  // Typing over the A moved the cursor on to the B, so in insert mode the Y goes in between X and
  // B.
  key(Qt::Key_Insert);
  type("Y");
  EXPECT_EQ(lines(), Texts{"XYBC"});
}

TEST_F(PageEditing, EnterAndBackspaceSplitAndJoinLines) {
  clickAt(2, 5);
  type("HELLO");
  // Two steps left put the cursor between HEL and LO. Enter leaves it at the start of the new
  // line, where Backspace joins the lines again and puts the cursor back at the seam, column 5
  // counted from zero.
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  key(Qt::Key_Return);
  EXPECT_EQ(lines(), (Texts{"HEL", "LO"}));
  EXPECT_EQ(cursorField(), "3,7");
  key(Qt::Key_Backspace);
  EXPECT_EQ(lines(), Texts{"HELLO"});
  EXPECT_EQ(cursorField(), "6,6");
}

TEST_F(PageEditing, CreateDeleteUndoAndRedo) {
  clickAt(10, 10);
  run(c::kAtis);
  EXPECT_EQ(layout(), Texts{"19@10,10"});
  // Deleting asks first, and this queued answer says yes.
  dialogs.answers = {true};
  run(c::kDelete);
  EXPECT_EQ(dialogs.asked.back(), "Delete: Are you sure you want to delete ATIS");
  EXPECT_TRUE(layout().empty());
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(layout(), Texts{"19@10,10"});
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(layout().empty());
  // The first undo takes back the redone delete and the second the creation of the box, so the
  // page is empty again. PageChanged stays 1 all the same: undoing everything does not clear it.
  run(c::kUndo);
  run(c::kUndo);
  EXPECT_TRUE(layout().empty());
  EXPECT_EQ(ws->state.PageChanged, 1);
}

// Typing in one place counts as a single undo step, so the first Ctrl+Z removes the whole of TWO
// and the second the whole of HELLO.
TEST_F(PageEditing, UndoTakesBackARunOfTypingAtOnce) {
  clickAt(2, 5);
  type("HELLO");
  clickAt(2, 9);
  type("TWO");
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(layout(), Texts{"0@2,5"});
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(layout().empty());
  // The menu is opened first so that its entries are brought up to date before their state is
  // read.
  openMenuOf(c::kUndo);
  EXPECT_FALSE(window->commandEnabled(c::kUndo));
  EXPECT_TRUE(window->commandEnabled(c::kRedo));
}

TEST_F(PageEditing, CopyToDiskCopiesThePageSource) {
  std::string target = dir.path("disk/");
  std::filesystem::create_directory(target);
  pageDialogs.directories = {target};
  std::string name =
      std::filesystem::path(page_source_name(ws->settings, ws->lesson.CurrentPageNumber()))
          .filename()
          .string();
  run(c::kCopyToDisk);
  // googletest evaluates the streamed part only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(read_file(target + name), source());
}

// The same page where TELVO2_SRCPATH names an export directory.
class PageExport : public PageEditing {
 protected:
  // The path has to be added before the base class sets up the workspace, so that the settings
  // already name the export directory.
  void SetUp() override {
    addTelvoPath();
    PageEditing::SetUp();
  }
};

TEST_F(PageExport, ExportWritesThePageInTheTelvoLayout) {
  // Column 4, row 8 becomes STCOL=5 and STROW= 9 in the exported file, which counts from one.
  clickAt(4, 8);
  run(c::kAtis);
  run(c::kExportTelvo);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  std::string name =
      std::filesystem::path(page_source_name(ws->settings, ws->lesson.CurrentPageNumber()))
          .filename()
          .string();
  std::string exported = read_file(dir.path("telvo/" + name));
  // The new ATIS box, on row 9 in the layout's own numbering.
  EXPECT_NE(exported.find("LABEL= TLATIS,AREA=(STROW= 9 ,ENDROW=9,STCOL=5,"), std::string::npos)
      << exported;
  EXPECT_EQ(exported.find("!VAD:"), std::string::npos);  // no directive records
}

TEST_F(PageEditing, PageDownAndTheScrollBarScrollTheView) {
  window->resize(1024, 480);  // fewer rows than the page has
  QApplication::processEvents();
  const lp::PageView& view = ws->main_page.view;
  // The window has to show fewer than the page's 40 rows, or there would be nothing to scroll.
  ASSERT_LT(view.visible_rows, 40);
  // The last top row that still fills the window. With 25 visible rows it is 15, and Page Down
  // stops there instead of going on to 25.
  int highest = 40 - view.visible_rows;
  clickAt(2, 3);
  key(Qt::Key_PageDown);
  EXPECT_EQ(view.top_row, std::min<int>(view.visible_rows, highest));
  EXPECT_EQ(screen->view()->scrollBar()->value(), view.top_row);
  EXPECT_EQ(view.cursor_y, 3);  // where it was in the window
  key(Qt::Key_PageUp);
  EXPECT_EQ(view.top_row, 0);
  EXPECT_EQ(cursorField(), "3,4");
  // The scroll bar moves the view alone, whereas Page Down also took the cursor to another row of
  // the page.
  screen->view()->scrollBar()->setValue(2);
  EXPECT_EQ(view.top_row, 2);
  EXPECT_EQ(cursorField(), "3,4");  // the cursor keeps its row of the page
}

TEST_F(PageEditing, ThePageTitleIsNotDeleted) {
  const TEXTBOX* title = boxOfKind(object_kind::kTitle);
  ASSERT_NE(title, nullptr);
  clickAt(title->col, title->row);
  openMenuOf(c::kDelete);
  EXPECT_FALSE(window->commandEnabled(c::kDelete));
  EXPECT_TRUE(window->commandEnabled(c::kCopy));
  // run() gets the command through although its menu entry is disabled, so the command's own
  // refusal is tested as well.
  run(c::kDelete);
  EXPECT_EQ(ui.texts(), Texts{"Error <119> : Can not delete page title"});
  // The last question is still an earlier one, so the title was refused before anyone was asked to
  // confirm.
  EXPECT_EQ(dialogs.asked.back(), "create");
}

TEST_F(PageEditing, PasteOnTopOfABoxIsRefused) {
  clickAt(10, 10);
  run(c::kAtis);
  run(c::kCopy);
  // The cursor is still on the copied box. The entry names the object it would paste but is
  // disabled, and the command itself refuses too.
  openMenuOf(c::kPaste);
  EXPECT_FALSE(window->commandEnabled(c::kPaste));
  EXPECT_EQ(window->actions(c::kPaste).front()->text(), "&Paste ATIS\tShft+Insert");
  run(c::kPaste);
  EXPECT_EQ(ui.texts(), Texts{"Error <0> : [Can not paste on top another object]"});
  // On a free spot the same copy can be pasted, so the refusal did not use it up.
  clickAt(30, 20);
  key(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(layout(), (Texts{"19@10,10", "19@30,20"}));
}

TEST_F(PageEditing, AltArrowsShowTheOutlineAndReleasingAltMovesTheBox) {
  clickAt(10, 10);
  run(c::kAtis);
  // Alt stays down while the arrows are pressed.
  QTest::keyPress(grid, Qt::Key_Right, Qt::AltModifier);
  QTest::keyPress(grid, Qt::Key_Right, Qt::AltModifier);
  QTest::keyPress(grid, Qt::Key_Down, Qt::AltModifier);
  // Until Alt is released only the outline moves. It is given in cells, as column, row, width and
  // height: two steps right and one down take it from 10,10 to 12,11, while layout() still reports
  // the old place.
  EXPECT_EQ(box()->mark, box_mark::kMoving);
  EXPECT_EQ(grid->outline(), QRect(12, 11, 4, 1));
  EXPECT_EQ(layout(), Texts{"19@10,10"});
  QTest::keyRelease(grid, Qt::Key_Alt);
  EXPECT_EQ(layout(), Texts{"19@12,11"});
  EXPECT_TRUE(grid->outline().isEmpty());
  EXPECT_EQ(cursorField(), "13,12");
  // The move also leaves the box locked.
  EXPECT_TRUE(box()->flags & box_flag::kLocked);
}

TEST_F(PageEditing, DraggingMovesTheBoxWhereTheButtonIsReleased) {
  clickAt(10, 10);
  run(c::kAtis);
  // The box is gripped one cell to the right of its left edge and keeps that distance, so a
  // pointer at column 16 puts the box at column 15.
  QTest::mousePress(grid, Qt::LeftButton, {}, pixel(11, 10));
  // The move event is built by hand so that it carries the left button as held down, which is what
  // makes it part of a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(pixel(16, 12)),
                   grid->mapToGlobal(QPointF(pixel(16, 12))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(grid, &move);
  EXPECT_EQ(grid->outline(), QRect(15, 12, 4, 1));
  QTest::mouseRelease(grid, Qt::LeftButton, {}, pixel(16, 12));
  EXPECT_EQ(layout(), Texts{"19@15,12"});
}

TEST_F(PageEditing, PasteTextTypesWhatTheSystemClipboardHolds) {
  QApplication::clipboard()->setText(QStringLiteral("AB\nCD"));
  // No object was copied on the page, so with text on the system clipboard the entry offers text
  // instead of naming an object.
  openMenuOf(c::kPaste);
  EXPECT_TRUE(window->commandEnabled(c::kPaste));
  EXPECT_EQ(window->actions(c::kPaste).front()->text(), "Paste Text\tShft+Insert");
  clickAt(4, 8);
  run(c::kPaste);
  // The line break in the clipboard text makes a second line in the same box, not a second box.
  EXPECT_EQ(layout(), Texts{"0@4,8"});
  ASSERT_NE(boxOfKind(object_kind::kText), nullptr);
  EXPECT_EQ(area_texts(*boxOfKind(object_kind::kText)->left), (Texts{"AB", "CD"}));
}

TEST_F(PageEditing, CopyOfPlainTextGoesToTheSystemClipboard) {
  clickAt(4, 8);
  type("ONE");
  key(Qt::Key_Return);
  type("TWO");
  run(c::kCopy);
  EXPECT_EQ(QApplication::clipboard()->text(), "ONE\nTWO");
  EXPECT_TRUE(screen->editState().text_paste);
}

TEST_F(PageEditing, SaveAsksForTheRevisionHistoryFirst) {
  clickAt(4, 8);
  type("SAVED");
  // The empty first answer is refused with error 83 and the question is put again; the second
  // answer is the one stored.
  dialogs.histories = {"", "first edit"};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.asked.back(), "history");
  EXPECT_EQ(ui.texts(), Texts{"Error <83> : Empty history text"});
  EXPECT_EQ(ws->state.PageChanged, 0);
  // The history text is looked for in both places it goes to, the page source and the lesson's
  // history file.
  std::string saved = source();
  EXPECT_NE(saved.find("SAVED"), std::string::npos);
  EXPECT_NE(saved.find("first edit"), std::string::npos);
  HistoryRecord record;
  ws->lpdb.history().open_history();
  ASSERT_EQ(ws->lpdb.history().read_first_history(0, record), kOk);
  EXPECT_EQ(record.description.str(), "first edit");
  EXPECT_EQ(record.user.str(), "tester");
}

// No history text is queued here. The question is still asked, the page is written without an
// answer to it, and the description read back is empty.
TEST_F(PageEditing, SaveWithoutAHistoryTextStillSaves) {
  clickAt(4, 8);
  type("QUIET");
  run(c::kSave);
  EXPECT_EQ(dialogs.asked.back(), "history");
  EXPECT_NE(source().find("QUIET"), std::string::npos);
  HistoryRecord record;
  ws->lpdb.history().open_history();
  ws->lpdb.history().read_first_history(0, record);
  EXPECT_EQ(record.description.str(), "");
}

// An answer to the exit box, the screen that must be showing afterwards, and whether the edit must
// have reached the page's file.
struct ExitCase {
  const char* name;
  ExitBox::Answer answer;
  ScreenId screen;
  bool saved;
};

class PageExit : public PageEditing, public testing::WithParamInterface<ExitCase> {};

TEST_P(PageExit, TheExitBoxDecides) {
  const ExitCase& e = GetParam();
  clickAt(4, 8);
  type("EDITED");
  dialogs.exits = {e.answer};
  dialogs.histories = {"closing"};
  // The path is worked out while the page is still open, because kClose may leave the page and
  // with it the current page number.
  std::string path = page_source_name(ws->settings, ws->lesson.CurrentPageNumber());
  run(c::kClose);
  EXPECT_NE(std::find(dialogs.asked.begin(), dialogs.asked.end(), "exit"), dialogs.asked.end());
  EXPECT_EQ(window->currentScreen()->id(), e.screen);
  EXPECT_EQ(read_file(path).find("EDITED") != std::string::npos, e.saved);
  // Only saving leads on to the history question, so it must be the last one for Save and must not
  // be for Cancel and Ignore.
  EXPECT_EQ(dialogs.asked.back() == "history", e.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PageExit,
    testing::Values(ExitCase{"Cancel", ExitBox::Cancel, ScreenId::PageEdit, false},
                    ExitCase{"Ignore", ExitBox::IgnoreChanges, ScreenId::SubIndex, false},
                    ExitCase{"Save", ExitBox::SaveChanges, ScreenId::SubIndex, true}),
    [](const testing::TestParamInfo<ExitCase>& p) { return std::string(p.param.name); });

TEST_F(PageEditing, ImportRefusesAPageOfAnotherKind) {
  std::string before = source();
  // The file holds a page of another type, which Import refuses, leaving PageChanged at 0.
  pageDialogs.files = {std::string(LP_FIXTURES_DIR) + "/source/profile_page.src"};
  run(c::kImport);
  EXPECT_EQ(ui.texts(), Texts{"Error <61> : Can not read, Page type mismatch"});
  EXPECT_EQ(ws->state.PageChanged, 0);
}

TEST_F(PageEditing, LockAllStepLocksTheBoxesAndChecksTheEntry) {
  clickAt(0, 6);
  run(c::kStep);
  closeStepEditor("ONE");
  run(c::kLockAllStep);
  EXPECT_TRUE(window->actions(c::kLockAllStep).front()->isChecked());
  // The command locks the boxes that are on the page when it runs.
  for (const TEXTBOX& b : boxes_of(ws->main_page)) EXPECT_TRUE(b.flags & box_flag::kLocked);
  clickAt(0, 12);
  run(c::kStep);
  closeStepEditor("TWO");
  ASSERT_NE(box(), nullptr);

  // The second step was made after the command had run, so it is not locked, although the entry
  // has not been switched off yet.
  EXPECT_FALSE(box()->flags & box_flag::kLocked);
  run(c::kLockAllStep);
  EXPECT_FALSE(window->actions(c::kLockAllStep).front()->isChecked());
}

TEST_F(PageEditing, HelpTextOfAStepIsStoredInLines) {
  clickAt(0, 6);
  run(c::kStep);
  std::string text = std::string(100, 'h') + "\r\nend";
  pageDialogs.helpTexts = {text};
  run(c::kHelpText);
  ASSERT_NE(box()->exercise, nullptr);
  int lines = 0;
  for (const TEXTLINE* l = box()->exercise->help_text.get(); l; l = l->next.get()) ++lines;
  EXPECT_EQ(lines, 2);  // 105 characters: 79 and 26
  // The stored lines were cut by length and not at the line break, which counts as two of the
  // characters. Asking again must therefore show the text exactly as it was entered, break
  // included.
  run(c::kHelpText);
  EXPECT_EQ(pageDialogs.helpTextShown, text);
}

TEST_F(PageEditing, HelpTextOfAPlainBoxIsRefused) {
  clickAt(4, 8);
  type("T");
  run(c::kHelpText);
  EXPECT_EQ(ui.texts(), Texts{"Error <0> : [tb type not suitable for helptext]"});
  // The box is refused before the dialog comes up, so no help text was shown.
  EXPECT_EQ(pageDialogs.helpTextShown, "");
}

TEST_F(PageEditing, PageLevelIsAskedUntilANumberIsTyped) {
  // The empty first answer brings the error box and a second question, so a single command uses up
  // both answers.
  pageDialogs.levels = {"", "4"};
  run(c::kPageLevel);
  EXPECT_EQ(ui.texts(), Texts{"Error <0> : [Invalide page level entry]"});
  EXPECT_EQ(pages.main_info.page_level, 4);
  EXPECT_EQ(ws->state.PageChanged, 1);
  // The level is kept in pages.main_info and not in a box, yet undo has to restore it too.
  run(c::kUndo);
  EXPECT_EQ(pages.main_info.page_level, 0);
}

TEST_F(PageEditing, PopUpViewIsOfferedAndShowsTheRegistry) {
  EXPECT_TRUE(window->commandEnabled(c::kPopupView));
  run(c::kPopupView);
  EXPECT_EQ(pageDialogs.asked, std::vector<std::string>{"popupview"});
}

TEST_F(PageEditing, DeleteOnAPopupBoxAsksTheDeletePopupDialog) {
  clickAt(2, 6);
  run(c::kPopup);
  ASSERT_NE(ws->page().context.current_box, nullptr);
  // A popup box has a dialog of its own in place of the yes-or-no question asked for other boxes.
  run(c::kDelete);
  EXPECT_EQ(pageDialogs.asked, std::vector<std::string>{"delpopup"});
  EXPECT_NE(ws->page().context.current_box, nullptr);  // the scripted answer kept it
}

// A step made on the page and opened: the step edit dialog takes the CDB
// Label commands and greys the page's Create entries while it is open; the
// criterion typed there is in the saved source.
TEST_F(PageEditing, TheStepEditDialogEditsTheStepAndItIsSaved) {
  clickAt(2, 6);
  run(c::kStep);
  auto* detail = window->findChild<StepEditDialog*>(QStringLiteral("DETAIL"));
  // Making the step may already have opened its dialog; if not, kOpen has to do it.
  if (!detail || !detail->isVisible()) {
    run(c::kOpen);
    detail = window->findChild<StepEditDialog*>(QStringLiteral("DETAIL"));
  }
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->isVisible());
  openMenuOf(c::kStep);
  EXPECT_FALSE(window->commandEnabled(c::kStep));
  EXPECT_TRUE(window->commandEnabled(c::kCriterion));
  EXPECT_TRUE(window->cdbLabelMenu()->isEnabled());
  // kCriterion opens a modal dialog and returns only once that is closed, so the input for it is
  // queued beforehand. The zero timer fires in the dialog's own event loop, when it is the active
  // modal widget.
  QTimer::singleShot(0, [] {
    QWidget* cdb = QApplication::activeModalWidget();
    ASSERT_NE(cdb, nullptr);
    ASSERT_EQ(cdb->objectName(), "CDB");
    QTest::keyClicks(cdb->findChild<QLineEdit*>(QStringLiteral("edit1008")), "xzdoor");
    QTest::keyClicks(cdb->findChild<QLineEdit*>(QStringLiteral("edit1009")), "5");
    cdb->findChild<QPushButton*>(QStringLiteral("button1019"))->click();
    QTest::keyClick(cdb, Qt::Key_Return);
  });
  run(c::kCriterion);
  QTest::keyClicks(detail->findChild<QPlainTextEdit*>(QStringLiteral("edit1108")), "CHECK DOOR");
  detail->findChild<QPushButton*>(QStringLiteral("button1006"))->click();
  EXPECT_FALSE(detail->isVisible());
  // With the editor closed, the CDB Label submenu must be disabled again.
  openMenuOf(c::kStep);
  EXPECT_FALSE(window->cdbLabelMenu()->isEnabled());
  run(c::kSave);
  std::string saved = source();
  // The label was typed in lower case and is saved in capitals, once in a directive record and
  // once in the step's CRITERIA.
  EXPECT_NE(saved.find("!VAD:CRIT XZDOOR,>,1,5,"), std::string::npos) << saved;
  EXPECT_NE(saved.find("       CRITERIA=(XZDOOR>5),\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("CHECK DOOR"), std::string::npos) << saved;
}

}  // namespace
}  // namespace lp::ui

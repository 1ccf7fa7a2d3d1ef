/*
 * Fixture for tests that work the real main window the way a user does. SetUp starts the editor,
 * creates a lesson and a page with the ordinary commands, opens the page and hands tests its grid.
 * Tests then send keys and clicks to the grid or run commands, and read the outcome from the
 * workspace's boxes, the status line, the drawn pixels or the source file on disk. Dialogs are
 * answered from scripts that must be filled in before the command that opens them.
 */
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor_test.h"
#include "lpdb/page_files.h"
#include "page/workspace.h"
#include "pagefiles/page_file_hooks.h"
#include "scripted_dialogs.h"
#include "scripted_page_dialogs.h"
#include "shell/startup_flags.h"
#include "test_workspace.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_screen.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screens.h"

namespace lp::ui {

using Texts = std::vector<std::string>;

// Binary mode keeps the \r\n line ends as they are on disk. A file that cannot be opened gives an
// empty string, just like an empty file.
inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The main window on a page just created in lesson 1, the page edit screen
// current; the grid has cells of 8 x 16 pixels.
class PageEditing : public EditorTest<> {
 protected:
  PageEditing() : EditorTest("PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6, MULTI_PAGE;\r\n") {}

  void SetUp() override {
    // A fatal failure inside startEditor returns only from that function; the macro makes SetUp
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(startEditor());
    window->show();
    // One answer for each of the two create commands below, in this order: first the lesson, then
    // the page.
    dialogs.creates = {{"Lesson", false}, {"Page one", false}};
    window->list()->selectRow(0);
    run(command::kCreateLp);
    window->list()->selectRow(0);
    run(command::kCreateLp);
    window->list()->selectRow(0);
    run(command::kOpen);
    ASSERT_EQ(window->currentScreen()->id(), ScreenId::PageEdit);
    // The id check above comes first because the cast result is used on the next line without a
    // null test.
    screen = dynamic_cast<PageScreen*>(window->currentScreen());
    screen->setDialogs(&pageDialogs);
    grid = screen->view()->grid();
    QApplication::processEvents();
    // The message is built only when the check fails, so front() is not reached while there are no
    // boxes.
    ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  }

  // Statements lpuinit.dat gains before the editor starts (in SetUp).
  void addSettings(const std::string& statements) {
    // Rewrites the whole file with its present content plus the new statements, so repeated calls
    // add up.
    dir.write("lpuinit.dat", read_file(dir.initFile()) + statements);
  }
  // Exports go to telvo/ in the workspace.
  void addTelvoPath() {
    std::filesystem::create_directory(dir.path("telvo"));
    addSettings("TELVO2_SRCPATH \"" + dir.path("telvo/") + "\";\r\n");
  }

  void run(int command) { window->runCommand(command); }
  // A new step opens in the step edit dialog at once; its Close returns to
  // the page (a step left without text is taken off again).
  void closeStepEditor(const char* text) {
    // Hidden DETAIL dialogs are passed over, so keys reach only one that is open. With none open
    // the call does nothing.
    for (auto* detail : window->findChildren<QDialog*>(QStringLiteral("DETAIL"))) {
      if (!detail->isVisible()) continue;
      QTest::keyClicks(detail->findChild<QPlainTextEdit*>(QStringLiteral("edit1108")), text);
      detail->findChild<QPushButton*>(QStringLiteral("button1006"))->click();
    }
  }
  void accelerate(int command) { window->accelerate(command); }
  // A point inside the cell rather than on its edge: column 2, row 1 gives (19, 21), within x 16
  // to 23 and y 16 to 31.
  QPoint pixel(int column, int row) const { return {column * 8 + 3, row * 16 + 5}; }
  void clickAt(int column, int row) {
    QTest::mouseClick(grid, Qt::LeftButton, {}, pixel(column, row));
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(grid, k, mods); }
  void type(const char* text) { QTest::keyClicks(grid, text); }
  // Reads the file on disk, so edits show up here only once the page has been written.
  std::string source() const {
    return read_file(page_source_name(ws->settings, ws->lesson.CurrentPageNumber()));
  }
  QString cursorField() const { return window->status()->text(StatusFields::Wide); }
  // Takes widget pixels, not cells.
  QColor at(int x, int y) { return grid->grab().toImage().pixelColor(x, y); }

  // The boxes the user placed (titles aside), as "kind@col,row".
  Texts layout() const {
    // Keeps the order of boxes_of without sorting; a box of kind 3 at column 5, row 2 gives
    // "3@5,2".
    Texts out;
    for (const TEXTBOX& box : boxes_of(ws->main_page)) {
      if (box.kind == object_kind::kTitle || box.kind == object_kind::kPlanTitle) continue;
      out.push_back(std::to_string(box.kind) + "@" + std::to_string(box.col) + "," +
                    std::to_string(box.row));
    }
    return out;
  }
  TEXTBOX* box() const { return ws->main_page.context.current_box; }
  // Empty both when no box is current and when the current box has no left area.
  Texts lines() const { return box() && box()->left ? area_texts(*box()->left) : Texts{}; }
  const TEXTBOX* boxOfKind(ObjectKind kind) const {
    for (const TEXTBOX& b : boxes_of(ws->main_page)) {
      if (b.kind == kind) return &b;
    }
    return nullptr;
  }
  // Sends the signal a menu gives before it opens, so whatever updates its entries runs without a
  // popup that would wait for input. The command needs at least one action, whose parent is the
  // menu.
  void openMenuOf(int command) {
    auto* menu = qobject_cast<QMenu*>(window->actions(command).front()->parent());
    ASSERT_NE(menu, nullptr);
    Q_EMIT menu->aboutToShow();
  }

  // Both are borrowed from the window and stay null until SetUp has opened the page.
  PageScreen* screen = nullptr;
  PageGrid* grid = nullptr;
};

}  // namespace lp::ui

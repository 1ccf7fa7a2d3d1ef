/*
 * Checks the Qt side of the user interface port through the shell's own calls for errors,
 * warnings, messages, questions and the working window. A BoxWatcher, made before any box appears,
 * records each box's text, title and icon and supplies the answers to questions. The
 * working-window tests look at the application's override cursor and focus as well, which are
 * shared by the whole process, so each of them ends with the cursor restored.
 */
#include "ui/shell/qt_ui_port.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "box_watcher.h"
#include "shell/boxes.h"

namespace lp::ui {
namespace {

// A window with a focused field, to see the focus come back.
struct FocusedField {
  QWidget window;
  QLineEdit* field = new QLineEdit(&window);
  QLineEdit* other = new QLineEdit(&window);

  FocusedField() {
    window.show();
    window.activateWindow();
    field->setFocus();
    // Activation and focus arrive through events, so they are processed here before a test reads
    // the focus widget.
    QApplication::processEvents();
  }
};

TEST(QtUiPort, BoxesHaveTheTextsTitlesAndIconsOfTheCatalogue) {
  QtUiPort ui;
  BoxWatcher watcher;
  show_error(ui, 4, "/x/lpdb.dat");
  show_warning(ui, 0, "Page range limit is reached for text lesson");
  show_message(ui, "Saving...");
  ASSERT_EQ(watcher.seen.size(), 3u);
  // The number stands in angle brackets and the detail in square ones; number 0 in the warning
  // below adds no catalogue text between them.
  EXPECT_EQ(watcher.seen[0].text, "Error <4> : Error opening file[/x/lpdb.dat]");
  EXPECT_EQ(watcher.seen[0].title, "Error");
  EXPECT_EQ(watcher.seen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(watcher.seen[1].text, "Warning <0> : [Page range limit is reached for text lesson]");
  EXPECT_EQ(watcher.seen[1].title, "Warning");
  EXPECT_EQ(watcher.seen[1].icon, QMessageBox::Critical);
  EXPECT_EQ(watcher.seen[2].text, "Saving...");
  EXPECT_EQ(watcher.seen[2].title, "Message");
  EXPECT_EQ(watcher.seen[2].icon, QMessageBox::Information);
}

TEST(QtUiPort, BoxTextsKeepEveryByteAsLatinOne) {
  QtUiPort ui;
  BoxWatcher watcher;
  // Neither byte is valid UTF-8 here, so decoding as UTF-8 would lose them. The hex escape ends at
  // "o" only because that is no hex digit; a letter from a to f there would be read into it.
  show_error(ui, 0, "Le\xe7on \xb0");
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].text, QString::fromLatin1("Error <0> : [Le\xe7on \xb0]"));
}

TEST(QtUiPort, FocusReturnsAfterABox) {
  FocusedField w;
  ASSERT_EQ(QApplication::focusWidget(), w.field);
  QtUiPort ui;
  BoxWatcher watcher;
  show_error(ui, 37);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w.field);
}

TEST(QtUiPort, ConfirmIsAYesNoQuestion) {
  QtUiPort ui;
  BoxWatcher watcher;
  // Answers are used in order: Yes makes the first call true, No the second false.
  watcher.answers = {QMessageBox::Yes, QMessageBox::No};
  EXPECT_TRUE(confirm(ui, "Delete?"));
  EXPECT_FALSE(confirm(ui, "Delete?"));
  ASSERT_EQ(watcher.seen.size(), 2u);
  EXPECT_EQ(watcher.seen[0].title, "Confirm");
  EXPECT_EQ(watcher.seen[0].icon, QMessageBox::Question);
}

TEST(QtUiPort, WorkingWindowShowsTheWaitCursorAndNests) {
  FocusedField w;
  QtUiPort ui;
  show_working(ui, "... parsing lpuinit.dat");
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_TRUE(ui.workingWindow().isVisible());
  EXPECT_EQ(ui.workingWindow().text(), "... parsing lpuinit.dat");
  EXPECT_EQ(ui.workingWindow().windowTitle(), "... parsing lpuinit.dat");
  // Focus moves between the two calls, yet the end of the test expects the first field again: the
  // place to return to is the one held before the first call.
  w.other->setFocus();
  show_working(ui, "validating page subindex 2");
  EXPECT_EQ(ui.workingWindow().text(), "validating page subindex 2");
  // A single hide ends both shows, so calls are not counted; the text also goes back to its
  // default.
  hide_working(ui);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(ui.workingWindow().isVisible());
  EXPECT_EQ(ui.workingWindow().text(), "Working ...");
  EXPECT_EQ(QApplication::focusWidget(), w.field);
}

TEST(QtUiPort, WorkingWithoutTextOnlySetsTheCursor) {
  QtUiPort ui;
  show_working(ui);
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(ui.workingWindow().isVisible());
  hide_working(ui);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUiPort, WorkingWindowSitsAcrossTheMiddleOfTheScreen) {
  WorkingWindow window;
  window.placeOnScreen(1280, 1024);
  // A 20 pixel margin either side leaves 1280 - 40 = 1240, and (1024 - 60) / 2 = 482 centres the
  // height.
  EXPECT_EQ(window.geometry(), QRect(20, 482, 1240, 60));
}

}  // namespace
}  // namespace lp::ui

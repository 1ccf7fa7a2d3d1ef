/*
 * Fills the shared list with one row per lesson slot, read through dispatch(), and sets up the
 * window when the index is entered. Row numbers equal slot numbers, so CurrentLesson can serve
 * directly as the row to select.
 */
#include "ui/shell/lesson_index_screen.h"

#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/narrow.h"
#include "ui/shell/commands.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"

namespace lp::ui {

LessonIndexScreen::LessonIndexScreen(MainWindow& window, const ScreenContext& context,
                                     std::shared_ptr<const ScreenCommands> commands)
    : IndexScreen(window, context, std::move(commands), MenuScreen::LessonIndex) {}

void LessonIndexScreen::enter() {
  window_.setWindowTitle(QStringLiteral("ZEM LESSON PLAN EDITOR - Lesson Plan Index"));
  window_.frame()->setEditor(nullptr);
  window_.listHeader()->setShowUserAndDate(true);
  window_.setCommandEnabled(command::kSave, false);
  showStatus({});
  refresh();
  // The tool bar comes last because Delete, Cut and Copy depend on the selection refresh() has
  // just made.
  setToolBarState();
}

QString LessonIndexScreen::rowOf(int slot) {
  LessonEntry e;
  if (dispatch(ws_, action::kGet, object_kind::kLesson, to16(slot), &e) != kOk) {
    // A slot that can't be read still gets a row, so later rows keep matching their slots: slot 4
    // shows just "5".
    return row_number(slot);
  }
  return QStringLiteral("%1\t%2\t%3\t%4")
      .arg(row_number(slot), to_qstring(e.title.str()), to_qstring(e.user.str()),
           to_qstring(e.date.str()));
}

void LessonIndexScreen::refresh() {
  QStringList rows;
  int count = ws_.lpdb.header().slot_count;
  for (int slot = 0; slot < count; ++slot) rows << rowOf(slot);
  setRows(rows, ws_.lesson.CurrentLesson);
}

void LessonIndexScreen::closeRequested() {
  command(command::kClose);
}

}  // namespace lp::ui

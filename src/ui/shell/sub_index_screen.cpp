/*
 * Lists the pages of the open lesson, one row per possible page. Both enter() and refresh() build
 * the rows from the workspace and differ in the selection: the first takes a preselection, the
 * second keeps the row selected so far.
 */
#include "ui/shell/sub_index_screen.h"

#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/narrow.h"
#include "ui/shell/commands.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"

namespace lp::ui {

SubIndexScreen::SubIndexScreen(MainWindow& window, const ScreenContext& context,
                               std::shared_ptr<const ScreenCommands> commands)
    : IndexScreen(window, context, std::move(commands), MenuScreen::SubIndex) {}

void SubIndexScreen::enter() {
  window_.setWindowTitle(QStringLiteral("ZEM LESSON PLAN EDITOR - Lesson Plan Sub-Index"));
  window_.frame()->setEditor(nullptr);
  window_.listHeader()->setShowUserAndDate(false);
  window_.setCommandEnabled(command::kSave, false);
  showStatus(ws_.lesson.lesson.title.str());
  // Worked out while CurrentPageIndex still has its old value; the next line resets it.
  int selected = sub_index_preselection(ws_);
  ws_.lesson.CurrentPageIndex = -1;
  setRows(rows(), selected);
  setToolBarState();
}

QStringList SubIndexScreen::rows() {
  QStringList rows;
  int pages = ws_.lesson.lesson.page_count;
  for (int position = 0; position < pages; ++position) {
    PageEntry entry;
    StatusWord status =
        dispatch(ws_, action::kGet, object_kind::kLessonPage, to16(position), &entry);
    // A failed read is reported but still adds its row, so that row index and page position stay
    // equal.
    if (status != kOk) show_error(ws_.ui, status);
    rows << QStringLiteral("%1\t%2").arg(row_number(position), to_qstring(entry.title.str()));
  }
  // Unused positions get a bare number: 3 pages of at most 5 give two such rows.
  int most = ws_.lpdb.header().max_pages;
  for (int position = pages; position < most; ++position) rows << row_number(position);
  return rows;
}

void SubIndexScreen::refresh() {
  QStringList all = rows();
  int selected = selectedRow();
  // If the list got shorter, a selection past its end becomes -1: row 4 of only 4 rows no longer
  // exists.
  setRows(all, selected < all.size() ? selected : -1);
}

// Closing the main window here is "E&xit...".
void SubIndexScreen::closeRequested() {
  command(command::kExit);
}

}  // namespace lp::ui

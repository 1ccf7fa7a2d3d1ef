#include "ui/shell/sub_index_screen.h"

#include "lpdb/page_numbers.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/close_flow.h"
#include "ui/shell/commands.h"
#include "ui/shell/flag_bits.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {
namespace {

// The page title of a row: the text between the first tab and the next.
std::string title_of_row(const QString& row) {
  return to_bytes(row.section(QLatin1Char('\t'), 1, 1));
}

}  // namespace

SubIndexScreen::SubIndexScreen(MainWindow& window, const ScreenContext& context)
    : IndexScreen(window, context) {}

int SubIndexScreen::pageCount() const {
  return ws_.lesson.lesson.page_count;
}

void SubIndexScreen::enter() {
  window_.setWindowTitle(QStringLiteral("ZEM LESSON PLAN EDITOR - Lesson Plan Sub-Index"));
  window_.frame()->setEditor(nullptr);
  window_.listHeader()->setShowUserAndDate(false);
  window_.setCommandEnabled(command::kSave, false);
  showStatus(ws_.lesson.lesson.title.str());
  ws_.lesson.CurrentPageIndex = -1;
  refresh();
  setToolBarState();
}

void SubIndexScreen::refresh() {
  QStringList rows;
  int pages = pageCount();
  for (int position = 0; position < pages; ++position) {
    PageEntry entry;
    StatusWord status =
        dispatch(ws_, action::kGet, object_kind::kLessonPage, to16(position), &entry);
    if (status != kOk) showError(status);
    rows << QStringLiteral("%1\t%2").arg(row_number(position), to_qstring(entry.title.str()));
  }
  int most = ws_.lpdb.header().max_pages;
  for (int position = pages; position < most; ++position) rows << row_number(position);
  int selected = selectedRow();
  setRows(rows, selected < rows.size() ? selected : -1);
}

void SubIndexScreen::command(int number) {
  switch (number) {
    case command::kCreateLp:
      createPage(false);
      break;
    case command::kPaste:
      createPage(true);
      break;
    case command::kDelete:
      removePage(false);
      break;
    case command::kCut:
      removePage(true);
      break;
    case command::kCopy:
      copyPage();
      break;
    case command::kOpen:
      openPage(PageOpening::OpenCommand);
      break;
    case command::kDeleteProfile:
      deleteProfile(-1);
      break;
    case command::kExit:
    case command::kClose:
      leave_screen(context_, number == command::kExit,
                   [this](bool save, bool exitProgram) { closeView(save, exitProgram); });
      break;
    default:
      break;
  }
}

// Closing the main window here is "E&xit...".
void SubIndexScreen::closeRequested() {
  command(command::kExit);
}

void SubIndexScreen::closeView(bool save, bool exitProgram) {
  if (save) {
    StatusWord status = dispatch(ws_, action::kUpdate, object_kind::kLessonPage, 0);
    if (status != kOk) showError(status);
    set_editor_flag(ws_.state.flags, editor_flag::kDatabaseWritten, false);
  }
  if (exitProgram) {
    window_.endProgram();
  } else {
    window_.showScreen(ScreenId::LessonIndex);
  }
}

void SubIndexScreen::updateMenuState() {
  IndexScreen::updateMenuState();
  int row = selectedRow();
  bool page = row >= 0 && row < pageCount();
  for (int number : {command::kDelete, command::kOpen, command::kCopy, command::kCut}) {
    enable(number, page);
  }
  enable(command::kPaste, ws_.lesson.clipboard.kind == clip_kind::kPage);
  enable(command::kCreateLp, row >= 0 && row <= pageCount());
  enable(command::kLessonPassword, false);
  enable(command::kDeleteProfile, ws_.lesson.lesson.profile_page != 0);
}

void SubIndexScreen::createPage(bool paste) {
  int position = selectedRow();
  if (position < 0) return showError(msg::kSelectSlotToCreate);
  if (position < pageCount()) {
    return showFreeText("Can not perform operation on existing lesson");
  }
  StatusWord status;
  if (paste) {
    status = dispatch(ws_, action::kPaste, object_kind::kLessonPage, to16(position));
  } else {
    if (allocate_page_number(ws_.lpdb, ws_.ui, ws_.state.flags, true) < 0) {
      return showError(msg::kNoMoreFreePages);
    }
    CreateDialog::Options options;
    options.titleLimit = titleLimit();
    std::optional<ScreenDialogs::Created> created = dialogs_.askCreate(options);
    if (!created) return;
    PageEntry entry;
    entry.title.assign(created->title);
    entry.number = kAllocateNumber;
    status = dispatch(ws_, action::kCreate, object_kind::kLessonPage, to16(position), &entry);
  }
  if (status != kOk) showError(status);
  refresh();
  selectRow(position);
}

void SubIndexScreen::removePage(bool cut) {
  int position = selectedRow();
  if (position < 0) return showError(msg::kSelectItemToDelete);
  if (position >= pageCount()) return showFreeText("Can not perform operation on empty slot");
  if (!cut && !dialogs_.askYesNo(QStringLiteral("Delete lesson page"),
                                 QStringLiteral("Are you sure you want to delete?"))) {
    return;
  }
  StatusWord status =
      dispatch(ws_, cut ? action::kCut : action::kDelete, object_kind::kLessonPage, to16(position));
  if (status != kOk) showError(status);
  refresh();
  selectRow(position);
  if (cut && ws_.lesson.clipboard.kind == clip_kind::kPage) showClipboardInPaste();
}

void SubIndexScreen::copyPage() {
  int position = selectedRow();
  if (position < 0 || position >= pageCount()) return showError(msg::kSelectItemToCopy);
  StatusWord status = dispatch(ws_, action::kCopy, object_kind::kLessonPage, to16(position));
  if (status != kOk) return showError(status);
  showClipboardInPaste();
}

void SubIndexScreen::openPage(PageOpening how) {
  int position = selectedRow();
  if (position < 0) return showError(msg::kSelectItemToModify);
  std::string stamp = title_of_row(window_.list()->rowText(position));
  StatusWord status =
      dispatch(ws_, action::kModify, object_kind::kLessonPage, to16(position), &stamp);
  hide_working(ws_.ui);
  if (status != kOk) return showError(status);
  context_.clock.pageOpened(how);
  window_.showScreen(ScreenId::PageEdit);
}

}  // namespace lp::ui

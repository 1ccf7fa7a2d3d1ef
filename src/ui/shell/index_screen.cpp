#include "ui/shell/index_screen.h"

#include <algorithm>

#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "ui/shell/commands.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {

QString row_number(int index) {
  return QString::number(index + 1);
}

IndexScreen::IndexScreen(MainWindow& window, const ScreenContext& context)
    : window_(window), context_(context), ws_(context.ws), dialogs_(context.dialogs) {}

int IndexScreen::selectedRow() const {
  return window_.list()->selectedRow();
}

void IndexScreen::selectRow(int row) {
  window_.list()->selectRow(row);
}

void IndexScreen::setRows(const QStringList& rows, int selected) {
  IndexList* list = window_.list();
  list->clear();
  list->addItems(rows);
  list->selectRow(selected);
}

void IndexScreen::setRow(int row, const QString& text) {
  if (QListWidgetItem* item = window_.list()->item(row)) item->setText(text);
}

void IndexScreen::showError(StatusWord status) {
  show_error(ws_.ui, status);
}

void IndexScreen::showFreeText(const char* text) {
  show_error(ws_.ui, msg::kDetailOnly, text);
}

bool IndexScreen::askLessonPassword(int slot) {
  return dialogs_.askPassword([this, slot](const std::string& password) {
    std::string text = password;
    return dispatch(ws_, action::kCheck, object_kind::kPassword, static_cast<std::int16_t>(slot),
                    &text);
  });
}

int IndexScreen::titleLimit() const {
  int columns = ws_.settings.COLUMN;
  if (ws_.settings.flags.SRC_NUMBER) columns -= 10;
  return std::clamp(columns, 1, 36);
}

void IndexScreen::showClipboardInPaste() {
  std::string_view name = object_kind_name(ws_.lesson.clipboard.kind);
  window_.setCommandText(command::kPaste, QStringLiteral("&Paste %1").arg(to_qstring(name)));
  window_.toolBar()->setButtonEnabled(command::kPaste, true);
}

void IndexScreen::showStatus(const std::string& lessonTitle) {
  StatusFields* status = window_.status();
  status->setHintVisible(false);
  status->setText(StatusFields::Title, to_qstring(lessonTitle));
  status->setText(StatusFields::Narrow, to_qstring(ws_.state.UserName));
  status->setText(StatusFields::Wide, to_qstring(today_date_text()));
}

void IndexScreen::deleteProfile(int slot) {
  if (!dialogs_.askYesNo(QStringLiteral("Delete profile"),
                         QStringLiteral("Are you sure you want to delete profile page?"))) {
    return;
  }
  StatusWord status =
      dispatch(ws_, action::kDelete, object_kind::kProfilePopup, static_cast<std::int16_t>(slot));
  if (status != kOk) showError(status);
}

void IndexScreen::enable(int command, bool enabled) {
  window_.setCommandEnabled(command, enabled);
}

void IndexScreen::grayUnavailableCommands() {
  for (int number :
       {command::kDirectory, command::kPreview, command::kPopupView, command::kHistory,
        command::kCopyToDisk, command::kProfile, command::kModifyProfile, command::kModifyGrid,
        command::kExportTelvo, command::kUpdateAll, command::kPageLevel}) {
    enable(number, false);
  }
  window_.toolBar()->setButtonEnabled(command::kPreview, false);
}

void IndexScreen::setToolBarState() {
  ToolBar* bar = window_.toolBar();
  for (int number : {command::kCreateLp, command::kOpen, command::kClose}) {
    bar->setButtonEnabled(number, true);
  }
  bar->setButtonEnabled(command::kSave, false);
  bool selected = selectedRow() >= 0;
  for (int number : {command::kDelete, command::kCut, command::kCopy}) {
    bar->setButtonEnabled(number, selected);
  }
  bar->setButtonEnabled(command::kPaste, ws_.lesson.clipboard.kind != clip_kind::kNone);
  grayUnavailableCommands();
}

void IndexScreen::updateMenuState() {
  for (int number :
       {command::kSave, command::kStep, command::kAtis, command::kPopup, command::kButton,
        command::kLockAllStep, command::kImport, command::kRowColumnDisplay, command::kTypeover,
        command::kHelpText, command::kUndo, command::kRedo}) {
    enable(number, false);
  }
  if (QMenu* cdb = window_.cdbLabelMenu()) cdb->setEnabled(false);
  grayUnavailableCommands();
}

}  // namespace lp::ui

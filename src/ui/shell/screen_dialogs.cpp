/*
 * Answers the screens' questions by running real modal dialogs. Each call builds its dialog on the
 * stack with the current owner, waits for it and reduces the outcome to a plain value; as owner_
 * is a QPointer, a destroyed owner becomes null.
 */
#include "ui/shell/screen_dialogs.h"

#include "ui/profile/grid_dialog.h"
#include "ui/shell/history_dialog.h"
#include "ui/shell/latin1.h"
#include "ui/shell/qt_ui_port.h"

namespace lp::ui {

std::optional<ScreenDialogs::Created> QtScreenDialogs::askCreate(
    const CreateDialog::Options& options) {
  CreateDialog dialog(ui_, options, owner_.data());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The fields are read after exec() but before the dialog goes out of scope, and the title is
  // converted to bytes.
  return Created{to_bytes(dialog.title()), dialog.profileChosen()};
}

bool QtScreenDialogs::askPassword(const PasswordDialog::Check& check) {
  PasswordDialog dialog(ui_, check, owner_.data());
  return dialog.exec() == QDialog::Accepted;
}

bool QtScreenDialogs::askYesNo(const QString& title, const QString& text) {
  return askQuestion(owner_.data(), title, text);
}

void QtScreenDialogs::askLessonPassword(bool isProtected,
                                        const LessonPasswordDialog::Apply& apply) {
  LessonPasswordDialog dialog(ui_, isProtected, apply, owner_.data());
  dialog.exec();
}

ExitBox::Answer QtScreenDialogs::askExit() {
  return ExitBox::ask(owner_.data());
}

bool QtScreenDialogs::askHistory(const AnswerCheck& accept) {
  HistoryDialog dialog(ui_, accept, owner_.data());
  return dialog.exec() == QDialog::Accepted;
}

// Not pure, so an implementation without a grid dialog need not override it.
bool ScreenDialogs::askGrid(Workspace& /*ws*/) {
  return false;
}

bool QtScreenDialogs::askGrid(Workspace& ws) {
  // Only whether a grid was chosen is passed on, not the returned value.
  return GridDialog::choose(ws, owner_.data()).has_value();
}

}  // namespace lp::ui

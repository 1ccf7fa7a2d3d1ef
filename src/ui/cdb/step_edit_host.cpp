/*
 * Keeps one step edit dialog for a page editor and routes menu commands and menu state to it.
 * open() fills a guarded pointer that turns null by itself once the dialog is deleted, so the
 * methods test isOpen() before using it.
 */
#include "ui/cdb/step_edit_host.h"

#include "shell/command_numbers.h"
#include "ui/cdb/step_edit_entry.h"

namespace lp::ui {

bool StepEditHost::close() {
  // done() may refuse, so the result is read from the dialog's visibility afterwards.
  if (isOpen()) dialog_->done(QDialog::Accepted);
  return !isOpen();
}

void StepEditHost::open(QWidget* parent, std::function<void(const ChangeReport&)> closed) {
  // A second open only raises the window; the new `closed` callback is dropped and the first one
  // stays connected.
  if (isOpen()) {
    dialog_->raise();
    dialog_->activateWindow();
    return;
  }
  dialog_ = showStepEditDialog(ws_, context_, parent);
  if (!dialog_) return;
  QObject::connect(dialog_, &StepEditDialog::closed, dialog_,
                   [closed = std::move(closed)](const ChangeReport& report) { closed(report); });
}

bool StepEditHost::command(int number) {
  if (!isOpen()) return false;
  // Edit commands answer for themselves when nothing is highlighted.
  bool edit = number == command::kDelete || number == command::kCopy || number == command::kOpen ||
              number == command::kCut || number == command::kPaste;
  // A greyed command reached by its shortcut does nothing either.
  auto enabled = step_edit_command_enabled(ws_, dialog_->session(), number);
  // A disabled CDB label command counts as handled, so the caller gets true although nothing ran.
  if (!edit && enabled && !*enabled) return true;
  bool cdbLabel = number >= command::kSelection && number <= command::kVarMalf;
  if (!cdbLabel && !edit) return false;
  dialog_->command(number);
  return true;
}

void StepEditHost::menuState(const QList<int>& commands,
                             const std::function<void(int, bool)>& setEnabled,
                             QMenu* cdbLabelMenu) const {
  if (!isOpen()) return;
  for (int number : commands) {
    if (auto enabled = step_edit_command_enabled(ws_, dialog_->session(), number)) {
      setEnabled(number, *enabled);
    }
  }
  if (cdbLabelMenu) cdbLabelMenu->setEnabled(true);
}

}  // namespace lp::ui

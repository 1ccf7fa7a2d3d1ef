/*
 * Opens a modeless step edit dialog, but only when the page has an edit step; otherwise an error
 * box appears and the caller gets null, which it must check for.
 */
#include "ui/cdb/step_edit_entry.h"

#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "ui/cdb/step_edit_dialog.h"

namespace lp::ui {

StepEditDialog* showStepEditDialog(Workspace& ws, StepEditContext& context, QWidget* parent) {
  if (!ws.page().step_list.edit_step) {
    show_error(ws.ui, msg::kSelectItemToModify);
    return nullptr;
  }
  auto* dialog = new StepEditDialog(ws, context, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

}  // namespace lp::ui

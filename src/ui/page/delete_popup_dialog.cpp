/*
 * Asks for confirmation before a popup box is deleted, with its source file as an option. The
 * workspace, box and report are held by reference, so they must outlive the dialog.
 */
#include "ui/page/delete_popup_dialog.h"

#include <QVBoxLayout>

#include "flows/popup_lists.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "ui/page/dialog_buttons.h"

namespace lp::ui {

DeletePopupDialog::DeletePopupDialog(Workspace& ws, TEXTBOX& box, ChangeReport& report,
                                     QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      box_(box),
      report_(report),
      withFile_(new QCheckBox(QStringLiteral("Delete &Associated  Popup Source File"), this)) {
  setObjectName("delpopup");
  setWindowTitle(QStringLiteral("Confirm delete popup"));
  withFile_->setObjectName("button212");
  // Decided once, when the dialog is built. The check box starts unticked, so the file goes only
  // on request.
  withFile_->setEnabled(popup_file_deletable(ws_, box_));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(withFile_);
  // The buttons are already children of the dialog, so the lookup below finds OK before the row
  // joins the layout.
  QHBoxLayout* buttons = ok_cancel_row(this, QStringLiteral("&Delete"), QStringLiteral("&Cancel"));
  // The dialog's Delete is its OK: the template names it 272.
  findChild<QWidget*>(QStringLiteral("button1012"))->setObjectName("button272");
  layout->addLayout(buttons);
}

void DeletePopupDialog::accept() {
  bool withFile = withFile_->isEnabled() && withFile_->isChecked();
  if (StatusWord status = delete_popup_box(ws_, box_, withFile, report_); status != kOk) {
    show_error(ws_.ui, status);
  }
  // Reached after an error too: the message is shown first, and the dialog still closes as
  // accepted.
  QDialog::accept();
}

}  // namespace lp::ui

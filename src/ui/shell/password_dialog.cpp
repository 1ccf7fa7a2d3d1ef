/*
 * Asks for a password and lets the caller's check decide whether the dialog may close.
 */
#include "ui/shell/password_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>

#include "shell/boxes.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

PasswordDialog::PasswordDialog(UiPort& ui, Check check, QWidget* parent)
    : QDialog(parent), ui_(ui), check_(std::move(check)), field_(new QLineEdit(this)) {
  setObjectName("password");
  setWindowTitle(QStringLiteral("Enter lesson password"));
  field_->setObjectName("passwordField");
  field_->setEchoMode(QLineEdit::Password);
  field_->setMaxLength(9);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &PasswordDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Password"), field_);
  layout->addRow(buttons);
}

// Only the base class's accept() closes the dialog, so a result of Accepted means that the check
// returned kOk. The check must not be empty, as calling an empty std::function throws.
void PasswordDialog::accept() {
  StatusWord status = check_(to_bytes(field_->text()));
  if (status != kOk) {
    show_error(ui_, status);
    field_->clear();
    field_->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace lp::ui

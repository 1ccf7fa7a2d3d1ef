/*
 * Collects a lesson password request, checks what can be checked locally, and hands the rest to
 * the apply_ callback. The protected flag, fixed at construction, decides which fields are laid
 * out and which actions are possible. accept() builds a Request from the fields, and the dialog
 * closes as accepted only after the callback returns kOk.
 */
#include "ui/shell/lesson_password_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

QLineEdit* password_field(QWidget* parent, const char* name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setEchoMode(QLineEdit::Password);
  field->setMaxLength(9);
  return field;
}

}  // namespace

LessonPasswordDialog::LessonPasswordDialog(UiPort& ui, bool isProtected, Apply apply,
                                           QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      protected_(isProtected),
      apply_(std::move(apply)),
      current_(password_field(this, "currentPassword")),
      new_(password_field(this, "newPassword")),
      verify_(password_field(this, "verifyPassword")),
      change_(new QRadioButton(QStringLiteral("&Change password"), this)),
      remove_(new QRadioButton(QStringLiteral("&Remove password"), this)) {
  setObjectName("LessonPassword");
  setWindowTitle(QStringLiteral("Lesson Password"));
  auto* layout = new QFormLayout(this);
  if (protected_) {
    layout->addRow(QStringLiteral("C&urrent password"), current_);
    auto* choice = new QHBoxLayout;
    choice->addWidget(change_);
    choice->addWidget(remove_);
    layout->addRow(choice);
    change_->setChecked(true);
    // Radio buttons with the same parent exclude each other, so watching this one also catches a
    // switch to Remove.
    connect(change_, &QRadioButton::toggled, this, &LessonPasswordDialog::updateFields);
  } else {
    // These widgets are children of the dialog in either mode. Left out of the layout but not
    // hidden, they would appear on top of the other fields.
    current_->hide();
    change_->hide();
    remove_->hide();
  }
  layout->addRow(QStringLiteral("&New password"), new_);
  layout->addRow(QStringLiteral("&Verify password"), verify_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &LessonPasswordDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &LessonPasswordDialog::reject);
  layout->addRow(buttons);
  // This sets the starting state, since the toggled signal is connected only after the first
  // choice is checked.
  updateFields();
}

void LessonPasswordDialog::updateFields() {
  bool needsNew = !protected_ || change_->isChecked();
  new_->setEnabled(needsNew);
  verify_->setEnabled(needsNew);
}

LessonPasswordDialog::Request LessonPasswordDialog::request() const {
  Request r;
  // An unprotected lesson keeps the default action, Set.
  if (protected_) r.action = change_->isChecked() ? Action::Change : Action::Remove;
  r.current = to_bytes(current_->text());
  r.password = to_bytes(new_->text());
  return r;
}

void LessonPasswordDialog::accept() {
  Request r = request();
  // Removing needs no new password, so the empty and mismatch checks apply to Set and Change only.
  if (r.action != Action::Remove) {
    StatusWord refused = kOk;
    if (r.password.empty()) {
      refused = msg::kEmptyPassword;
    } else if (new_->text() != verify_->text()) {
      refused = msg::kPasswordsNotSame;
    }
    if (refused != kOk) {
      show_error(ui_, refused);
      // The repeat is cleared after either refusal, while the new password stays; focus goes to
      // the field that has to be typed next.
      verify_->clear();
      (refused == msg::kEmptyPassword ? new_ : verify_)->setFocus();
      return;
    }
  }
  StatusWord status = apply_(r);
  if (status != kOk) {
    show_error(ui_, status);
    current_->clear();
    current_->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace lp::ui

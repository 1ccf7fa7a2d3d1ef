/*
 * Asks for a name in a one-field dialog and closes it only when accept_user_name takes the text.
 * The accepted name is then read through userName.
 */
#include "ui/shell/user_name_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/boxes.h"
#include "ui/shell/latin1.h"
#include "shell/user_name_rule.h"

namespace lp::ui {

UserNameBox::UserNameBox(UiPort& ui, QWidget* parent)
    : QDialog(parent), ui_(ui), field_(new QLineEdit(this)) {
  setObjectName("PasswdBox");
  setWindowTitle(QStringLiteral("ZEM Vorovo Dedu Zedodi"));
  field_->setObjectName("edit502");
  field_->setMaxLength(static_cast<int>(kUserNameCapacity));
  auto* label = new QLabel(QStringLiteral("&Name:"), this);
  label->setBuddy(field_);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("button1012");
  // As the default button, OK also answers Enter in the field.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &UserNameBox::accept);

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(field_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  setMinimumWidth(320);
}

void UserNameBox::accept() {
  // name_ is filled by the rule itself, so it changes only when the name is accepted.
  StatusWord status = accept_user_name(to_bytes(field_->text()), name_);
  if (status != kOk) {
    show_error(ui_, status);
    field_->setFocus();
    // Returning before QDialog::accept keeps the dialog open for another try.
    return;
  }
  QDialog::accept();
}

}  // namespace lp::ui

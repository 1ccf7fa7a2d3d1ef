/*
 * Makes named push buttons and the closing row of dialogs. The object names matter beyond tests,
 * since some dialogs look up "button1012" to focus or rename it.
 */
#include "ui/page/dialog_buttons.h"

#include <QPushButton>

namespace lp::ui {

QPushButton* named_button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QHBoxLayout* ok_cancel_row(QDialog* dialog, const QString& ok, const QString& cancel) {
  auto* okButton = new QPushButton(ok, dialog);
  okButton->setObjectName("button1012");
  okButton->setDefault(true);
  okButton->setAutoDefault(true);
  // Cancel keeps the auto-default that buttons in a dialog have, so Enter presses it while it has
  // the focus.
  auto* cancelButton = new QPushButton(cancel, dialog);
  cancelButton->setObjectName("button1011");
  QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
  // The row has no parent yet; the layout it is added to takes ownership.
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(okButton);
  row->addWidget(cancelButton);
  return row;
}

}  // namespace lp::ui

#include "ui/cdb/value_widgets.h"

namespace lp::ui {

QHBoxLayout* ok_cancel_row(QDialog* dialog) {
  auto* ok = named<QPushButton>(dialog, "button1012", "&OK");
  auto* cancel = named<QPushButton>(dialog, "button1011", "&Cancel");
  ok->setDefault(true);
  cancel->setAutoDefault(false);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace lp::ui

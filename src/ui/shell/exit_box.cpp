/*
 * Asks what to do with a modified page and returns the pressed button as the dialog's result code.
 * The Answer values double as those codes, so ask() can turn the result of exec() back into an
 * Answer by a cast.
 */
#include "ui/shell/exit_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lp::ui {

ExitBox::ExitBox(QWidget* parent) : QDialog(parent) {
  setObjectName("Exit");
  setWindowTitle(QStringLiteral("Close"));
  auto* text = new QLabel(QStringLiteral("Page is modified, SAVE CHANGES?"), this);
  auto* save = new QPushButton(QStringLiteral("&Save changes"), this);
  auto* ignore = new QPushButton(QStringLiteral("&Ignore changes"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  save->setObjectName("button412");
  ignore->setObjectName("button410");
  cancel->setObjectName("button1011");
  save->setDefault(true);
  // done() closes the dialog and makes exec() return the given value, here 412.
  connect(save, &QPushButton::clicked, this, [this] { done(SaveChanges); });
  connect(ignore, &QPushButton::clicked, this, [this] { done(IgnoreChanges); });
  // Cancel is 0, the same as QDialog::Rejected, so pressing Escape or closing the window also
  // counts as Cancel.
  connect(cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(save);
  buttons->addWidget(ignore);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(buttons);
}

ExitBox::Answer ExitBox::ask(QWidget* parent) {
  ExitBox box(parent);
  return static_cast<Answer>(box.exec());
}

}  // namespace lp::ui

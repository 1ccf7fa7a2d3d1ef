/*
 * Asks for a page level and is accepted only once the store_ callback has taken the typed text.
 */
#include "ui/page/page_level_dialog.h"

#include <QFormLayout>

#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

PageLevelDialog::PageLevelDialog(int level, PageDialogs::Accept store, QWidget* parent)
    : QDialog(parent), store_(std::move(store)), field_(new QLineEdit(this)) {
  setObjectName("pagelevel");
  setWindowTitle(QStringLiteral("Page Level"));
  field_->setObjectName("edit1003");
  field_->setText(QString::number(level));
  field_->selectAll();
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Page &level :"), field_);
  layout->addRow(ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("Cancel")));
}

void PageLevelDialog::accept() {
  // The text goes to the callback unchecked, so refusing an empty or non-numeric entry is up to
  // it. After a refusal the focus returns to the field.
  if (!store_(to_bytes(field_->text()))) {
    field_->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace lp::ui

/*
 * Asks whether the directory listing goes to a named file or to the printer. accept() packs the
 * controls into a request and passes it to the callback, whose status decides whether the dialog
 * closes.
 */
#include "ui/listings/directory_dialog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "listings/directory_listing.h"
#include "ui/listings/listing_widgets.h"
#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

constexpr int kLongestName = 60;

}  // namespace

DirectoryDialog::DirectoryDialog(DirectoryApply apply, QWidget* parent)
    : QDialog(parent),
      apply_(std::move(apply)),
      toFile_(named<QRadioButton>(this, "button703", "To &file : ")),
      toPrinter_(named<QRadioButton>(this, "button705", "To &printer")),
      name_(named<QLineEdit>(this, "edit1009", kDirectoryListingName)) {
  setObjectName("dir");
  setWindowTitle(QStringLiteral("Directory"));
  toFile_->setChecked(true);
  name_->setMaxLength(kLongestName);
  // The field starts enabled and the file radio is already checked, so the two agree before the
  // first toggle.
  connect(toFile_, &QRadioButton::toggled, name_, &QLineEdit::setEnabled);
  auto* choices = new QGridLayout;
  choices->addWidget(toFile_, 0, 0);
  choices->addWidget(name_, 0, 1);
  choices->addWidget(toPrinter_, 1, 0);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addLayout(ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("Cancel")));
  setMinimumWidth(360);
}

DirectoryRequest DirectoryDialog::request() const {
  // The name goes along even when the printer is chosen; the flag before it tells the two cases
  // apart.
  return {toFile_->isChecked(), to_bytes(name_->text())};
}

void DirectoryDialog::accept() {
  // On any other status the dialog stays open with its entries kept, ready for another name.
  if (apply_(request()) != kOk) {
    name_->setFocus();
    return;
  }
  QDialog::accept();
}

}  // namespace lp::ui

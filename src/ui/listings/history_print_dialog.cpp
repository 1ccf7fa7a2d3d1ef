/*
 * Asks which lesson histories to list and where to send them. The preset fills the controls,
 * request() reads them back into the same kind of structure, and accept() passes that to the
 * callback. Since accept() does not end the dialog, the user can alter the fields and send another
 * request.
 */
#include "ui/listings/history_print_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/listings/listing_widgets.h"
#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

HistoryPrintDialog::HistoryPrintDialog(const HistoryListingRequest& preset,
                                       HistoryListingApply apply, QWidget* parent)
    : QDialog(parent),
      apply_(std::move(apply)),
      full_(named<QRadioButton>(this, "button700", "&Full")),
      partial_(named<QRadioButton>(this, "button701", "P&artial")),
      lesson_(named<QLineEdit>(this, "edit1027", preset.lesson.c_str())),
      screen_(named<QCheckBox>(this, "button702", "Output to &Screen")),
      printer_(named<QCheckBox>(this, "button705", "Output to &printer")),
      copies_(named<QLineEdit>(this, "edit1009", preset.copies.c_str())) {
  setObjectName("hisprint");
  setWindowTitle(QStringLiteral("History"));
  full_->setChecked(preset.full);
  partial_->setChecked(!preset.full);
  screen_->setChecked(preset.screen);
  printer_->setChecked(preset.printer);
  auto* range = new QGroupBox(this);
  // Setting the layout on the box makes the box the parent of both radios. They stay siblings,
  // which is what keeps them mutually exclusive.
  range->setLayout(two_checks_and_field(full_, partial_,
                                        buddy_label(this, "&Lesson Plan # :", lesson_), lesson_));
  QGridLayout* output =
      two_checks_and_field(screen_, printer_, buddy_label(this, "Cop&ies :", copies_), copies_);
  auto* top = new QHBoxLayout;
  top->addWidget(range);
  top->addLayout(output);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("&Cancel")));
  // With a lesson given, Enter lists it at once.
  if (!preset.full) {
    // Runs from the event loop, after the constructor has returned. It finds OK by its object
    // name, so this lookup must change along with the name given in ok_cancel_row.
    QTimer::singleShot(0, this, [this] { findChild<QPushButton*>("button1012")->setFocus(); });
  }
}

HistoryListingRequest HistoryPrintDialog::request() const {
  HistoryListingRequest r;
  r.full = full_->isChecked();
  // The lesson is read even with Full chosen, and the copies even without the printer; the flags
  // beside them tell what was asked for.
  r.lesson = to_bytes(lesson_->text());
  r.screen = screen_->isChecked();
  r.printer = printer_->isChecked();
  r.copies = to_bytes(copies_->text());
  return r;
}

void HistoryPrintDialog::accept() {
  // QDialog::accept is not called here, so exec() keeps running and Cancel is what ends it.
  apply_(request());
}

}  // namespace lp::ui

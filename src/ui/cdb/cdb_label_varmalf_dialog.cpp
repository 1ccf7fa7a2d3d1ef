/*
 * Edits a variable malfunction: a label and four numbers, handled as text until OK. reinitialise
 * opens a form and a fresh item and fills the fields, both at construction and when the dialog is
 * reused. accept copies the fields to the form and closes the dialog only if confirm_varmalf
 * agrees.
 */
#include "ui/cdb/cdb_label_varmalf_dialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "ui/cdb/value_widgets.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// Field ids, texts, numbers_ and form_.numbers share one index: position 1 is edit231, the rate.
constexpr std::array<int, 4> kNumberFields = {1045, 231, 1046, 1049};
constexpr std::array<const char*, 4> kNumberTexts = {
    "&Magnitude (%): (-100  100)", "&Rate (%/s): (0-9) ", "A&mplitude(%): (-100  100)",
    "&Frequency Hz:  (0-9) "};
constexpr int kNumberLimit = 20;

}  // namespace

VarMalfDialog::VarMalfDialog(Workspace& ws, const SELECTION* existing, QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      label_(named<QLineEdit>(this, "edit718")),
      low_(named<QLabel>(this, "label1016")),
      high_(named<QLabel>(this, "label1017")) {
  setObjectName("VARMALF");
  auto* fields = new QFormLayout;
  auto* labelText = new QLabel(QStringLiteral("CDB &label :"), this);
  labelText->setBuddy(label_);
  fields->addRow(labelText, label_);
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    numbers_[i] = named<QLineEdit>(this, control_name("edit", kNumberFields[i]));
    numbers_[i]->setMaxLength(kNumberLimit);
    auto* text = new QLabel(QString::fromLatin1(kNumberTexts[i]), this);
    text->setBuddy(numbers_[i]);
    fields->addRow(text, numbers_[i]);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(low_);
  layout->addWidget(high_);
  layout->addLayout(ok_cancel_row(this));
  // Must come after the loop, since showForm writes through the numbers_ pointers created there.
  reinitialise(existing);
}

void VarMalfDialog::reinitialise(const SELECTION* existing) {
  form_ = open_varmalf_form(existing);
  // The previous item is destroyed here, so a reference obtained earlier from item() must not be
  // used after this call.
  item_ = existing ? copy_selection(*existing) : new_selection();
  showForm();
  label_->setFocus();
}

void VarMalfDialog::showForm() {
  setWindowTitle(to_qstring(form_.caption));
  label_->setText(to_qstring(form_.label));
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    numbers_[i]->setText(to_qstring(form_.numbers[i]));
  }
  low_->hide();
  high_->hide();
}

void VarMalfDialog::accept() {
  form_.label = to_bytes(label_->text());
  for (std::size_t i = 0; i < numbers_.size(); ++i) {
    form_.numbers[i] = to_bytes(numbers_[i]->text());
  }
  if (!confirm_varmalf(ws_, form_, *item_)) return;
  QDialog::accept();
}

}  // namespace lp::ui

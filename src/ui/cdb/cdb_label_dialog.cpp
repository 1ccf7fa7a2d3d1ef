/*
 * Edits one CDB label item through a form kept apart from the widgets. The constructor opens the
 * form and showForm copies it to the controls; a click on a relation or type first reads the typed
 * text back, then lets the form's rules change it and shows the outcome. OK reads the fields once
 * more and has confirm_cdb_label check them and work on the dialog's own item. The flow functions
 * decide what is visible and valid, so this code just moves values.
 */
#include "ui/cdb/cdb_label_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/cdb/value_widgets.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// The type radios: Boolean, Integer, Alpha, Real.
constexpr std::array<std::uint8_t, 4> kTypes = {3, 4, 1, 7};
// The three arrays and types_ share one index: position 2 is type 1, radio 1014 and the text
// "A&lpha". A change to one needs the same change in the others.
constexpr std::array<int, 4> kTypeRadios = {1010, 1013, 1014, 1015};
constexpr std::array<const char*, 4> kTypeTexts = {"&Boolean", "&Integer", "A&lpha", "&Real"};

}  // namespace

// item_ is a record the dialog owns, copied from `existing` or new, so the caller's selection is
// not edited in place. The workspace is kept by reference and must outlive the dialog.
CdbLabelDialog::CdbLabelDialog(Workspace& ws, std::uint8_t list, const SELECTION* existing,
                               QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      form_(open_cdb_label_form(ws, list, existing)),
      item_(existing ? copy_selection(*existing) : new_selection()),
      label_(named<QLineEdit>(this, "edit1008")),
      value_(named<QLineEdit>(this, "edit1009")),
      relations_(this, [this](char relation) { chooseRelation(relation); }),
      relative_(named<QCheckBox>(this, "check1102", "Relative to current value")),
      delayLabel_(named<QLabel>(this, "label1130", "Delay Set (seconds):")),
      delay_(named<QLineEdit>(this, "edit1131")),
      typeGroup_(new QButtonGroup(this)) {
  setObjectName("CDB");
  build();
  showForm();
  label_->setFocus();
}

void CdbLabelDialog::build() {
  label_->setMaxLength(static_cast<int>(kCdbFieldLimit));
  value_->setMaxLength(static_cast<int>(kCdbFieldLimit));
  auto* grid = new QGridLayout;
  auto* labelText = new QLabel(QStringLiteral("CDB &label:"), this);
  auto* valueText = new QLabel(QStringLiteral("&Value:"), this);
  labelText->setBuddy(label_);
  valueText->setBuddy(value_);
  grid->addWidget(labelText, 0, 0);
  grid->addWidget(label_, 0, 1);
  grid->addWidget(valueText, 1, 0);
  grid->addWidget(value_, 1, 1);
  auto* typeRow = new QHBoxLayout;
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    std::uint8_t type = kTypes[i];
    types_[i] = named<QRadioButton>(this, control_name("radio", kTypeRadios[i]), kTypeTexts[i]);
    typeGroup_->addButton(types_[i]);
    connect(types_[i], &QRadioButton::clicked, this, [this, type] {
      // The typed text must be in the form before the type changes, because the value field is
      // then rewritten from the form and unread typing would be lost.
      readFields();
      choose_cdb_type(form_, type);
      value_->setText(to_qstring(form_.value));
    });
    typeRow->addWidget(types_[i]);
  }
  auto* delayRow = new QHBoxLayout;
  delayRow->addWidget(delayLabel_);
  delayRow->addWidget(delay_);
  delay_->setMaxLength(5);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(relations_.layout());
  layout->addWidget(relative_);
  layout->addLayout(typeRow);
  layout->addLayout(delayRow);
  layout->addLayout(ok_cancel_row(this));
}

void CdbLabelDialog::showForm() {
  setWindowTitle(to_qstring(form_.caption));
  label_->setText(to_qstring(form_.label));
  value_->setText(to_qstring(form_.value));
  relations_.show(form_.show_relations, form_.show_not_equal, form_.relation);
  relative_->setVisible(form_.show_relative);
  relative_->setChecked(form_.relative);
  delayLabel_->setVisible(form_.show_delay);
  delay_->setVisible(form_.show_delay);
  delay_->setText(to_qstring(form_.delay));
  // An exclusive group does not let its checked button be unchecked. Exclusivity is lifted so that
  // the radios can all end up clear when data_type is none of the four, and restored for the
  // user's clicks.
  typeGroup_->setExclusive(false);
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    types_[i]->setVisible(form_.show_types);
    types_[i]->setChecked(form_.data_type == kTypes[i]);
  }
  typeGroup_->setExclusive(true);
}

void CdbLabelDialog::readFields() {
  form_.label = to_bytes(label_->text());
  form_.value = to_bytes(value_->text());
  form_.delay = to_bytes(delay_->text());
  form_.relative = relative_->isChecked();
}

void CdbLabelDialog::chooseRelation(char relation) {
  readFields();
  choose_cdb_relation(form_, relation);
  // Shows the relation the form holds after the choice, which need not be taken to be the one
  // clicked. The caption is refreshed as well, since it also comes from the form.
  relations_.check(form_.relation);
  setWindowTitle(to_qstring(form_.caption));
}

void CdbLabelDialog::accept() {
  readFields();
  // A refused form leaves the dialog open with the typed text still in its fields.
  if (!confirm_cdb_label(ws_, form_, *item_)) return;
  QDialog::accept();
}

}  // namespace lp::ui

/*
 * Runs the value dialogs from one form state, `form_`, which decides the widgets shown, their
 * texts and whether they are enabled. Input from the buttons, slider, item list and value field
 * goes through the value_form functions, which get the form to work on, and the widgets are then
 * refreshed from it. reinitialise() loads another item into the same window, and accept() collects
 * the fields before the form is confirmed.
 */
#include "ui/cdb/value_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "cdb/slider.h"
#include "ui/cdb/value_widgets.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

constexpr int kPageStep = 20;

}  // namespace

ValueDialog::ValueDialog(Workspace& ws, lp::ValueDialog dialog, const SELECTION& item,
                         QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      dialog_(dialog),
      title_(named<QLabel>(this, "label1008")),
      value_(named<QLineEdit>(this, "edit1009")),
      slider_(named<QSlider>(this, "slider1010")),
      minimum_(named<QLabel>(this, "label1016")),
      maximum_(named<QLabel>(this, "label1017")),
      on_(named<QPushButton>(this, "button1013", "&On")),
      off_(named<QPushButton>(this, "button1014", "O&ff")),
      items_(named<QListWidget>(this, "list1015")),
      delayLabel_(named<QLabel>(this, "label1130", "&Delay Set (seconds):")),
      delay_(named<QLineEdit>(this, "edit1131")),
      relations_(this,
                 [this](char relation) {
                   value_form_relation(form_, relation);
                   relations_.check(form_.relation);
                   setWindowTitle(to_qstring(form_.caption));
                 }),
      relative_(named<QCheckBox>(this, "check1102", "Relative to current value")),
      note_(named<QLabel>(this, "label_note", "NOTE:This is Computation Datatype")) {
  setObjectName(QString::fromLatin1(value_dialog_name(dialog).data(),
                                    static_cast<qsizetype>(value_dialog_name(dialog).size())));
  // build() goes first because showForm() relies on the slider range it sets.
  build();
  reinitialise(item);
}

void ValueDialog::build() {
  slider_->setOrientation(Qt::Horizontal);
  // QSlider clamps its value to the range, which starts out as 0 to 99, so a higher position would
  // be cut if this came after showForm().
  slider_->setRange(0, kSliderMax);
  slider_->setSingleStep(1);
  slider_->setPageStep(kPageStep);
  delayLabel_->setBuddy(delay_);
  delay_->setMaxLength(5);
  // Push buttons in a QDialog are auto-default; switched off here so that Enter in a field cannot
  // press On or Off.
  on_->setAutoDefault(false);
  off_->setAutoDefault(false);
  connect(on_, &QPushButton::clicked, this, [this] {
    value_form_on_off(form_, true);
    showValue();
  });
  connect(off_, &QPushButton::clicked, this, [this] {
    value_form_on_off(form_, false);
    showValue();
  });
  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    value_form_slide(form_, position);
    showValue();
  });
  // Choosing an item can change the delay as well as the value, so both are shown again.
  connect(items_, &QListWidget::currentRowChanged, this, [this](int row) {
    value_form_choose(ws_, form_, row);
    delay_->setEnabled(form_.delay_enabled);
    delay_->setText(to_qstring(form_.delay));
    showValue();
  });
  // textEdited fires for the user's typing but not for setText(), so showValue() does not lead
  // back here. Only the caption is refreshed, since setting the text again would move the cursor
  // while typing.
  connect(value_, &QLineEdit::textEdited, this, [this](const QString& text) {
    value_form_type(form_, to_bytes(text));
    setWindowTitle(to_qstring(form_.caption));
  });
  auto* limits = new QHBoxLayout;
  limits->addWidget(minimum_);
  limits->addWidget(slider_, 1);
  limits->addWidget(maximum_);
  auto* onOff = new QHBoxLayout;
  onOff->addWidget(on_);
  onOff->addWidget(off_);
  auto* delayRow = new QHBoxLayout;
  delayRow->addWidget(delayLabel_);
  delayRow->addWidget(delay_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title_);
  layout->addWidget(value_);
  layout->addLayout(limits);
  layout->addLayout(onOff);
  layout->addWidget(items_);
  layout->addLayout(delayRow);
  layout->addLayout(relations_.layout());
  layout->addWidget(relative_);
  layout->addWidget(note_);
  layout->addLayout(ok_cancel_row(this));
}

void ValueDialog::reinitialise(const SELECTION& item) {
  // The whole form is replaced, so input not yet confirmed for the previous item is lost.
  form_ = open_value_form(ws_, dialog_, item);
  showForm();
  value_->setFocus();
  value_->selectAll();
}

void ValueDialog::showForm() {
  const ValueTemplate& c = form_.controls;
  title_->setVisible(c.title);
  title_->setText(to_qstring(form_.title));
  value_->setVisible(c.value);
  // The limit must be set before showValue() fills the field, because QLineEdit cuts text to its
  // current limit: with 5 left from an earlier item, a value of 8 characters would lose 3.
  value_->setMaxLength(static_cast<int>(form_.value_limit));
  value_->setReadOnly(form_.value_read_only);
  value_->setEnabled(form_.value_enabled);
  // The slider and its two limits appear together, and only if both the dialog's template and the
  // form ask for them.
  bool limits = c.slider && form_.limits_shown;
  for (QWidget* widget : {static_cast<QWidget*>(slider_), static_cast<QWidget*>(minimum_),
                          static_cast<QWidget*>(maximum_)}) {
    widget->setVisible(limits);
  }
  slider_->setEnabled(form_.slider_enabled);
  {
    // Unblocked, setValue() would run the slide handler as if the user had dragged the slider,
    // working on the form that was just opened.
    QSignalBlocker quiet(slider_);
    slider_->setValue(form_.slider);
  }
  minimum_->setText(to_qstring(form_.minimum));
  maximum_->setText(to_qstring(form_.maximum));
  on_->setVisible(c.on_off && form_.on_off_shown);
  off_->setVisible(c.on_off && form_.on_off_shown);
  items_->setVisible(c.item_list);
  {
    // Clearing and refilling would otherwise report row changes, and value_form_choose() would run
    // for rows the user never picked.
    QSignalBlocker quiet(items_);
    items_->clear();
    for (const std::string& text : form_.menu_items) items_->addItem(to_qstring(text));
    items_->setCurrentRow(form_.menu_index);
  }
  items_->setEnabled(form_.list_enabled);
  bool delay = c.delay && form_.delay_shown;
  delayLabel_->setVisible(delay);
  delay_->setVisible(delay);
  delay_->setEnabled(form_.delay_enabled);
  delay_->setText(to_qstring(form_.delay));
  relations_.show(c.relations, form_.not_equal_shown, form_.relation);
  relative_->setVisible(form_.relative_shown);
  relative_->setChecked(form_.relative);
  note_->setVisible(dialog_ == lp::ValueDialog::COMPINPUT);
  showValue();
}

void ValueDialog::showValue() {
  value_->setText(to_qstring(form_.value));
  setWindowTitle(to_qstring(form_.caption));
}

void ValueDialog::accept() {
  // The delay and the relative box have no handler that stores them when edited, so the form
  // learns of them only here, before it is confirmed.
  form_.value = to_bytes(value_->text());
  form_.delay = to_bytes(delay_->text());
  form_.relative = relative_->isChecked();
  switch (confirm_value_form(ws_, form_)) {
    case ValueOk::Apply:
      QDialog::accept();
      return;
    case ValueOk::Close:
      // OK can thus end with a rejected result: the dialog closes and the caller sees the same as
      // after Cancel.
      reject();
      return;
    // The dialog stays open with the user's input still in the fields.
    case ValueOk::Stay:
      return;
  }
}

}  // namespace lp::ui

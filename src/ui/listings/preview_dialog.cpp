/*
 * Collects which rows to list, how much of them and where to send them. Two lists hold the same
 * rows and take turns being visible; the two check boxes below them switch between the lists, and
 * each handler silences the other box while setting it. request() turns the state of the controls
 * into a plain value, and accept() passes that to the callback without ending the dialog.
 */
#include "ui/listings/preview_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/listings/listing_widgets.h"
#include "ui/listings/tabbed_text.h"
#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

PreviewDialog::PreviewDialog(const PreviewRows& rows, PreviewApply apply, QWidget* parent)
    : QDialog(parent),
      apply_(std::move(apply)),
      full_(named<QRadioButton>(this, "button700", "&Full")),
      textOnly_(named<QRadioButton>(this, "button701", "&Text only")),
      functionOnly_(named<QRadioButton>(this, "button702", "F&unction only")),
      screen_(named<QCheckBox>(this, "button703", "Output to &Screen")),
      printer_(named<QCheckBox>(this, "button705", "Output to &printer")),
      copies_(named<QLineEdit>(this, "edit1009", "1")),
      single_(named<QListWidget>(this, "list1015")),
      multiple_(named<QListWidget>(this, "list1001")),
      enableMultiple_(named<QCheckBox>(this, "button1013", "Enable multiple selections")),
      selectAll_(named<QCheckBox>(this, "button1017", "Select &All")) {
  setObjectName("preview");
  setWindowTitle(QStringLiteral("Preview"));
  full_->setChecked(true);
  screen_->setChecked(true);
  // Keeps out letters and a fourth digit while typing. An emptied field is an intermediate state
  // to the validator, and request() passes the text on as it stands.
  copies_->setValidator(new QIntValidator(1, 999, copies_));
  buildLists(rows);
  layOut(rows);
  connect(enableMultiple_, &QCheckBox::toggled, this, &PreviewDialog::multipleToggled);
  connect(selectAll_, &QCheckBox::toggled, this, &PreviewDialog::selectAllToggled);
}

// Both lists get the same rows in the same order, so an index means the same row in either and
// request() can report from whichever is in use.
void PreviewDialog::buildLists(const PreviewRows& rows) {
  for (QListWidget* list : {single_, multiple_}) {
    for (const std::string& row : rows.rows) list->addItem(to_qstring(row));
    // A view does not own its delegate; giving it the list as parent frees the two together.
    list->setItemDelegate(new TabStopDelegate(rows.tab_stop, list));
  }
  single_->setSelectionMode(QAbstractItemView::SingleSelection);
  single_->setCurrentRow(rows.selected);
  multiple_->setSelectionMode(QAbstractItemView::MultiSelection);
  multiple_->hide();
}

void PreviewDialog::layOut(const PreviewRows& rows) {
  auto* content = new QGroupBox(this);
  auto* contentRows = new QVBoxLayout(content);
  for (QWidget* radio : {full_, textOnly_, functionOnly_}) contentRows->addWidget(radio);
  QGridLayout* output = two_checks_and_field(
      screen_, printer_, buddy_label(this, "number of cop&ies :", copies_), copies_);
  auto* top = new QHBoxLayout;
  top->addWidget(content);
  top->addLayout(output);
  auto* heading = new TabStopLabel(to_qstring(rows.heading), this);
  heading->setObjectName("static1008");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(heading);
  layout->addWidget(single_);
  // Both lists share the column. The hidden one takes no space, so they appear to swap in place.
  layout->addWidget(multiple_);
  layout->addWidget(enableMultiple_);
  layout->addWidget(selectAll_);
  layout->addLayout(ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("&Cancel")));
  setMinimumWidth(460);
}

void PreviewDialog::showMultiple(bool on) {
  multiple_->setVisible(on);
  single_->setVisible(!on);
}

// On, the multiple list shows what it holds and the screen is left out;
// off, its selection goes and the single list and the screen come back.
void PreviewDialog::multipleToggled(bool on) {
  // Without the block, ticking Select All here would run selectAllToggled, which also turns the
  // printer on.
  QSignalBlocker block(selectAll_);
  if (on) {
    // The count test matters for an empty list, where 0 selected of 0 would otherwise tick Select
    // All. With three rows, three selected tick it and two do not.
    selectAll_->setChecked(multiple_->count() > 0 &&
                           multiple_->selectedItems().size() == multiple_->count());
    screen_->setChecked(false);
  } else {
    multiple_->clearSelection();
    selectAll_->setChecked(false);
    screen_->setChecked(true);
  }
  screen_->setEnabled(!on);
  showMultiple(on);
}

// On, every row goes to the printer; off, the selection goes and the
// screen may be chosen again (it stays unchecked).
void PreviewDialog::selectAllToggled(bool on) {
  // Without the block, clearing the other box below would run multipleToggled(false), which checks
  // the screen again, while this handler leaves it unchecked.
  QSignalBlocker block(enableMultiple_);
  if (on) {
    multiple_->selectAll();
    enableMultiple_->setChecked(true);
    printer_->setChecked(true);
    screen_->setChecked(false);
  } else {
    multiple_->clearSelection();
    enableMultiple_->setChecked(false);
  }
  screen_->setEnabled(!on);
  showMultiple(on);
}

PreviewRequest PreviewDialog::request() const {
  PreviewRequest r;
  // Full has no branch of its own: content then keeps the value a new PreviewRequest starts with.
  if (textOnly_->isChecked()) r.content = PreviewContent::TextOnly;
  if (functionOnly_->isChecked()) r.content = PreviewContent::FunctionOnly;
  r.screen = screen_->isChecked();
  r.printer = printer_->isChecked();
  r.copies = to_bytes(copies_->text());
  // Select All ticks this box as well, so one test covers both ways into the multiple list.
  if (enableMultiple_->isChecked()) {
    for (int row = 0; row < multiple_->count(); ++row) {
      // The selection itself is read, not the Select All box, so a row clicked off afterwards is
      // left out. Rows come out in ascending order: the first and third selected give 0 and 2.
      if (multiple_->item(row)->isSelected()) r.rows.push_back(row);
    }
  } else if (single_->currentRow() >= 0) {
    // The current row is -1 when there is none, as in an empty list, and rows then stays empty.
    r.rows.push_back(single_->currentRow());
  }
  return r;
}

void PreviewDialog::accept() {
  apply_(request());
}

}  // namespace lp::ui

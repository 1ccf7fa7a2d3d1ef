/*
 * Turns a scale into editable fields and back. The constructor fills the widgets from
 * grid_form_of(), form() reads them again, and checked() gives the result to confirm_grid_form()
 * together with scale_. Both accept() and save() pass through checked() first; save() also needs
 * its callback to return true before the dialog closes. The kind buttons drive showKind(), which
 * hides the fields the chosen kind does not use.
 */
#include "ui/profile/modgrid_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "flows/profile_grid_flow.h"
#include "page/workspace.h"
#include "ui/page/dialog_buttons.h"
#include "ui/profile/grid_pictures.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

constexpr int kSplitGrid = 2;
constexpr int kNoAlt = 3;
// The graph type buttons by kind: Normal, Box Grid, Split Grid, No Alt.
constexpr const char* kKindButtons[] = {"button1100", "button1007", "button1101", "button1103"};

QLineEdit* field(QWidget* parent, const char* name, const std::string& text) {
  auto* edit = new QLineEdit(to_qstring(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

ModGridDialog::ModGridDialog(Workspace& ws, const ProfileScaleRecord& scale, Options options,
                             QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      scale_(scale),
      options_(std::move(options)),
      hundredFeet_(scale.fine_steps != 0),
      kinds_(new QButtonGroup(this)) {
  setObjectName("modgrid");
  setWindowTitle(QStringLiteral("Modify Grid "));
  GridForm form = grid_form_of(scale);
  auto* kindLine = new QHBoxLayout;
  // The kinds run from 0 to kNoAlt, one for each entry of kKindButtons; a new kind needs a name
  // there too, or kindRow() would read past the array.
  for (int kind = 0; kind <= kNoAlt; ++kind) kindLine->addWidget(kindRow(kind));
  kindLine->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kindLine);
  layout->addWidget(gridGroup(form));
  layout->addWidget(altitudeGroup(form));
  layout->addWidget(timeGroup(form));
  layout->addWidget(feetGroup(form));
  layout->addLayout(buttonRow());
  connect(kinds_, &QButtonGroup::idClicked, this, &ModGridDialog::showKind);
  QAbstractButton* chosen = kinds_->button(form.kind);
  // A kind without a button, such as 7, falls back to Box Grid. One button is thus checked from
  // the start, and checkedId() gives a real kind rather than -1.
  if (chosen == nullptr) chosen = kinds_->button(1);
  chosen->setChecked(true);
  // setChecked() does not emit idClicked, so the first kind has to be shown by hand. This must
  // come after the groups are built, because showKind() uses their widgets.
  showKind(kinds_->checkedId());
}

QWidget* ModGridDialog::kindRow(int kind) {
  auto* b = new QToolButton(this);
  b->setObjectName(QString::fromLatin1(kKindButtons[kind]));
  b->setCheckable(true);
  b->setAutoRaise(false);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setIcon(grid_kind_icon(kind));
  b->setIconSize(QSize(40, 28));
  QString name = to_qstring(scale_kind_name(kind));
  b->setToolTip(name);
  b->setAccessibleName(name);
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setText(name);
  // The kind is the button's id in the group, which is how idClicked and checkedId() deliver it
  // without a lookup.
  kinds_->addButton(b, kind);
  return b;
}

QWidget* ModGridDialog::gridGroup(const GridForm& form) {
  auto* group = new QGroupBox(QStringLiteral("Grid"), this);
  gridOn_ = radio(group, "radio1013", QStringLiteral("O&n"));
  gridOff_ = radio(group, "radio1014", QStringLiteral("O&ff"));
  (form.grid_lines ? gridOn_ : gridOff_)->setChecked(true);
  auto* row = new QHBoxLayout(group);
  row->addWidget(gridOn_);
  row->addWidget(gridOff_);
  row->addStretch();
  return group;
}

QWidget* ModGridDialog::altitudeGroup(const GridForm& form) {
  altitude_ = new QGroupBox(QStringLiteral("Altitude axis"), this);
  altitudeTitle_ = field(altitude_, "edit502", form.altitude_title);
  // Limits what can be typed or loaded into the title to 50 characters.
  altitudeTitle_->setMaxLength(50);
  min_ = field(altitude_, "edit1016", form.altitude_min);
  max_ = field(altitude_, "edit1017", form.altitude_max);
  from_ = field(altitude_, "edit1035", form.break_from);
  to_ = field(altitude_, "edit1024", form.break_to);
  fromLabel_ = new QLabel(QStringLiteral("Discontinue &from :"), altitude_);
  toLabel_ = new QLabel(QStringLiteral("To :"), altitude_);
  fromLabel_->setBuddy(from_);
  toLabel_->setBuddy(to_);
  auto* rows = new QFormLayout(altitude_);
  rows->addRow(QStringLiteral("&Title :"), altitudeTitle_);
  rows->addRow(QStringLiteral("M&in :"), min_);
  rows->addRow(QStringLiteral("M&ax:"), max_);
  rows->addRow(fromLabel_, from_);
  rows->addRow(toLabel_, to_);
  return altitude_;
}

QWidget* ModGridDialog::timeGroup(const GridForm& form) {
  auto* group = new QGroupBox(QStringLiteral("Time axis"), this);
  timeTitle_ = field(group, "edit231", form.time_title);
  timeTitle_->setMaxLength(50);
  hours_ = field(group, "edit1040", form.time_hours);
  step_ = field(group, "edit1041", form.time_step);
  auto* rows = new QFormLayout(group);
  rows->addRow(QStringLiteral("Titl&e :"), timeTitle_);
  rows->addRow(QStringLiteral("Ma&ximum :"), hours_);
  rows->addRow(QStringLiteral("In&crement :"), step_);
  bool increment = !ws_.settings.flags.PROFILE_POPUP;
  // Hiding the field does not clear it: form() still returns the increment it was loaded with.
  step_->setVisible(increment);
  // addRow() made this label itself, so it has to be fetched from the layout and hidden along with
  // its field.
  rows->labelForField(step_)->setVisible(increment);
  return group;
}

QWidget* ModGridDialog::feetGroup(const GridForm& form) {
  auto* group = new QGroupBox(QStringLiteral("Altitude unit"), this);
  hundred_ = radio(group, "radio233", QStringLiteral("100 Ft"));
  thousand_ = radio(group, "radio232", QStringLiteral("1000 Ft"));
  (form.hundred_feet ? hundred_ : thousand_)->setChecked(true);
  auto* row = new QHBoxLayout(group);
  row->addWidget(hundred_);
  row->addWidget(thousand_);
  row->addStretch();
  // When this group is hidden, form() ignores its radio buttons and uses hundredFeet_ instead.
  group->setVisible(ws_.settings.PROF_ATTRIB.USE_FLVL);
  return group;
}

QLayout* ModGridDialog::buttonRow() {
  auto* ok = named_button(this, "button1012", QStringLiteral("&OK"));
  ok->setDefault(true);
  auto* cancel = named_button(this, "button1011", QStringLiteral("&Cancel"));
  auto* saveButton = named_button(this, "button412", QStringLiteral("&SAVE"));
  // An empty function converts to false, so the button is offered only when save() has something
  // to call.
  saveButton->setVisible(static_cast<bool>(options_.save));
  connect(ok, &QPushButton::clicked, this, &ModGridDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &ModGridDialog::reject);
  connect(saveButton, &QPushButton::clicked, this, &ModGridDialog::save);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(saveButton);
  return row;
}

// The band values belong to Split Grid, the altitude axis to every kind
// but No Alt.
void ModGridDialog::showKind(int kind) {
  bool split = kind == kSplitGrid;
  // The casts give the list a single element type, as line edits and labels are mixed. The labels
  // are included because hiding a field leaves its label standing.
  for (QWidget* w : {static_cast<QWidget*>(from_), static_cast<QWidget*>(to_),
                     static_cast<QWidget*>(fromLabel_), static_cast<QWidget*>(toLabel_)}) {
    w->setVisible(split);
  }
  // The band fields are children of this group, so hiding it hides them too.
  altitude_->setVisible(kind != kNoAlt);
}

// Reads every field whether it is visible or not. After a switch from Split Grid to Box Grid the
// band texts are still in the form, and switching back shows them unchanged.
GridForm ModGridDialog::form() const {
  GridForm form;
  form.kind = static_cast<std::int16_t>(kinds_->checkedId());
  form.grid_lines = gridOn_->isChecked();
  form.altitude_title = to_bytes(altitudeTitle_->text());
  form.altitude_min = to_bytes(min_->text());
  form.altitude_max = to_bytes(max_->text());
  form.break_from = to_bytes(from_->text());
  form.break_to = to_bytes(to_->text());
  form.time_title = to_bytes(timeTitle_->text());
  form.time_hours = to_bytes(hours_->text());
  form.time_step = to_bytes(step_->text());
  // Where the unit cannot be chosen, the scale keeps the one it came with, taken from fine_steps
  // at construction. Reading scale_ here instead would depend on what an earlier check had left in
  // it.
  form.hundred_feet = ws_.settings.PROF_ATTRIB.USE_FLVL ? hundred_->isChecked() : hundredFeet_;
  return form;
}

bool ModGridDialog::checked() {
  // scale_ is the target of the check as well as the record that scale() returns, so callers
  // should read it only once the dialog has been accepted.
  return confirm_grid_form(ws_, form(), scale_);
}

void ModGridDialog::accept() {
  if (checked()) QDialog::accept();
}

void ModGridDialog::save() {
  // The order matters: the callback stores scale_, so it may run only after the check has passed.
  // If either returns false, the dialog stays open with its fields as typed.
  if (checked() && options_.save(scale_)) QDialog::accept();
}

}  // namespace lp::ui

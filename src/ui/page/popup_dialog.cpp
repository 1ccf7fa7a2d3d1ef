/*
 * Offers the popup registry in one of two forms, chosen by whether an apply function was given: a
 * dialog to pick New, Copy or Link, or a plain view with a Delete button. The list of popups
 * drives the rest, as a change of row refreshes the dependants and the state of Delete. offered_
 * translates list rows to registry indexes and is refilled together with the list. On OK the
 * choice goes to the apply function, whose answer decides whether the dialog closes.
 */
#include "ui/page/popup_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "flows/popup_lists.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

QRadioButton* radio(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QRadioButton(text, parent);
  button->setObjectName(name);
  return button;
}

QListWidget* list(QWidget* parent, const char* name) {
  auto* widget = new QListWidget(parent);
  widget->setObjectName(name);
  return widget;
}

}  // namespace

PopupDialog::PopupDialog(Workspace& ws, PopupChoiceApply apply, ConfirmDelete confirm,
                         QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      apply_(std::move(apply)),
      confirm_(std::move(confirm)),
      popups_(list(this, "list1015")),
      dependants_(list(this, "list1001")) {
  // Tests the member because the parameter has been moved from. In the view form the radio buttons
  // and the title stay null, which is why later code tests those pointers.
  bool choosing = static_cast<bool>(apply_);
  setObjectName(choosing ? "POPUP" : "POPUP_VIEW");
  setWindowTitle(choosing ? QStringLiteral("Popup") : QStringLiteral("PopUp View"));
  auto* layout = new QVBoxLayout(this);
  if (choosing) {
    auto* kinds = new QHBoxLayout;
    newButton_ = radio(this, "button800", QStringLiteral("&New"));
    copyButton_ = radio(this, "button273", QStringLiteral("&Copy"));
    linkButton_ = radio(this, "button303", QStringLiteral("&Link"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {newButton_, copyButton_, linkButton_}) {
      group->addButton(button);
      kinds->addWidget(button);
      connect(button, &QRadioButton::toggled, this, &PopupDialog::chooseKind);
    }
    layout->addLayout(kinds);
  }
  auto* lists = new QFormLayout;
  lists->addRow(QStringLiteral("Popups :"), popups_);
  lists->addRow(QStringLiteral("Dependancies"), dependants_);
  layout->addLayout(lists);
  connect(popups_, &QListWidget::currentRowChanged, this, &PopupDialog::showDependants);
  if (choosing) {
    title_ = new QLineEdit(this);
    title_->setObjectName("edit1008");
    title_->setMaxLength(popup_title_limit(ws_));
    auto* label = new QLabel(QStringLiteral("Title :"), this);
    label->setObjectName("static710");
    label->setBuddy(title_);
    titleLabel_ = label;
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(title_);
    layout->addLayout(row);
  }
  delete_ = new QPushButton(QStringLiteral("&Delete"), this);
  delete_->setObjectName("button272");
  // Keeps Enter in the dialog from picking Delete as the default button.
  delete_->setAutoDefault(false);
  connect(delete_, &QPushButton::clicked, this, &PopupDialog::deleteSelected);
  // Both helpers put delete_ into their row, so it has to exist by now.
  layout->addLayout(choosing ? choiceButtons() : viewButtons());
  // Checked only now because the toggle runs chooseKind(), which needs the title and its label.
  if (newButton_) newButton_->setChecked(true);
  fillPopups(0);
  // New is chosen: its title is what the user types first.
  if (title_) title_->setFocus();
}

QHBoxLayout* PopupDialog::choiceButtons() {
  QHBoxLayout* buttons = ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("Cancel"));
  buttons->insertWidget(1, delete_);
  return buttons;
}

// The popup view has nothing to choose: its one button (1011) closes it.
QHBoxLayout* PopupDialog::viewButtons() {
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName("button1011");
  ok->setDefault(true);
  // Closes with reject(), since the view has no choice to hand over.
  connect(ok, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(delete_);
  buttons->addStretch();
  buttons->addWidget(ok);
  return buttons;
}

// Rows and registry indexes can differ: if offered_ holds 0, 2 and 5, row 1 gives 2. The result is
// -1 when no row is selected.
int PopupDialog::selectedIndex() const {
  int row = popups_->currentRow();
  return row >= 0 && row < static_cast<int>(offered_.size())
             ? offered_[static_cast<std::size_t>(row)]
             : -1;
}

void PopupDialog::fillPopups(int select) {
  // Replaced before the list is cleared, since row changes during the refill already look up
  // indexes here. The range check in selectedIndex() covers a moment when the two differ in
  // length.
  offered_ = offered_popups(ws_);
  popups_->clear();
  for (int index : offered_) popups_->addItem(to_qstring(popup_row(ws_, index)));
  if (!offered_.empty()) {
    popups_->setCurrentRow(std::clamp(select, 0, static_cast<int>(offered_.size()) - 1));
  }
  // Called directly as well, because an empty list may send no row change, and Delete would then
  // keep its earlier state.
  showDependants();
}

void PopupDialog::showDependants() {
  dependants_->clear();
  int index = selectedIndex();
  if (index >= 0) {
    for (const std::string& row : dependant_rows(ws_, index)) dependants_->addItem(to_qstring(row));
  }
  delete_->setEnabled(index >= 0 && popup_deletable(ws_, index));
}

// Copy and Link take an entry, so the title is only asked for New.
void PopupDialog::chooseKind() {
  // There is no title in the view form.
  if (!title_) return;
  bool asked = newButton_->isChecked();
  title_->setVisible(asked);
  titleLabel_->setVisible(asked);
}

void PopupDialog::deleteSelected() {
  int row = popups_->currentRow();
  int index = selectedIndex();
  // The confirmation comes last, so it is asked only for an entry that can be deleted. Without a
  // confirm function the deletion goes ahead unasked.
  if (index < 0 || !popup_deletable(ws_, index) || (confirm_ && !confirm_())) return;
  if (StatusWord status = delete_unused_popup(ws_, index); status != kOk) {
    show_error(ws_.ui, status);
  }
  // Refills after a failure too, so the list shows the registry as it stands. The row above is
  // selected next: deleting row 3 selects row 2, and deleting row 0 asks for -1, which is clamped
  // to 0.
  fillPopups(row - 1);
}

void PopupDialog::accept() {
  if (!apply_) {
    QDialog::accept();
    return;
  }
  PopupChoice choice;
  if (newButton_->isChecked()) {
    choice.kind = PopupChoice::Kind::New;
  } else if (copyButton_->isChecked()) {
    choice.kind = PopupChoice::Kind::Copy;
  } else if (linkButton_->isChecked()) {
    choice.kind = PopupChoice::Kind::Link;
  } else {
    choice.kind = PopupChoice::Kind::None;
  }
  // May be -1 when no entry is selected, and the title is sent even while its field is hidden; the
  // apply function has to judge both by kind.
  choice.index = selectedIndex();
  choice.title = to_bytes(title_->text());
  // A refusal leaves the dialog open with the user's entries in place.
  if (!apply_(choice)) return;
  QDialog::accept();
}

}  // namespace lp::ui

/*
 * Builds two pieces for dialogs: an OK and Cancel row, and a row of four relations offered both as
 * push buttons and as radios. The two controls of a pair report the same relation character
 * through one callback. Pushing a button does not mark its radio; show() and check() set the mark.
 */
#include "ui/cdb/value_widgets.h"

namespace lp::ui {
namespace {

// The four arrays run in parallel, so an entry must keep the same index in each: index 3 is '#',
// button 1021, radio 2013 and "!=".
constexpr std::array<char, 4> kRelations = {'>', '=', '<', '#'};
constexpr std::array<int, 4> kRelationButtons = {1019, 1020, 1018, 1021};
constexpr std::array<int, 4> kRelationRadios = {2010, 2012, 2011, 2013};
constexpr std::array<const char*, 4> kRelationTexts = {">", "=", "<", "!="};

}  // namespace

QHBoxLayout* ok_cancel_row(QDialog* dialog) {
  auto* ok = named<QPushButton>(dialog, "button1012", "&OK");
  auto* cancel = named<QPushButton>(dialog, "button1011", "&Cancel");
  ok->setDefault(true);
  // An auto-default button takes over Enter while it has the focus; with this off, Enter stays
  // with OK.
  cancel->setAutoDefault(false);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

RelationRow::RelationRow(QDialog* dialog, std::function<void(char)> chosen)
    : layout_(new QHBoxLayout), group_(new QButtonGroup(dialog)) {
  for (std::size_t i = 0; i < kRelations.size(); ++i) {
    char relation = kRelations[i];
    buttons_[i] =
        named<QPushButton>(dialog, control_name("button", kRelationButtons[i]), kRelationTexts[i]);
    buttons_[i]->setAutoDefault(false);
    radios_[i] = named<QRadioButton>(dialog, control_name("radio", kRelationRadios[i]));
    group_->addButton(radios_[i]);
    // Captured by value, because the parameter and the loop variable are gone when a click
    // arrives.
    auto pick = [chosen, relation] { chosen(relation); };
    QObject::connect(buttons_[i], &QPushButton::clicked, dialog, pick);
    // clicked comes from the user and not from setChecked, so check() can move the mark without
    // calling back.
    QObject::connect(radios_[i], &QRadioButton::clicked, dialog, pick);
    layout_->addWidget(radios_[i]);
    layout_->addWidget(buttons_[i]);
  }
}

void RelationRow::show(bool shown, bool not_equal, char relation) {
  for (std::size_t i = 0; i < kRelations.size(); ++i) {
    bool visible = shown && (kRelations[i] != '#' || not_equal);
    buttons_[i]->setVisible(visible);
    radios_[i]->setVisible(visible);
  }
  check(relation);
}

void RelationRow::check(char relation) {
  for (std::size_t i = 0; i < kRelations.size(); ++i) {
    // The group is exclusive: going from '>' to '<', the old radio goes off when the new one is
    // checked.
    radios_[i]->setChecked(relation == kRelations[i]);
  }
}

}  // namespace lp::ui

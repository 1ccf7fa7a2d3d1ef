#pragma once
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "ui/cdb/value_widgets.h"

namespace lp::ui {

// A label whose mnemonic moves the focus to `buddy`.
inline QLabel* buddy_label(QWidget* parent, const char* text, QWidget* buddy) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setBuddy(buddy);
  return label;
}

// Two buttons a row each across both columns, then a labelled field (where
// a listing goes and its copies; which lessons and the one given).
inline QGridLayout* two_checks_and_field(QWidget* first, QWidget* second, QLabel* label,
                                         QWidget* field) {
  auto* grid = new QGridLayout;
  grid->addWidget(first, 0, 0, 1, 2);
  grid->addWidget(second, 1, 0, 1, 2);
  grid->addWidget(label, 2, 0);
  grid->addWidget(field, 2, 1);
  return grid;
}

}  // namespace lp::ui

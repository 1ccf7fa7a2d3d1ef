#pragma once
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

}  // namespace lp::ui

#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

namespace lp::ui {

// The dialog's control of that object name; a missing one fails the test.
template <class T>
T* child(QWidget& dialog, const char* name) {
  T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

}  // namespace lp::ui

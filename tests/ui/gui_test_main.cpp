#include <gtest/gtest.h>

#include <QApplication>

#include "ui/shell/resources.h"

// The window tests need one QApplication for the whole run; it is made on
// the offscreen platform unless a display is chosen explicitly.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  lp::ui::loadResources();
  return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QApplication>

// The viewer's window needs one QApplication for the whole run, on the
// offscreen platform unless a display is chosen explicitly.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

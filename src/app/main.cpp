// lpedit: the lesson plan editor. The whole command line, when given, names
// the initialization file.
#include <QApplication>

#include "ui/shell/editor_application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lpedit"));
  return lp::ui::run_editor(QApplication::arguments());
}

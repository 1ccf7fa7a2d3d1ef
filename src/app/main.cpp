// lpedit: the lesson plan editor. The whole command line, when given, names
// the initialization file.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "shell/boxes.h"
#include "ui/shell/editor_application.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("lpedit"));
  try {
    return lp::ui::run_editor(QApplication::arguments());
  } catch (const std::exception& e) {
    // The last resort: nothing ends the program without a message.
    std::string text = lp::error_box_text(0, e.what());
    std::fprintf(stderr, "%s\n", text.c_str());
    QMessageBox::critical(nullptr, QStringLiteral("lpedit"), QString::fromLatin1(text));
    return 1;
  }
}

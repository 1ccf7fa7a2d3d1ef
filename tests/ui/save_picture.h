#pragma once
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>

namespace lp::ui {

// Shows the widget, draws it into DIR/name and prints the path.
inline bool save_picture(QWidget& widget, const QDir& dir, const char* name) {
  widget.show();
  QApplication::processEvents();
  QString path = dir.filePath(QString::fromLatin1(name));
  if (!widget.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
  }
  std::printf("%s\n", path.toLocal8Bit().constData());
  return true;
}

// The main of a picture program: offscreen unless told otherwise, with one
// argument naming the directory the pictures go to; `make` draws them and
// answers the exit status.
template <typename Make>
int picture_main(int argc, char** argv, const char* program, Make make) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", program);
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  return make(dir);
}

}  // namespace lp::ui

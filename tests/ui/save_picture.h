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

}  // namespace lp::ui

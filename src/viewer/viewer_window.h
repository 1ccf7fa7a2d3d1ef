#pragma once
#include <QMainWindow>
#include <QString>

class QPlainTextEdit;

namespace lp::viewer {

// Shows one listing, read-only in a fixed-pitch font, with Print and Print
// Preview.
class ViewerWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ViewerWindow(QWidget* parent = nullptr);

  // Loads the listing; false with a message in `error` when it cannot be read.
  bool loadFile(const QString& path, QString& error);
  QString text() const { return text_; }
  QPlainTextEdit* view() const { return view_; }

 private:
  void print();
  void preview();

  QPlainTextEdit* view_;
  QString text_;
};

}  // namespace lp::viewer

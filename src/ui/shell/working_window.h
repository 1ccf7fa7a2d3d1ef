#pragma once
#include <QLabel>
#include <QWidget>

namespace lp::ui {

// The captioned progress window of long operations ("Working ..."). It is
// repainted at once whenever its text changes, so the user sees progress
// while the work holds the event loop.
class WorkingWindow : public QWidget {
  Q_OBJECT

 public:
  explicit WorkingWindow(QWidget* parent = nullptr);

  // x 20, y (height - 60) / 2, width - 40 wide and 60 high.
  void placeOnScreen(int screenWidth, int screenHeight);
  void setText(const QString& text);
  QString text() const;
  void showNow();

 private:
  QLabel* label_;
};

}  // namespace lp::ui

#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>

namespace lp::viewer {

// Find in the listing: the text field (Enter finds the next, Shift+Enter
// the previous, Esc closes) with Next and Previous; the search wraps
// around the listing.
class FindBar : public QToolBar {
  Q_OBJECT

 public:
  FindBar(QPlainTextEdit* view, QWidget* parent);

  QLineEdit* field() const { return field_; }
  // Shows the bar with the field focused and its text selected.
  void open();
  // False when the text is nowhere in the listing.
  bool findNext();
  bool findPrevious();

 Q_SIGNALS:
  void reported(const QString& message);

 private:
  QPlainTextEdit* view_;
  QLineEdit* field_;

  bool find(bool backward);
};

}  // namespace lp::viewer

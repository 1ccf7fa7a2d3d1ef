#pragma once
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

namespace lp::ui {

// The status bar along the bottom of the main window. On the index screens
// its fields show the lesson title, the user name and today's date; the
// page screen shows the lesson title, the page number and the cursor
// position in the same places.
class StatusFields : public QWidget {
  Q_OBJECT

 public:
  enum Field { Title, Hint, Narrow, Wide };

  explicit StatusFields(QWidget* parent = nullptr);

  void setText(Field field, const QString& text);
  QString text(Field field) const;
  void setHintVisible(bool visible);

 private:
  QLabel* labels_[4];
  QScrollBar* scroll_;  // the profile editor's time scroll bar (control 1010)
};

}  // namespace lp::ui

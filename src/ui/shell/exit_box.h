#pragma once
#include <QDialog>

namespace lp::ui {

// "Exit" (caption "Close"): the question before a modified page is left.
class ExitBox : public QDialog {
  Q_OBJECT

 public:
  enum Answer { Cancel = 0, SaveChanges = 412, IgnoreChanges = 410 };

  explicit ExitBox(QWidget* parent = nullptr);

  static Answer ask(QWidget* parent);
};

}  // namespace lp::ui

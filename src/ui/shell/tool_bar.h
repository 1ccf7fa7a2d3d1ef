#pragma once
#include <QHash>
#include <QToolButton>
#include <QWidget>

namespace lp::ui {

// The strip of command buttons across the top of the main window: eleven
// 20 x 20 buttons at fixed places, and the five phase buttons of the
// profile editor at the right end (hidden until that editor shows them).
class ToolBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 36;

  explicit ToolBar(QWidget* parent = nullptr);

  QToolButton* button(int command) const { return buttons_.value(command); }
  void setButtonEnabled(int command, bool enabled);
  void setButtonVisible(int command, bool visible);

 Q_SIGNALS:
  void commandTriggered(int command);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QHash<int, QToolButton*> buttons_;
  QToolButton* addButton(int command, const QString& icon, const QString& tip);
};

}  // namespace lp::ui

#pragma once
#include <QTextBrowser>
#include <QWidget>

namespace lp::ui {

// The user guide (docs/user-guide.html, installed with the program) in a
// window of its own: "&Index..." opens it at its contents, "&Using help..."
// at the part on reading help.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // "" for the contents, else an anchor of the guide.
  void showTopic(const QString& anchor);
  QTextBrowser* browser() const { return browser_; }

  // Where the guide is: beside the installed program, else in the source tree.
  static QString guidePath();

 private:
  QTextBrowser* browser_;
};

}  // namespace lp::ui

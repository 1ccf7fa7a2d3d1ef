#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace lp::ui {

// Answers the modal boxes a test provokes: records each box's title, text
// and icon, then presses the button `answer` names (OK when none is queued).
class BoxWatcher {
 public:
  struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon;
  };

  BoxWatcher() { arm(); }

  std::vector<QMessageBox::StandardButton> answers;
  std::vector<Seen> seen;
  // Called for a modal dialog that is not a message box; it must close it.
  std::function<void(QWidget*)> onDialog;

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Seen& s : seen) out.push_back(s.text.toStdString());
    return out;
  }

 private:
  void arm() {
    QTimer::singleShot(10, [this] { poll(); });
  }

  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.push_back({box->windowTitle(), box->text(), box->icon()});
      QMessageBox::StandardButton button = QMessageBox::Ok;
      if (!answers.empty()) {
        button = answers.front();
        answers.erase(answers.begin());
      }
      if (QAbstractButton* b = box->button(button)) {
        b->click();
      } else {
        box->reject();
      }
    } else if (modal && onDialog) {
      onDialog(modal);
    }
    arm();
  }
};

}  // namespace lp::ui

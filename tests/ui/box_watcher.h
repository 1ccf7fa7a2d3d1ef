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
  // Every box's text and, as "[name]", every other dialog, in order.
  std::vector<std::string> events;
  // Called for a modal dialog that is not a message box; it must close it.
  std::function<void(QWidget*)> onDialog;

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Seen& s : seen) out.push_back(s.text.toStdString());
    return out;
  }

 private:
  // The timers go with the watcher: none fires after it is gone.
  QObject context_;

  void arm() {
    QTimer::singleShot(10, &context_, [this] { poll(); });
  }

  // Armed again first: answering a dialog may open a box of its own.
  void poll() {
    arm();
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.push_back({box->windowTitle(), box->text(), box->icon()});
      events.push_back(box->text().toStdString());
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
      events.push_back("[" + modal->objectName().toStdString() + "]");
      onDialog(modal);
    }
  }
};

}  // namespace lp::ui

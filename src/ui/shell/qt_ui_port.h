#pragma once
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "shell/ui_port.h"
#include "ui/shell/working_window.h"

namespace lp::ui {

// The boxes as task-modal message boxes, the working window with the wait
// cursor, and the platform beep.
class QtUiPort : public UiPort {
 public:
  QtUiPort();
  ~QtUiPort() override;

  // Yes/No questions are owned by the main window once it exists.
  void setMainWindow(QWidget* window) { mainWindow_ = window; }
  WorkingWindow& workingWindow() { return *working_; }

  void show_box(BoxKind kind, const std::string& text) override;
  bool ask_yes_no(const std::string& text) override;
  CheckpointAnswer ask_checkpoint(const std::string& text) override;
  YesNoCancel ask_yes_no_cancel(const std::string& title, const std::string& text) override;
  // Starts the viewer detached with an argument list, the program found
  // next to this executable first, then on PATH.
  bool start_viewer(const std::vector<std::string>& args) override;
  void beep() override;

 protected:
  void working_begin() override;
  void working_set_visible(bool visible) override;
  void working_set_caption(const std::string& caption) override;
  void working_end() override;

 private:
  QPointer<QWidget> mainWindow_;
  std::unique_ptr<WorkingWindow> working_;
  QPointer<QWidget> workingFocus_;
};

// The box show_box runs: text, title and icon of its kind, an OK button and
// no owner.
std::unique_ptr<QMessageBox> makeMessageBox(BoxKind kind, const std::string& text);

// Runs a box modally and gives the focus back to the widget that had it.
int execWithFocusRestored(QMessageBox& box);

// A task-modal Yes/No box with its title ("Confirm", "Delete lesson" ...);
// true for Yes.
bool askQuestion(QWidget* owner, const QString& title, const QString& text);

}  // namespace lp::ui

#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "flows/flow_questions.h"
#include "ui/shell/create_dialog.h"
#include "ui/shell/exit_box.h"
#include "ui/shell/lesson_password_dialog.h"
#include "ui/shell/password_dialog.h"

namespace lp {
class UiPort;
struct Workspace;
}  // namespace lp

namespace lp::ui {

// The dialogs the index screens run. The screens ask through this interface
// so that tests can answer for the user.
class ScreenDialogs {
 public:
  struct Created {
    std::string title;
    bool profile = false;
  };

  ScreenDialogs() = default;
  ScreenDialogs(const ScreenDialogs&) = delete;
  ScreenDialogs& operator=(const ScreenDialogs&) = delete;
  virtual ~ScreenDialogs() = default;

  // The "create" dialog; nothing when cancelled.
  virtual std::optional<Created> askCreate(const CreateDialog::Options& options) = 0;
  // The password question; true when the check accepted a password.
  virtual bool askPassword(const PasswordDialog::Check& check) = 0;
  // A Yes/No box with its own title; true for Yes.
  virtual bool askYesNo(const QString& title, const QString& text) = 0;
  virtual void askLessonPassword(bool isProtected, const LessonPasswordDialog::Apply& apply) = 0;
  // The "Exit" box before a modified page is left.
  virtual ExitBox::Answer askExit() = 0;
  // The "history" dialog; true once `accept` took a text.
  virtual bool askHistory(const AnswerCheck& accept) = 0;
  // The grid selection dialog; true once a grid was chosen. Dialogs that
  // cannot show it answer false.
  virtual bool askGrid(Workspace& ws);
};

// The real dialogs, owned by the main window.
class QtScreenDialogs : public ScreenDialogs {
 public:
  explicit QtScreenDialogs(UiPort& ui) : ui_(ui) {}
  void setOwner(QWidget* owner) { owner_ = owner; }

  std::optional<Created> askCreate(const CreateDialog::Options& options) override;
  bool askPassword(const PasswordDialog::Check& check) override;
  bool askYesNo(const QString& title, const QString& text) override;
  void askLessonPassword(bool isProtected, const LessonPasswordDialog::Apply& apply) override;
  ExitBox::Answer askExit() override;
  bool askHistory(const AnswerCheck& accept) override;
  bool askGrid(Workspace& ws) override;

 private:
  UiPort& ui_;
  QPointer<QWidget> owner_;
};

}  // namespace lp::ui

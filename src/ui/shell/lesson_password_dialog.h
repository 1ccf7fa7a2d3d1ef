#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <string>

#include "shell/status_word.h"

namespace lp {
class UiPort;
}

namespace lp::ui {

// "Lesson Password": protects a lesson with a password typed twice, or, for
// a protected lesson, changes or removes it after the current password.
class LessonPasswordDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Action { Set, Change, Remove };
  struct Request {
    Action action = Action::Set;
    std::string current;
    std::string password;
  };
  // Carries the request out; a failure is shown and the dialog stays open.
  using Apply = std::function<StatusWord(const Request& request)>;

  LessonPasswordDialog(UiPort& ui, bool isProtected, Apply apply, QWidget* parent = nullptr);

  QLineEdit* currentField() const { return current_; }
  QLineEdit* newField() const { return new_; }
  QLineEdit* verifyField() const { return verify_; }
  QRadioButton* removeChoice() const { return remove_; }

  void accept() override;

 private:
  UiPort& ui_;
  bool protected_;
  Apply apply_;
  QLineEdit* current_;
  QLineEdit* new_;
  QLineEdit* verify_;
  QRadioButton* change_;
  QRadioButton* remove_;

  Request request() const;
  void updateFields();
};

}  // namespace lp::ui

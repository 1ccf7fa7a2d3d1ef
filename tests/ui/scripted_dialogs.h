#pragma once
#include <deque>
#include <string>
#include <vector>

#include "shell/boxes.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {

// Answers the index screens' dialogs from queues, as a user would, and
// keeps what was asked. An empty queue cancels.
class ScriptedDialogs : public ScreenDialogs {
 public:
  explicit ScriptedDialogs(UiPort& ui) : ui_(ui) {}

  std::deque<Created> creates;
  std::deque<std::string> passwords;  // typed one after the other
  std::deque<bool> answers;
  std::deque<LessonPasswordDialog::Request> passwordChanges;
  std::deque<ExitBox::Answer> exits;
  std::deque<std::string> histories;  // typed one after the other; empty: CANCEL

  std::vector<std::string> asked;
  std::vector<CreateDialog::Options> createOptions;

  std::optional<Created> askCreate(const CreateDialog::Options& options) override {
    asked.emplace_back("create");
    createOptions.push_back(options);
    if (creates.empty()) return std::nullopt;
    Created c = creates.front();
    creates.pop_front();
    return c;
  }

  // As the password dialog: a refused password is shown and the next one
  // is typed.
  bool askPassword(const PasswordDialog::Check& check) override {
    asked.emplace_back("password");
    while (!passwords.empty()) {
      std::string typed = passwords.front();
      passwords.pop_front();
      StatusWord status = check(typed);
      if (status == kOk) return true;
      show_error(ui_, status);
    }
    return false;
  }

  bool askYesNo(const QString& title, const QString& text) override {
    asked.push_back((title + ": " + text).toStdString());
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void askLessonPassword(bool isProtected, const LessonPasswordDialog::Apply& apply) override {
    asked.emplace_back(isProtected ? "change password" : "set password");
    while (!passwordChanges.empty()) {
      LessonPasswordDialog::Request r = passwordChanges.front();
      passwordChanges.pop_front();
      StatusWord status = apply(r);
      if (status == kOk) return;
      show_error(ui_, status);
    }
  }

  // As the history dialog: a refused text is shown and the next one typed.
  bool askHistory(const AnswerCheck& accept) override {
    asked.emplace_back("history");
    while (!histories.empty()) {
      std::string typed = histories.front();
      histories.pop_front();
      StatusWord status = accept(typed);
      if (status == kOk) return true;
      show_error(ui_, status);
    }
    return false;
  }

  ExitBox::Answer askExit() override {
    asked.emplace_back("exit");
    if (exits.empty()) return ExitBox::Cancel;
    ExitBox::Answer a = exits.front();
    exits.pop_front();
    return a;
  }

 private:
  UiPort& ui_;
};

}  // namespace lp::ui

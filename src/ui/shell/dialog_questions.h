/*
 * Lets the flows ask their questions through an abstract interface while the answers come from the
 * screens' dialogs. The class keeps no state of its own besides a reference to those dialogs.
 */
#pragma once
#include "flows/flow_questions.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {

// The flows' questions answered by the screens' dialogs.
class DialogQuestions : public FlowQuestions {
 public:
  explicit DialogQuestions(ScreenDialogs& dialogs) : dialogs_(dialogs) {}

  std::optional<CreateAnswer> ask_create(const CreateQuestion& question) override;
  bool ask_password(const AnswerCheck& check) override;
  bool ask_yes_no(std::string_view title, std::string_view text) override;
  bool ask_history(const AnswerCheck& accept) override;
  ExitAnswer ask_exit() override;
  void ask_password_change(bool is_protected, const PasswordChangeApply& apply) override;
  bool ask_grid(Workspace& ws) override;

 private:
  // Borrowed, not owned: the dialogs must outlive this object.
  ScreenDialogs& dialogs_;
};

}  // namespace lp::ui

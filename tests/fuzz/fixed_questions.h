#pragma once
#include <optional>
#include <string_view>

#include "flows/flow_questions.h"

namespace lp::test {

// Answers every Yes/No question with `yes` and cancels every dialog, so a
// fuzz target reaches the flows without a user.
class FixedQuestions : public FlowQuestions {
 public:
  bool yes = false;
  std::optional<CreateAnswer> ask_create(const CreateQuestion&) override { return {}; }
  bool ask_password(const AnswerCheck&) override { return false; }
  bool ask_yes_no(std::string_view, std::string_view) override { return yes; }
  bool ask_history(const AnswerCheck&) override { return false; }
  ExitAnswer ask_exit() override { return ExitAnswer::Cancel; }
  void ask_password_change(bool, const PasswordChangeApply&) override {}
};

}  // namespace lp::test

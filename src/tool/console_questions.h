#pragma once
#include <optional>
#include <string>

#include "flows/flow_questions.h"
#include "tool/console_ui_port.h"

namespace lp::tool {

// The flows' questions answered from the command line: the title and type
// of the create dialog, the lesson password and the password change a
// command was given. A question without its answer is cancelled, which
// leaves everything as it was; no command closes a page through the Exit
// box, so its question and the revision history are cancelled too.
class ConsoleQuestions : public FlowQuestions {
 public:
  explicit ConsoleQuestions(ConsoleUiPort& ui) : ui_(ui) {}

  std::optional<CreateAnswer> create;   // --title (and --profile)
  std::optional<std::string> password;  // --password
  std::optional<PasswordChange> password_change;
  bool password_refused = false;  // the last password question was not answered rightly
  bool profile_refused = false;   // a profile lesson was asked for where none can be made
  int grid = 0;                   // --grid: the stored grid (0-based row) the grid dialog chooses

  std::optional<CreateAnswer> ask_create(const CreateQuestion& question) override;
  bool ask_password(const AnswerCheck& check) override;
  bool ask_yes_no(std::string_view title, std::string_view text) override;
  bool ask_history(const AnswerCheck&) override { return false; }
  ExitAnswer ask_exit() override { return ExitAnswer::Cancel; }
  void ask_password_change(bool is_protected, const PasswordChangeApply& apply) override;
  bool ask_grid(Workspace& ws) override;

 private:
  ConsoleUiPort& ui_;
};

}  // namespace lp::tool

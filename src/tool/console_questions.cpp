#include "tool/console_questions.h"

#include "flows/grid_store.h"
#include "shell/boxes.h"

namespace lp::tool {

// A profile lesson can be asked for only where the dialog offers
// "&Profile"; it takes the grid the grid dialog chooses.
std::optional<CreateAnswer> ConsoleQuestions::ask_create(const CreateQuestion& question) {
  profile_refused = create && create->profile && !question.choose_grid;
  if (profile_refused) return std::nullopt;
  if (create && create->profile && !question.choose_grid()) return std::nullopt;
  return create;
}

bool ConsoleQuestions::ask_grid(Workspace& ws) {
  return choose_grid(ws, grid);
}

// Without --password the lesson stays closed, as with a wrong one. The
// command shows the refusal once, when it ends.
bool ConsoleQuestions::ask_password(const AnswerCheck& check) {
  password_refused = !password || check(*password) != kOk;
  return !password_refused;
}

bool ConsoleQuestions::ask_yes_no(std::string_view, std::string_view text) {
  return confirm(ui_, text);
}

void ConsoleQuestions::ask_password_change(bool, const PasswordChangeApply& apply) {
  if (!password_change) return;
  StatusWord status = apply(*password_change);
  if (status != kOk) show_error(ui_, status);
}

}  // namespace lp::tool

/*
 * Translates between the flows' question types and the dialogs' own types, so that flows need no
 * Qt classes. Each call passes straight through to the ScreenDialogs object; text is converted to
 * QString and answers are mapped back to the flow enums.
 */
#include "ui/shell/dialog_questions.h"

#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// Set is the fallback after the switch, so a value outside the enum also ends as Set.
PasswordChange::Action change_action(LessonPasswordDialog::Action action) {
  switch (action) {
    case LessonPasswordDialog::Action::Change:
      return PasswordChange::Action::Change;
    case LessonPasswordDialog::Action::Remove:
      return PasswordChange::Action::Remove;
    case LessonPasswordDialog::Action::Set:
      break;
  }
  return PasswordChange::Action::Set;
}

}  // namespace

std::optional<CreateAnswer> DialogQuestions::ask_create(const CreateQuestion& question) {
  CreateDialog::Options options;
  options.titleLimit = question.title_limit;
  options.showType = question.show_type;
  options.confirmProfile = question.choose_grid;
  std::optional<ScreenDialogs::Created> created = dialogs_.askCreate(options);
  // An empty optional means that the dialog gave no answer, which is different from an answer with
  // an empty title.
  if (!created) return std::nullopt;
  return CreateAnswer{created->title, created->profile};
}

bool DialogQuestions::ask_password(const AnswerCheck& check) {
  return dialogs_.askPassword(check);
}

bool DialogQuestions::ask_yes_no(std::string_view title, std::string_view text) {
  return dialogs_.askYesNo(to_qstring(title), to_qstring(text));
}

bool DialogQuestions::ask_history(const AnswerCheck& accept) {
  return dialogs_.askHistory(accept);
}

ExitAnswer DialogQuestions::ask_exit() {
  switch (dialogs_.askExit()) {
    case ExitBox::SaveChanges:
      return ExitAnswer::SaveChanges;
    case ExitBox::IgnoreChanges:
      return ExitAnswer::IgnoreChanges;
    case ExitBox::Cancel:
      break;
  }
  // Whatever is not one of the two explicit answers counts as Cancel, the choice that discards
  // nothing.
  return ExitAnswer::Cancel;
}

void DialogQuestions::ask_password_change(bool is_protected, const PasswordChangeApply& apply) {
  // The lambda holds `apply` by reference, so askLessonPassword must call it before returning and
  // must not store it. The status it returns goes back to the dialog.
  dialogs_.askLessonPassword(is_protected, [&apply](const LessonPasswordDialog::Request& r) {
    return apply(PasswordChange{change_action(r.action), r.current, r.password});
  });
}

bool DialogQuestions::ask_grid(Workspace& ws) {
  return dialogs_.askGrid(ws);
}

}  // namespace lp::ui

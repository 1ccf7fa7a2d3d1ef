#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/status_word.h"

namespace lp {

struct Workspace;

// The "create" dialog as a flow asks it: the longest title the field takes
// and whether the Type group (Text or Profile) is offered.
struct CreateQuestion {
  int title_limit = 36;
  bool show_type = false;
  // Set where "&Profile" can be chosen: runs the grid selection dialog and
  // answers true once a grid was chosen (it is then the current scale).
  std::function<bool()> choose_grid;
};

struct CreateAnswer {
  std::string title;
  bool profile = false;  // "&Profile" chosen and its grid confirmed
};

// A dialog's OK: kOk closes it, any other status is shown and the dialog
// stays open for the next try.
using AnswerCheck = std::function<StatusWord(const std::string& typed)>;

enum class ExitAnswer { Cancel, SaveChanges, IgnoreChanges };

// What the "Lesson Password" dialog asks for: a first password, or for a
// protected lesson a new one or none, after the current one.
struct PasswordChange {
  enum class Action { Set, Change, Remove };
  Action action = Action::Set;
  std::string current;
  std::string password;
};
using PasswordChangeApply = std::function<StatusWord(const PasswordChange& change)>;

// The questions the flows put to the user, beside the boxes of the UiPort.
// The windows answer them with their dialogs, lptool from its command line
// and tests from a script. Each flow asks before it changes anything, so an
// unanswered question leaves everything as it was.
class FlowQuestions {
 public:
  FlowQuestions() = default;
  FlowQuestions(const FlowQuestions&) = delete;
  FlowQuestions& operator=(const FlowQuestions&) = delete;
  virtual ~FlowQuestions() = default;

  // The "create" dialog; nothing when cancelled. An empty title is refused
  // by the dialog with 203 before it returns.
  virtual std::optional<CreateAnswer> ask_create(const CreateQuestion& question) = 0;
  // "Enter lesson password": true once `check` accepted a password.
  virtual bool ask_password(const AnswerCheck& check) = 0;
  // A Yes/No box with its own title; true for Yes.
  virtual bool ask_yes_no(std::string_view title, std::string_view text) = 0;
  // "Revision History": true once `accept` took a text (OK), false for
  // CANCEL.
  virtual bool ask_history(const AnswerCheck& accept) = 0;
  // The "Exit" box before a modified page is left.
  virtual ExitAnswer ask_exit() = 0;
  // "Lesson Password": each OK runs `apply`; a failure is shown and the
  // dialog stays open until it succeeds or is cancelled.
  virtual void ask_password_change(bool is_protected, const PasswordChangeApply& apply) = 0;
  // The grid selection dialog over the grids stored in lpdb.dat, where they
  // are made, modified and deleted; true once OK chose one (the current
  // scale). A front end without the dialog answers false.
  virtual bool ask_grid(Workspace& ws);
};

}  // namespace lp

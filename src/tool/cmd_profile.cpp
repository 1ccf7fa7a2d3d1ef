// lptool profile create | edit | delete N: the profile page of a text
// lesson (PROFILE_POPUP) as "Pro&file", "M&odify Profile" and
// "D&elete Profile" make, edit and delete it, through the editor's flows.
#include <fstream>
#include <iostream>
#include <memory>

#include "flows/page_file_commands.h"
#include "flows/profile_open_flow.h"
#include "lpdb/lpdb_records.h"
#include "pagefiles/profile_popup_page.h"
#include "shell/boxes.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"
#include "tool/commands.h"
#include "tool/edit_script.h"
#include "tool/lpdb_session.h"

namespace lp::tool {
namespace {

// The parser fills these fields through references, and the command callbacks hand them to
// open_and_save or remove. Deleting reads only the lesson. A create without --script leaves script
// empty, so the page is saved just as the flow made it.
struct ProfileArgs {
  int lesson = 0;
  int grid = 1;  // 1-based row of the stored grids
  std::string script;
  std::string password;
  // The string alone cannot show whether --password was on the command line, so this flag decides
  // if a password is passed on at all.
  bool password_given = false;
};

// The lesson opened as the Lesson Plan Index opens it; the failure shown.
StatusWord open_lesson(ToolContext& context, LpdbSession& s, const ProfileArgs& args) {
  // Lesson 3 becomes slot 2. Zero, a negative number or one above the slot count gives -1, and the
  // lesson is reported missing before any password is used.
  int slot = slot_of(s, args.lesson);
  if (slot < 0) return msg::kLessonDoesNotExist;
  // Null means that no password was given: a password question asked by the flow is then refused.
  const std::string* password = args.password_given ? &args.password : nullptr;
  return open_lesson_as_screen(context, s, slot, password);
}

// Opens (create: makes with the grid chosen) the lesson's profile page.
FlowResult open_profile(LpdbSession& s, const ProfileArgs& args, bool create) {
  // --grid 2 becomes row 1. The row must be set before the flow starts, because the function
  // passed to it reads the row through ask_grid.
  s.questions.grid = args.grid - 1;
  // ask_grid puts the chosen grid into the workspace first, and only then is the lesson's scale
  // read from there. An empty answer tells the flow that no grid could be chosen.
  return open_profile_flow(s.flows, create, [&s]() -> std::optional<ProfileScaleRecord> {
    if (!s.questions.ask_grid(s.ws)) return std::nullopt;
    return s.ws.lesson.scale;
  });
}

// Gives 0 for a script that ran to its end, 1 for an unreadable file or a failed request, and 2
// for a line that is not a command. The caller saves only after 0.
int run_script(ToolContext& context, LpdbSession& s, const std::string& name) {
  std::ifstream file;
  if (name != "-" && !open_input_file(name, file)) {
    show_error(context.console(), msg::kCannotOpenForReading, name);
    return 1;
  }
  ScriptResult result = run_edit_script(s.ws, s.questions, name == "-" ? std::cin : file);
  if (result.outcome == ScriptResult::Outcome::BadLine) {
    std::cerr << "lptool profile edit: " << name << ":" << result.line << ": " << result.problem
              << "\n";
    return 2;
  }
  // A failed request has already shown its own box, so only the exit code is left to report.
  return result.outcome == ScriptResult::Outcome::Failed ? 1 : 0;
}

// create and edit: the lesson, its profile page, the script, the save.
int open_and_save(ToolContext& context, const ProfileArgs& args, bool create) {
  LpdbSession s(context);
  StatusWord status = open_session(context, s);
  // Each step runs only if the one before it succeeded. With the frame database loaded here, the
  // session's before_page_reads hook later finds it loaded and returns at once.
  if (status == kOk) status = load_frame_database(s);
  if (status == kOk && !s.settings.flags.PROFILE_POPUP) {
    std::cerr << "lptool profile: lesson profile pages need PROFILE_POPUP\n";
    return 2;
  }
  if (status == kOk) status = open_lesson(context, s, args);
  if (status != kOk) {
    show_error(context.console(), status);
    return 1;
  }
  // "Pro&file" is offered only to a lesson without a profile page, and
  // "M&odify Profile" only to one with it.
  bool has_profile = profile_popup_number(s.lesson) >= 0;
  // Equal values are the two refused cases: create is true and a page exists, or create is false
  // and none does. Creating for a lesson without a page compares true with false and goes on.
  if (create == has_profile) {
    std::cerr << (create ? "lptool profile create: lesson " : "lptool profile edit: lesson ")
              << args.lesson
              << (create ? " has a profile page already (profile edit changes it)\n"
                         : " has no profile page (profile create makes it)\n");
    return 2;
  }
  FlowResult opened = open_profile(s, args, create);
  if (!opened.done()) return finish_flow(context, s, opened);
  if (!args.script.empty()) {
    // Leaving here skips save_profile_popup, so the edits of a script that stopped halfway are not
    // written by it.
    if (int code = run_script(context, s, args.script); code != 0) return code;
  }
  status = save_profile_popup(s.ws, s.page_files);
  if (status != kOk) show_error(context.console(), status);
  return context.exit_for(status);
}

int remove(ToolContext& context, const ProfileArgs& args) {
  LpdbSession s(context);
  StatusWord status = open_session(context, s);
  if (status != kOk) return context.exit_for(status);
  int slot = slot_of(s, args.lesson);
  if (slot < 0) {
    show_error(context.console(), msg::kLessonDoesNotExist);
    return 1;
  }
  // Deleting takes no --password, so a password question from this flow is refused and finish_flow
  // shows the denial.
  return finish_flow(context, s, delete_profile_flow(s.flows, slot));
}

// The parser writes through references into this object long after the registrar has returned. The
// callback therefore keeps a copy of the shared pointer, which holds the fields alive until the
// command runs.
std::shared_ptr<ProfileArgs> add_lesson(ToolCommand* command) {
  auto args = std::make_shared<ProfileArgs>();
  command->add_option("N", args->lesson, "lesson number (1-based)")->required();
  return args;
}

void add_open(ToolCommand* profile, ToolContext& context, bool create) {
  auto* command =
      create ? profile->add_subcommand("create", "make the profile page of lesson N and save it")
             : profile->add_subcommand("edit", "edit the profile page of lesson N by a script");
  auto args = add_lesson(command);
  if (create) {
    // The accepted range keeps the 0-based row, grid - 1, between 0 and kScaleSlots - 1.
    command->add_option("--grid", args->grid, "stored grid of the profile (1-based, default 1)")
        ->range(1, kScaleSlots);
    command->add_option("--script", args->script, "an edit script run before the save");
  } else {
    command
        ->add_option("SCRIPT", args->script,
                     "script file, or - for stdin: the edit script of lptool edit, with "
                     "phasedef, phase, time, altitude and lock for profile pages")
        ->required();
  }
  auto* password =
      command->add_option("--password", args->password, "password of a protected lesson");
  command->callback([&context, args, password, create] {
    // The count is known only once the command line has been parsed, so it is read inside the
    // callback and not at registration.
    args->password_given = password->count() > 0;
    context.exit_code = open_and_save(context, *args, create);
  });
}

}  // namespace

void add_profile_command(ToolCommand& app, ToolContext& context) {
  auto* profile = app.add_subcommand(
      "profile", "make, edit and delete the profile page of a lesson (PROFILE_POPUP)");
  profile->require_subcommand(1);
  add_open(profile, context, true);
  add_open(profile, context, false);
  auto* command = profile->add_subcommand("delete", "delete the profile page of lesson N");
  auto args = add_lesson(command);
  command->callback([&context, args] { context.exit_code = remove(context, *args); });
}

}  // namespace lp::tool

// lptool edit N POS SCRIPT: a page opened as the Sub-Index opens it, edited
// by a script of dispatcher requests and saved as the editor's Save does.
#include <fstream>
#include <iostream>
#include <memory>

#include "lpdb/fault_box.h"
#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/page_lifecycle.h"
#include "pagefiles/revision_entry.h"
#include "shell/boxes.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"
#include "source/source_writer.h"
#include "tool/commands.h"
#include "tool/edit_script.h"
#include "tool/lpdb_session.h"
#include "tool/password_argument.h"

namespace lp::tool {
namespace {

// Edits one page from the command line and saves it. Parsing fills the arguments, and the callback
// hands them to edit, which opens the session, loads the frame database, opens the page, runs the
// script and then saves. Each step needs the one before it to have given kOk, so save is reached
// only after the whole script has run. A bad script line ends with exit status 2, earlier failures
// with 1, and the save's own status decides the rest.
struct EditArgs {
  int lesson = 0;
  int position = 0;
  std::string script;
  std::string history;
  std::string out;
  std::string password;
  bool history_given = false;
  bool password_given = false;
};

// Opens the page as the Sub-Index does: its title is the stamp.
StatusWord open_page(ToolContext& context, LpdbSession& s, const EditArgs& args) {
  const std::string* password = args.password_given ? &args.password : nullptr;
  return open_page_as_screen(context, s, args.lesson, args.position, password);
}

// --out: the page goes to that file only; the database is not touched.
StatusWord write_to_file(LpdbSession& s, const std::string& file) {
  SourceWriteRequest request = current_page_request(s.lesson);
  request.file_name = file;
  // Emptied before the writer runs, so that it finds no source path in the session's settings
  // beside the name from --out.
  s.settings.SRCPATH.clear();
  return write_page_source(s.ws, s.page_files.main_info, request);
}

StatusWord save(LpdbSession& s, const EditArgs& args) {
  // --out is tested first and returns, so a history text given along with it is not entered.
  if (!args.out.empty()) return write_to_file(s, args.out);
  // Tests the flag and not the text: --history "" still enters an empty history.
  if (args.history_given) {
    if (StatusWord status = enter_revision_history(s.ws, s.page_files.main_info, args.history);
        status != kOk)
      return status;
  }
  StatusWord status = dispatch(s.ws, action::kStore, object_kind::kExercise, 0);
  // A store that fails keeps the checkpoint of the page.
  if (status == kOk) delete_page_checkpoint(s.ws);
  return status;
}

// The exit status of one edit. With "--password -" and the script on
// standard input, the password is its first line.
int edit(ToolContext& context, EditArgs& args) {
  std::ifstream file;
  if (args.script != "-") {
    // Opened before the session, so an unreadable script ends the command before the database is
    // opened.
    if (!open_input_file(args.script, file)) {
      show_error(context.console(), msg::kCannotOpenForReading, args.script);
      return 1;
    }
  }
  std::istream& script = args.script == "-" ? std::cin : file;
  LpdbSession session(context);
  StatusWord status = open_session(context, session);
  // Has to come before run_edit_script: when both read standard input, the password line would
  // otherwise be run as a command.
  if (status == kOk && args.password_given && !take_password(context.console(), args.password))
    return 1;
  if (status == kOk) status = load_frame_database(session);
  if (status == kOk) status = open_page(context, session, args);
  if (status != kOk) {
    show_status(context.console(), session.db, status);
    return 1;
  }
  ScriptResult result = run_edit_script(session.ws, session.questions, script);
  if (result.outcome == ScriptResult::Outcome::BadLine) {
    std::cerr << "lptool edit: " << args.script << ":" << result.line << ": " << result.problem
              << "\n";
    return 2;
  }
  // The failed command has shown its message already, so nothing is added here.
  if (result.outcome == ScriptResult::Outcome::Failed) return 1;
  status = save(session, args);
  if (status != kOk) show_status(context.console(), session.db, status);
  return context.exit_for(status);
}

}  // namespace

void add_edit_command(ToolCommand& app, ToolContext& context) {
  // The callback runs after this function has returned; its copy of the shared pointer keeps alive
  // the fields that the options write into.
  auto args = std::make_shared<EditArgs>();
  auto* command = app.add_subcommand("edit", "edit page POS of lesson N by a script and save it");
  command->add_option("N", args->lesson, "lesson number (1-based)")->required();
  command->add_option("POS", args->position, "page position (1-based)")->required();
  command->add_option("SCRIPT", args->script, "script file, or - for stdin")->required();
  auto* history = command->add_option("--history", args->history, "history text of the save");
  command->add_option("--out", args->out, "write the page to this file instead of saving it");
  auto* password = command->add_option("--password", args->password, kPasswordHelp);
  command->callback([&context, args, history, password] {
    args->history_given = history->count() > 0;
    args->password_given = password->count() > 0;
    context.exit_code = edit(context, *args);
  });
}

}  // namespace lp::tool

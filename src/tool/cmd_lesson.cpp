// lptool lesson create | delete | copy | move | lock | unlock | check: the
// Lesson Plan Index flows on one lesson.
#include <iostream>
#include <memory>

#include "flows/transfer_flows.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_password.h"
#include "lpdb/lpdb_records.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/user_name_rule.h"
#include "tool/commands.h"
#include "tool/lpdb_session.h"
#include "tool/password_argument.h"

namespace lp::tool {
namespace {

// Holds the options of one subcommand. All subcommands share the type but each has its own
// instance and fills only the options it registers, so the rest keep the defaults given here.
struct LessonArgs {
  int lesson = 0;
  int to = 0;  // copy and move: the lesson number to paste at
  std::string title;
  // Tells an absent --title from an empty one: transfer keeps the source's title only in the first
  // case.
  bool title_given = false;
  std::string user;
  bool profile = false;
  int grid = 1;  // the stored grid a profile lesson takes (1-based)
  std::string password;
  bool password_given = false;
  // Set by create while the flow runs and read by its callback afterwards, to turn the exit code
  // into a usage error.
  bool usage_error = false;
  PasswordChange::Action change = PasswordChange::Action::Set;  // lock or unlock
};

// The answers a user gives the lesson flows: the title, the password and
// the user name of the change.
void give_answers(LpdbSession& s, const LessonArgs& args, const std::string& title) {
  // The flows take their answers from s.questions instead of a dialog, so this must be called
  // before the flow starts.
  s.questions.create = CreateAnswer{title, args.profile};
  // Without --password the session's own answer is left untouched, so an absent password is not
  // passed off as an empty one.
  if (args.password_given) s.questions.password = args.password;
  // A longer name is cut to the capacity, not refused. An empty one leaves the user name the
  // session already has.
  if (!args.user.empty()) s.ws.state.UserName = args.user.substr(0, kUserNameCapacity);
}

FlowResult create(LpdbSession& s, LessonArgs& args) {
  give_answers(s, args, args.title);
  // The option counts from 1 and the stored grids from 0, so the default --grid 1 becomes 0.
  s.questions.grid = args.grid - 1;
  FlowResult result = create_lesson_flow(s.flows, slot_of(s, args.lesson), false);
  // Only known once the flow has run. The settings then pick the message: with a profile mode and
  // no PROFILE_POPUP it is the lesson range that is lacking, otherwise the profile settings
  // themselves.
  if (s.questions.profile_refused) {
    bool profile_mode = s.settings.profile_mode != 0 && !s.settings.flags.PROFILE_POPUP;
    std::cerr << (profile_mode ? "lesson create: --profile needs a lesson range for profile "
                                 "lessons (PROFILE_PAGE with SPLIT_RANGES)\n"
                               : "lesson create: --profile needs STD_PROFILE or VERTICAL_PROFILE "
                                 "without PROFILE_POPUP\n");
    args.usage_error = true;
  }
  return result;
}

FlowResult remove(LpdbSession& s, LessonArgs& args) {
  give_answers(s, args, {});
  return remove_lesson_flow(s.flows, slot_of(s, args.lesson), false);
}

// The pasted lesson keeps its title unless another is given.
FlowResult transfer(LpdbSession& s, LessonArgs& args, bool move) {
  // A negative slot means the lesson number is not usable, so it is tested before the read below.
  // If the read fails, the title stays empty and nothing is reported here; the flow still gets the
  // same slot.
  int from = slot_of(s, args.lesson);
  LessonEntry source;
  std::string title = args.title;
  if (!args.title_given && from >= 0 && read_lesson(s.db, from, source) == kOk) {
    title = source.title.str();
  }
  give_answers(s, args, title);
  int to = slot_of(s, args.to);
  return move ? move_lesson_to(s.flows, from, to) : copy_lesson_to(s.flows, from, to);
}

// lock sets the first password, unlock removes it after the current one,
// as the Lesson Password dialog does.
FlowResult change_password(LpdbSession& s, LessonArgs& args) {
  // The password typed is the new one for lock and the current one for unlock, so it goes into the
  // last field for Set and the middle one for Remove, with the other left empty.
  bool set = args.change == PasswordChange::Action::Set;
  s.questions.password_change =
      PasswordChange{args.change, set ? std::string() : args.password, set ? args.password : ""};
  return change_password_flow(s.flows, slot_of(s, args.lesson));
}

using Flow = FlowResult (*)(LpdbSession&, LessonArgs&);

// The frame shared by the commands that run a flow: open the session, take the password, run the
// flow, then let finish_flow turn its result into the exit code. A failure before the flow skips
// both the flow and finish_flow.
void run(ToolContext& context, LessonArgs& args, Flow flow) {
  LpdbSession session(context);
  StatusWord status = open_session(context, session);
  // Runs for create too, which has no --password option; the password is then the empty default.
  if (status == kOk && !take_password(context.console(), args.password))
    status = msg::kInputOutOfRange;
  if (status != kOk) {
    context.exit_code = context.exit_for(status);
    return;
  }
  context.exit_code = finish_flow(context, session, flow(session, args));
}

ToolCommand* add_lesson_number(ToolCommand* command, const std::shared_ptr<LessonArgs>& args) {
  command->add_option("N", args->lesson, "lesson number (1-based)")->required();
  return command;
}

// Returns the option so that the caller can ask, once parsing is done, whether it was given.
ToolOption* add_password(ToolCommand* command, const std::shared_ptr<LessonArgs>& args) {
  return command->add_option("--password", args->password, kPasswordHelp);
}

void add_create(ToolCommand* lesson, ToolContext& context) {
  // Shared with the callback because the options write into it during parsing, after add_create
  // has returned.
  auto args = std::make_shared<LessonArgs>();
  auto* command = add_lesson_number(lesson->add_subcommand("create", "create lesson N"), args);
  command->add_option("--title", args->title, "lesson title")->required();
  command->add_option("--user", args->user, "user name of the change");
  command->add_flag("--profile", args->profile, "a profile lesson (profile configurations)");
  // The lower bound keeps the 0-based grid from going negative in create; the upper bound keeps it
  // below kScaleSlots.
  command->add_option("--grid", args->grid, "stored grid of a profile lesson (1-based, default 1)")
      ->range(1, kScaleSlots);
  command->callback([&context, args] {
    run(context, *args, create);
    // Must follow run, which sets exit_code itself and would overwrite the 2.
    if (args->usage_error) context.exit_code = 2;
  });
}

void add_delete(ToolCommand* lesson, ToolContext& context) {
  auto args = std::make_shared<LessonArgs>();
  auto* command = add_lesson_number(lesson->add_subcommand("delete", "delete lesson N"), args);
  auto* password = add_password(command, args);
  command->callback([&context, args, password] {
    // The count is read inside the callback because it is known only after parsing; at
    // registration it would still be 0.
    args->password_given = password->count() > 0;
    run(context, *args, remove);
  });
}

// copy N M / move N M: Copy or Cut on lesson N, then Paste at lesson M.
void add_transfer(ToolCommand* lesson, ToolContext& context, const char* name, const char* help,
                  Flow flow) {
  auto args = std::make_shared<LessonArgs>();
  auto* command = add_lesson_number(lesson->add_subcommand(name, help), args);
  command->add_option("M", args->to, "lesson number to paste at (1-based)")->required();
  auto* title = command->add_option("--title", args->title, "title of the pasted lesson");
  command->add_option("--user", args->user, "user name of the change");
  auto* password = add_password(command, args);
  // The option pointers are captured by value and belong to the command, which also holds this
  // callback, so they are there when it runs.
  command->callback([&context, args, password, title, flow] {
    args->password_given = password->count() > 0;
    args->title_given = title->count() > 0;
    run(context, *args, flow);
  });
}

void add_password_change(ToolCommand* lesson, ToolContext& context, const char* name,
                         const char* help, PasswordChange::Action change) {
  auto args = std::make_shared<LessonArgs>();
  // Fixed at registration: lock and unlock share the same callback and flow, and this value is all
  // that sets them apart.
  args->change = change;
  auto* command = add_lesson_number(lesson->add_subcommand(name, help), args);
  // Required here, so password_given is not needed: change_password reads args.password directly.
  command->add_option("--password", args->password, kPasswordHelp)->required();
  command->callback([&context, args] { run(context, *args, change_password); });
}

// check N: the password question of a protected lesson, alone.
void add_password_check(ToolCommand* lesson, ToolContext& context) {
  auto args = std::make_shared<LessonArgs>();
  auto* command =
      add_lesson_number(lesson->add_subcommand("check", "check the password of lesson N"), args);
  command->add_option("--password", args->password, kPasswordHelp)->required();
  // Opens its own session instead of using run, because the check yields a plain status and not a
  // FlowResult, and there is no change for finish_flow to complete.
  command->callback([&context, args] {
    LpdbSession session(context);
    StatusWord status = open_session(context, session);
    if (status == kOk && !take_password(context.console(), args->password))
      status = msg::kInputOutOfRange;
    if (status == kOk) {
      int slot = slot_of(session, args->lesson);
      // A negative slot is answered here and not looked up in the database. Only these two
      // outcomes are shown below; a failed open or a refused password skips the block and just
      // sets the exit code.
      status = slot < 0 ? msg::kLessonDoesNotExist
                        : check_lesson_password(session.db, slot, args->password);
      if (status != kOk) show_error(context.console(), status);
    }
    context.exit_code = context.exit_for(status);
  });
}

}  // namespace

void add_lesson_command(ToolCommand& app, ToolContext& context) {
  auto* lesson =
      app.add_subcommand("lesson", "create, delete and protect lessons as the index screen does");
  lesson->require_subcommand(1);
  add_create(lesson, context);
  add_delete(lesson, context);
  // Flow is a plain function pointer, so the lambda must capture nothing. It is there to fix
  // transfer's third argument, false for copy and true for move.
  add_transfer(lesson, context, "copy", "copy lesson N and paste it at lesson M",
               [](LpdbSession& s, LessonArgs& a) { return transfer(s, a, false); });
  add_transfer(lesson, context, "move", "cut lesson N and paste it at lesson M",
               [](LpdbSession& s, LessonArgs& a) { return transfer(s, a, true); });
  add_password_change(lesson, context, "lock", "protect lesson N with a password",
                      PasswordChange::Action::Set);
  add_password_change(lesson, context, "unlock", "remove the password of lesson N",
                      PasswordChange::Action::Remove);
  add_password_check(lesson, context);
}

}  // namespace lp::tool

// lptool lesson create | delete | lock | unlock | check: the Lesson Plan
// Index flows on one lesson.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_password.h"
#include "lpdb/page_numbers.h"
#include "lpdb/page_ops.h"
#include "lpdb/profile_scales.h"
#include "page/dispatch.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"
#include "tool/commands.h"
#include "tool/lpdb_session.h"

namespace lp::tool {
namespace {

struct LessonArgs {
  int lesson = 0;
  std::string title;
  std::string user;
  bool profile = false;
  std::string password;
  bool password_given = false;
  bool usage_error = false;
};

StatusWord check_title(const InitSettings& settings, const std::string& title) {
  if (title.empty()) return msg::kEmptyTitle;
  return title.size() > title_limit(settings) ? msg::kTitleTooLong : kOk;
}

// With lessons of one page, the lesson's page is made with it, and opening
// the new lesson opens that page, which writes its source file. When the
// page cannot be made the lesson goes again and the failure is shown here,
// as the index screen shows it; kOk then keeps the caller from showing it a
// second time (the shown error still sets the exit code).
StatusWord make_only_page(LpdbSession& s, UiPort& ui, int slot, LessonEntry& entry) {
  if ((s.flags & editor_flag::kOnePageLessons) == 0) return kOk;
  dispatch(s.ws, action::kModify, object_kind::kLesson, to16(slot), &entry);
  PageEntry page;
  page.title.assign("  ");
  StatusWord status = dispatch(s.ws, action::kCreate, object_kind::kLessonPage, 0, &page);
  if (status != kOk) {
    dispatch(s.ws, action::kDelete, object_kind::kLesson, to16(slot));
    show_error(ui, status, "Can not create lesson");
    return kOk;
  }
  status = dispatch(s.ws, action::kUpdate, object_kind::kLesson, to16(slot));
  if (status != kOk) return status;
  std::string stamp = "   ";
  return dispatch(s.ws, action::kModify, object_kind::kLessonPage, 0, &stamp);
}

// The Type group of the create dialog is there only for profile lessons
// of their own.
bool profile_lessons(const InitSettings& settings) {
  return settings.profile_mode != 0 && !settings.flags.PROFILE_POPUP;
}

StatusWord create(ToolContext& context, LpdbSession& s, LessonArgs& args) {
  ConsoleUiPort& ui = context.console();
  if (args.profile && !profile_lessons(s.settings)) {
    std::cerr
        << "lesson create: --profile needs STD_PROFILE or VERTICAL_PROFILE without PROFILE_POPUP\n";
    args.usage_error = true;
    return kOk;
  }
  int slot = slot_of(s, args.lesson);
  if (slot < 0) return msg::kSelectSlotToCreate;
  LessonEntry existing;
  if (read_lesson(s.db, slot, existing) == kOk) {
    show_error(ui, msg::kDetailOnly, "Slot not empty, select empty slot to create");
    return kOk;
  }
  if (s.settings.USE_FREEPAGE && allocate_page_number(s.db, ui, s.flags, true) < 0)
    return msg::kNoMoreFreePages;
  if (StatusWord status = check_title(s.settings, args.title); status != kOk) return status;

  LessonEntry entry;
  entry.title.assign(args.title);
  entry.user.assign(args.user.empty() ? context.user_name() : args.user.substr(0, 9));
  entry.date.assign(today_date_text());
  s.flags &= static_cast<EditorFlags>(~editor_flag::kProfilePage);
  if (args.profile) {
    s.flags |= editor_flag::kProfilePage;
    entry.flags = lesson_flag::kHasProfile;
    read_profile_scale(s.db, 0, s.lesson.scale);  // the grid dialog's scale
  }
  Transaction transaction(s.db);
  if (StatusWord status = dispatch(s.ws, action::kCreate, object_kind::kLesson, to16(slot), &entry);
      status != kOk) {
    return status;
  }
  return make_only_page(s, ui, slot, entry);
}

// "--password -" reads the password from one line of standard input, so
// that it never shows in the process list. A password longer than the
// field keeps is refused rather than cut.
StatusWord take_password(ConsoleUiPort& ui, LessonArgs& args) {
  if (args.password == "-" && !std::getline(std::cin, args.password)) args.password.clear();
  if (!args.password.empty() && args.password.back() == '\r') args.password.pop_back();
  if (args.password.size() <= kPasswordLength) return kOk;
  show_error(ui, msg::kInputOutOfRange,
             "password longer than " + std::to_string(kPasswordLength) + " characters");
  return msg::kInputOutOfRange;
}

// A protected lesson is deleted only with its password.
StatusWord remove(ToolContext& context, LpdbSession& s, LessonArgs& args) {
  ConsoleUiPort& ui = context.console();
  int slot = slot_of(s, args.lesson);
  if (slot < 0) return msg::kSelectItemToDelete;
  LessonEntry lesson;
  if (read_lesson(s.db, slot, lesson) != kOk) {
    show_error(ui, msg::kDetailOnly, "Can not perform operation on empty lesson");
    return kOk;
  }
  if (!confirm(ui, "Are you sure you want to delete lesson?")) return kOk;
  if ((lesson.flags & lesson_flag::kProtected) != 0) {
    if (!args.password_given) return msg::kAccessDenied;
    if (StatusWord status = take_password(ui, args); status != kOk) return status;
    if (StatusWord status = check_lesson_password(s.db, slot, args.password); status != kOk)
      return status;
  }
  Transaction transaction(s.db);
  if (StatusWord status = delete_lesson(s.db, s.lesson, s.flags, ui, slot); status != kOk)
    return status;
  StatusWord status = s.db.history().delete_history(slot);
  if (status != kOk) {
    // The lesson goes with its history or not at all.
    s.db.journal().mark_failed();
    show_error(ui, status, s.db.history().path() + ": lesson not deleted");
  }
  return kOk;
}

using PasswordOperation = StatusWord (*)(Lpdb&, int, std::string_view);

StatusWord with_password(ToolContext& context, LpdbSession& s, LessonArgs& args,
                         PasswordOperation operation) {
  int slot = slot_of(s, args.lesson);
  if (slot < 0) return msg::kLessonDoesNotExist;
  if (take_password(context.console(), args) != kOk) return kOk;
  return operation(s.db, slot, args.password);
}

void run(ToolContext& context, LessonArgs& args,
         StatusWord (*operation)(ToolContext&, LpdbSession&, LessonArgs&)) {
  LpdbSession session(context);
  StatusWord status = open_session(context, session);
  if (status == kOk) {
    status = operation(context, session, args);
    if (status != kOk) show_error(context.console(), status);
  }
  context.exit_code = context.exit_for(status);
}

CLI::App* add_lesson_number(CLI::App* command, const std::shared_ptr<LessonArgs>& args) {
  command->add_option("N", args->lesson, "lesson number (1-based)")->required();
  return command;
}

void add_password_command(CLI::App* lesson, ToolContext& context, const char* name,
                          const char* help, PasswordOperation operation) {
  auto args = std::make_shared<LessonArgs>();
  auto* command = add_lesson_number(lesson->add_subcommand(name, help), args);
  command
      ->add_option("--password", args->password, "the lesson password; - reads one line of stdin")
      ->required();
  command->callback([&context, args, operation] {
    LpdbSession session(context);
    StatusWord status = open_session(context, session);
    if (status == kOk) {
      status = with_password(context, session, *args, operation);
      if (status != kOk) show_error(context.console(), status);
    }
    context.exit_code = context.exit_for(status);
  });
}

}  // namespace

void add_lesson_command(CLI::App& app, ToolContext& context) {
  auto* lesson =
      app.add_subcommand("lesson", "create, delete and protect lessons as the index screen does");
  lesson->require_subcommand(1);

  auto create_args = std::make_shared<LessonArgs>();
  auto* create_cmd =
      add_lesson_number(lesson->add_subcommand("create", "create lesson N"), create_args);
  create_cmd->add_option("--title", create_args->title, "lesson title")->required();
  create_cmd->add_option("--user", create_args->user, "user name of the change");
  create_cmd->add_flag("--profile", create_args->profile,
                       "a profile lesson (profile configurations)");
  create_cmd->callback([&context, create_args] {
    run(context, *create_args, create);
    if (create_args->usage_error) context.exit_code = 2;
  });

  auto delete_args = std::make_shared<LessonArgs>();
  auto* delete_cmd =
      add_lesson_number(lesson->add_subcommand("delete", "delete lesson N"), delete_args);
  auto* password =
      delete_cmd->add_option("--password", delete_args->password,
                             "password of a protected lesson; - reads one line of stdin");
  delete_cmd->callback([&context, delete_args, password] {
    delete_args->password_given = password->count() > 0;
    run(context, *delete_args, remove);
  });

  add_password_command(lesson, context, "lock", "protect lesson N with a password", lock_lesson);
  add_password_command(lesson, context, "unlock", "remove the password of lesson N", unlock_lesson);
  add_password_command(lesson, context, "check", "check the password of lesson N",
                       check_lesson_password);
}

}  // namespace lp::tool

// lptool update-all | rebuild | page regen | page import: the batch commands
// and the page lifecycle of one page.
#include <iostream>
#include <memory>

#include "lpdb/fault_box.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_layout.h"
#include "lpdb/page_files.h"
#include "page/dispatch.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/rebuild_path.h"
#include "pagefiles/update_all.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/page_kind_of_file.h"
#include "tool/commands.h"
#include "tool/lpdb_session.h"
#include "tool/password_argument.h"

namespace lp::tool {
namespace {

// Runs the commands that rewrite page source files or lpdb.dat: update-all, rebuild, and the regen
// and import of one page. Each is called by run_with_pages, which first opens a session and loads
// the frame database, and afterwards sets the exit code. A command returns a status and, once it
// has succeeded, leaves the path of the file it concerns in its path argument, which is then
// printed. The two page commands get their lesson and position from a PageArgs that the parser has
// filled.
struct PageArgs {
  int lesson = 0;
  int position = 0;
  std::string file;
  std::string password;
  bool password_given = false;
};

// Runs `command` on a session whose frame database is loaded; the path it
// hands back is printed on success.
template <class Command>
void run_with_pages(ToolContext& context, Command command) {
  LpdbSession session(context);
  StatusWord status = open_session(context, session);
  // The database is loaded before any command starts, and a failure there skips the command. In
  // that case no status is shown here and only the exit code reports it.
  if (status == kOk) status = load_frame_database(session);
  std::string path;
  if (status == kOk) {
    status = command(session, path);
    if (status != kOk) show_status(context.console(), session.db, status);
  }
  context.exit_code = context.exit_for(status);
  // Printed last and only on success, so a script that reads the output gets either one path or
  // nothing from this line.
  if (status == kOk && !path.empty()) std::cout << path << "\n";
}

StatusWord update_all_command(LpdbSession& s, std::string& path) {
  // The log's path is handed back only after a full success; otherwise path stays empty and
  // nothing is printed for it.
  StatusWord status = update_all(s.ws, s.page_files);
  if (status == kOk) path = update_log_path(s.settings);
  return status;
}

StatusWord rebuild_command(LpdbSession& s, std::string& path) {
  StatusWord status = replace_lpdb(s.ws);
  if (status == kOk) path = lpdb_path(s.settings);
  return status;
}

// Takes a 0-based position and needs the lesson to be open, since the bound is its page_count.
// With three pages 0 to 2 pass; a POS of 0 arrives as -1 and is refused.
bool page_exists(const LpdbSession& s, int position) {
  return position >= 0 && position < s.lesson.lesson.page_count;
}

// As Update all does it: the lesson is opened without a stamp.
StatusWord regen_command(LpdbSession& s, const PageArgs& args, std::string& path) {
  int slot = slot_of(s, args.lesson);
  if (slot < 0) return msg::kSelectItemToModify;
  if (StatusWord status = open_lesson(s.db, s.lesson, s.flags, slot); status != kOk) return status;
  int position = args.position - 1;
  if (!page_exists(s, position)) return msg::kLessonDoesNotExist;
  // The lesson must be open and the position checked by now. The file name is built after the
  // rewrite, from the number of the session's current page.
  StatusWord status = regenerate_page(s.ws, s.page_files, slot, position, nullptr);
  if (status == kOk) path = page_source_name(s.settings, s.lesson.CurrentPageNumber());
  return status;
}

// As the page editor's Import: the page is opened from the Sub-Index (its
// title the stamp), the file must hold the same kind of page, Exercise/Get
// reads it and the editor's Save stores the page.
StatusWord import_command(ToolContext& context, LpdbSession& s, const PageArgs& args,
                          std::string& path) {
  // A null pointer says that no password was given, which an empty string could not tell apart
  // from an empty password.
  const std::string* password = args.password_given ? &args.password : nullptr;
  if (StatusWord status = open_page_as_screen(context, s, args.lesson, args.position, password);
      status != kOk)
    return status;
  // The flag describes the page that was just opened, so this test cannot move above the opening.
  // Any file kind other than the expected one is refused, which includes popup files and the
  // negative result for unusable files, and this happens before the page is touched.
  int expected =
      (s.flags & editor_flag::kProfilePage) ? object_kind::kProfilePopup : object_kind::kLessonPage;
  if (page_kind_of_file(args.file) != expected) return msg::kPageTypeMismatch;
  // A local copy, because dispatch is handed a pointer to the name and args is const.
  std::string file = args.file;
  if (StatusWord status = dispatch(s.ws, action::kGet, object_kind::kExercise, 0, &file);
      status != kOk)
    return status;
  // Stores the page only when the read before it succeeded, so a file that fails to load is not
  // saved over the page.
  StatusWord status = dispatch(s.ws, action::kStore, object_kind::kExercise, 0);
  if (status != kOk) return status;
  // The checkpoint goes only after the page has been stored; on a failed store the function has
  // already returned and the checkpoint is not removed here.
  delete_page_checkpoint(s.ws);
  path = page_source_name(s.settings, s.lesson.CurrentPageNumber());
  return kOk;
}

// Positional arguments follow the order of adding, so import must call this before it adds FILE.
void add_page_position(ToolCommand* command, const std::shared_ptr<PageArgs>& args) {
  command->add_option("N", args->lesson, "lesson number (1-based)")->required();
  command->add_option("POS", args->position, "page position (1-based)")->required();
}

}  // namespace

void add_pagefiles_command(ToolCommand& app, ToolContext& context) {
  app.add_subcommand("update-all", "read and rewrite every page source; log to lpupdate.lst")
      ->callback([&context] { run_with_pages(context, update_all_command); });
  app.add_subcommand("rebuild", "rebuild lpdb.dat from the settings and the current database")
      ->callback([&context] { run_with_pages(context, rebuild_command); });

  ToolCommand& page = command_group(app, "page", "lesson pages and page source files");
  auto regen_args = std::make_shared<PageArgs>();
  auto* regen = page.add_subcommand("regen", "read and rewrite one page as Update all does");
  add_page_position(regen, regen_args);
  regen->callback([&context, regen_args] {
    run_with_pages(context, [&](LpdbSession& s, std::string& path) {
      return regen_command(s, *regen_args, path);
    });
  });

  auto import_args = std::make_shared<PageArgs>();
  auto* import_page = page.add_subcommand("import", "read any page file into a page and save it");
  add_page_position(import_page, import_args);
  import_page->add_option("FILE", import_args->file, "the page source file to read")->required();
  auto* password = import_page->add_option("--password", import_args->password, kPasswordHelp);
  import_page->callback([&context, import_args, password] {
    import_args->password_given = password->count() > 0;
    // The password is checked before a session is opened, so a refusal ends the command with exit
    // code 1 and without opening the database.
    if (import_args->password_given && !take_password(context.console(), import_args->password)) {
      context.exit_code = 1;
      return;
    }
    // Capturing by reference is enough here, because run_with_pages calls the lambda before it
    // returns.
    run_with_pages(context, [&](LpdbSession& s, std::string& path) {
      return import_command(context, s, *import_args, path);
    });
  });
}

}  // namespace lp::tool

// lptool page create | delete: the Lesson Plan Sub-Index flows on one page.
#include <memory>

#include "lpdb/lesson_ops.h"
#include "lpdb/page_numbers.h"
#include "lpdb/page_ops.h"
#include "page/dispatch.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "tool/commands.h"
#include "tool/lpdb_session.h"

namespace lp::tool {
namespace {

struct PageArgs {
  int lesson = 0;
  int position = 0;
  std::string title;
  std::string password;
  bool password_given = false;
};

// The Sub-Index has a row for every position up to the most pages.
bool row_exists(const LpdbSession& s, int position) {
  return position >= 0 && position < std::min<int>(s.db.header().max_pages, kPagesPerLesson);
}

StatusWord open_args_lesson(ToolContext& context, LpdbSession& s, const PageArgs& args) {
  int slot = slot_of(s, args.lesson);
  if (slot < 0) return msg::kSelectItemToModify;
  return open_lesson_as_screen(context, s, slot, args.password_given ? &args.password : nullptr);
}

StatusWord create(ToolContext& context, LpdbSession& s, const PageArgs& args) {
  ConsoleUiPort& ui = context.console();
  if (StatusWord status = open_args_lesson(context, s, args); status != kOk) return status;
  int position = args.position - 1;
  if (!row_exists(s, position)) return msg::kSelectSlotToCreate;
  if (position < s.lesson.lesson.page_count) {
    show_error(ui, msg::kDetailOnly, "Can not perform operation on existing lesson");
    return kOk;
  }
  if (s.settings.USE_FREEPAGE && allocate_page_number(s.db, ui, s.flags, true) < 0)
    return msg::kNoMoreFreePages;
  if (args.title.empty()) return msg::kEmptyTitle;
  if (args.title.size() > title_limit(s.settings)) return msg::kTitleTooLong;
  PageEntry page;
  page.title.assign(args.title);
  auto at = static_cast<std::int16_t>(position);
  if (StatusWord status = dispatch(s.ws, action::kCreate, object_kind::kLessonPage, at, &page);
      status != kOk) {
    return status;
  }
  // Opened as the Sub-Index opens it, the new page gets its source file.
  std::string stamp = args.title;
  return dispatch(s.ws, action::kModify, object_kind::kLessonPage, at, &stamp);
}

StatusWord remove(ToolContext& context, LpdbSession& s, const PageArgs& args) {
  ConsoleUiPort& ui = context.console();
  if (StatusWord status = open_args_lesson(context, s, args); status != kOk) return status;
  int position = args.position - 1;
  if (!row_exists(s, position)) return msg::kSelectItemToDelete;
  if (position >= s.lesson.lesson.page_count) {
    show_error(ui, msg::kDetailOnly, "Can not perform operation on empty slot");
    return kOk;
  }
  if (!confirm(ui, "Are you sure you want to delete?")) return kOk;
  // The later pages are saved again and read their steps' nodes.
  if (StatusWord status = load_frame_database(s); status != kOk) return status;
  return dispatch(s.ws, action::kDelete, object_kind::kLessonPage,
                  static_cast<std::int16_t>(position));
}

using Operation = StatusWord (*)(ToolContext&, LpdbSession&, const PageArgs&);

void add_page_operation(ToolCommand& page, ToolContext& context, const char* name, const char* help,
                        Operation operation, bool with_title) {
  auto args = std::make_shared<PageArgs>();
  auto* command = page.add_subcommand(name, help);
  command->add_option("N", args->lesson, "lesson number (1-based)")->required();
  command->add_option("POS", args->position, "page position (1-based)")->required();
  if (with_title) command->add_option("--title", args->title, "page title")->required();
  auto* password =
      command->add_option("--password", args->password, "password of a protected lesson");
  command->callback([&context, args, password, operation] {
    args->password_given = password->count() > 0;
    LpdbSession session(context);
    StatusWord status = open_session(context, session);
    if (status == kOk) {
      status = operation(context, session, *args);
      if (status != kOk) show_error(context.console(), status);
    }
    context.exit_code = context.exit_for(status);
  });
}

}  // namespace

void add_page_command(ToolCommand& app, ToolContext& context) {
  ToolCommand& page = command_group(app, "page", "lesson pages and page source files");
  page.require_subcommand(1);
  add_page_operation(page, context, "create", "create a page of lesson N at POS", create, true);
  add_page_operation(page, context, "delete", "delete the page of lesson N at POS", remove, false);
}

}  // namespace lp::tool

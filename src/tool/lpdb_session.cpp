#include "tool/lpdb_session.h"

#include <algorithm>

#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_password.h"
#include "lpdb/lpdb_layout.h"
#include "lpdb/lpdb_open.h"
#include "shell/boxes.h"
#include "shell/init_reader.h"

namespace lp::tool {

StatusWord open_session(ToolContext& context, LpdbSession& session) {
  ConsoleUiPort& ui = context.console();
  StatusWord status = read_init_file(context.options.init, session.settings, ui);
  if (status != kOk) {
    show_error(ui, status, context.options.init);
    return status;
  }
  adjust_settings_for_startup(session.settings);
  if (!session.settings.flags.MULTI_PAGE) session.flags |= editor_flag::kOnePageLessons;
  if (session.settings.flags.PROFILE_POPUP) session.flags |= editor_flag::kProfilePopup;
  status = open_lpdb(session.db, session.lesson, session.flags, ui, session.settings);
  if (status != kOk) show_error(ui, status, lpdb_path(session.settings));
  return status;
}

int slot_of(const LpdbSession& session, int lesson) {
  return lesson >= 1 && lesson <= session.db.slot_count() ? lesson - 1 : -1;
}

StatusWord open_lesson_as_screen(ToolContext& context, LpdbSession& session, int slot,
                                 const std::string* password) {
  LessonEntry lesson;
  if (StatusWord status = read_lesson(session.db, slot, lesson); status != kOk) return status;
  if ((lesson.flags & lesson_flag::kProtected) != 0) {
    if (password == nullptr) return kAccessDenied;
    if (StatusWord status = check_lesson_password(session.db, slot, *password); status != kOk) return status;
  }
  LessonEntry stamp;
  stamp.user.assign(context.user_name());
  stamp.date.assign(today_date_text());
  return open_lesson(session.db, session.lesson, session.flags, slot, &stamp);
}

std::size_t title_limit(const InitSettings& settings) {
  int columns = settings.flags.SRC_NUMBER ? settings.COLUMN - 10 : settings.COLUMN;
  return static_cast<std::size_t>(std::clamp(columns, 0, 36));
}

}  // namespace lp::tool

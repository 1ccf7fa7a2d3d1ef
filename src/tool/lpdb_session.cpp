/*
 * Prepares the state a command works on and opens lessons and pages in it through the same flows
 * and dispatcher requests as the editor. A session is first constructed, then filled by
 * open_session, and only then can lessons be looked up and opened. The frame database is loaded on
 * demand and at most once successfully. Failures travel back as status words, which finish_flow
 * turns into an exit code for flows.
 */
#include "tool/lpdb_session.h"

#include <cstdlib>

#include "frdb/init_cdb_label.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_open.h"
#include "page/dispatch.h"
#include "pagefiles/page_file_hooks.h"
#include "pagefiles/rebuild_path.h"
#include "shell/boxes.h"
#include "shell/init_reader.h"
#include "shell/message_numbers.h"
#include "shell/startup_flags.h"

namespace lp::tool {
namespace {

void set_startup_state(ToolContext& context, LpdbSession& session) {
  const InitSettings& s = session.settings;
  size_main_view(session.ws, s.ROW, s.COLUMN);
  session.flags |= startup_editor_flags(s.flags);
  session.ws.state.UserName = context.user_name();
  set_tool_cell(context, s, session.ws.state);
  install_page_file_hooks(session.ws, session.page_files);
}

}  // namespace

LpdbSession::LpdbSession(ToolContext& context)
    : ws(InitSettings{}, context.console(), locker),
      questions(context.console()),
      flows(ws, page_files, questions) {
  // The hook captures this, so the session must stay at its address while the flows can run.
  flows.before_page_reads = [this] { return load_frame_database(*this); };
}

StatusWord open_session(ToolContext& context, LpdbSession& session) {
  ConsoleUiPort& ui = context.console();
  StatusWord status = read_init_file(context.options.init, session.settings, ui);
  if (status != kOk) {
    show_error(ui, status, context.options.init);
    return status;
  }
  // The adjustments come first, because the view size and editor flags are taken from the adjusted
  // settings; the database is opened last, in a workspace that is ready.
  adjust_settings_for_startup(session.settings);
  set_startup_state(context, session);
  // A failure to open the database is shown by the open, naming the file.
  return open_workspace_lpdb(session.ws);
}

StatusWord load_frame_database(LpdbSession& session) {
  if (session.catalog_loaded) return kOk;
  StatusWord status = init_cdb_label(session.ws.catalog, session.settings, session.ws.ui);
  // A failed load leaves the flag false, so a later call tries again.
  session.catalog_loaded = status == kOk;
  return status;
}

int slot_of(const LpdbSession& session, int lesson) {
  // With 10 slots, lesson 1 gives 0, lesson 10 gives 9, and 0 or 11 gives -1.
  return lesson >= 1 && lesson <= session.db.slot_count() ? lesson - 1 : -1;
}

StatusWord open_lesson_as_screen(ToolContext&, LpdbSession& session, int slot,
                                 const std::string* password) {
  // Has to precede the opening, during which the password question may be asked.
  if (password != nullptr) session.questions.password = *password;
  LessonOpening opening = open_lesson_quietly(session.flows, slot);
  return opening.declined ? msg::kAccessDenied : opening.status;
}

StatusWord open_page_as_screen(ToolContext& context, LpdbSession& session, int lesson, int position,
                               const std::string* password) {
  int slot = slot_of(session, lesson);
  if (slot < 0) return msg::kSelectItemToModify;
  if (StatusWord status = open_lesson_as_screen(context, session, slot, password); status != kOk)
    return status;
  int index = position - 1;
  // Checked as an int before the narrowing to 16 bits, so that a large position cannot wrap into a
  // valid index.
  if (index < 0 || index >= session.lesson.lesson.page_count) return msg::kSelectItemToModify;
  auto at = static_cast<std::int16_t>(index);
  PageEntry entry;
  if (StatusWord status = dispatch(session.ws, action::kGet, object_kind::kLessonPage, at, &entry);
      status != kOk)
    return status;
  // The modify request carries the title that the get request has just read.
  std::string stamp = entry.title.str();
  return dispatch(session.ws, action::kModify, object_kind::kLessonPage, at, &stamp);
}

int finish_flow(ToolContext& context, LpdbSession& session, const FlowResult& result) {
  // Shown even when the flow is done; the exit code depends on the flow's result.
  if (session.questions.password_refused) show_error(context.console(), msg::kAccessDenied);
  if (!result.done()) return 1;
  return context.exit_for(kOk);
}

}  // namespace lp::tool

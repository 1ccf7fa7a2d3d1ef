#pragma once
#include <string>

#include "flows/index_flows.h"
#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"
#include "page/workspace.h"
#include "pagefiles/page_file_state.h"
#include "platform/posix_database_locker.h"
#include "shell/editor_flags.h"
#include "shell/init_settings.h"
#include "tool/console_questions.h"
#include "tool/tool_context.h"

namespace lp::tool {

// The workspace of one command: lpdb.dat opened as start-up opens it, with
// the state the index screens keep beside it and the page lifecycle behind
// the dispatcher, as the editor assembles it.
struct LpdbSession {
  explicit LpdbSession(ToolContext& context);

  PosixDatabaseLocker locker;
  Workspace ws;
  PageFileState page_files;
  ConsoleQuestions questions;
  // The index screens' flows on this workspace; the frame database is
  // loaded the first time a flow reads pages.
  IndexFlowContext flows;
  bool catalog_loaded = false;
  InitSettings& settings = ws.settings;
  Lpdb& db = ws.lpdb;
  LessonContext& lesson = ws.lesson;
  EditorFlags& flags = ws.state.flags;
};

// Reads the initialization file, makes the start-up adjustments and opens
// (or creates, or rebuilds) the database; failures are shown as start-up
// shows them.
StatusWord open_session(ToolContext& context, LpdbSession& session);

// Loads the frame database into the workspace's catalogue, as start-up
// does, once; commands that read page files need it to find their nodes.
StatusWord load_frame_database(LpdbSession& session);

// A 1-based lesson number as a slot index; -1 when it names no slot.
int slot_of(const LpdbSession& session, int lesson);

// Opens lesson `slot` as the index screens do: a protected lesson needs its
// password (63 without the right one), the lesson is stamped with today's
// date and the user, and its page sub-index is validated on its first
// opening when steps are numbered across pages. The failure is not shown.
StatusWord open_lesson_as_screen(ToolContext& context, LpdbSession& session, int slot,
                                 const std::string* password);

// Opens page `position` (1-based) of lesson `lesson` (1-based) as the
// Sub-Index does: the lesson as open_lesson_as_screen opens it, the page
// with its title as the stamp. 41 when either number names nothing.
StatusWord open_page_as_screen(ToolContext& context, LpdbSession& session, int lesson, int position,
                               const std::string* password);

// The exit code of a command that ran a flow: 0 only when it was carried
// out without an error box. A password question left unanswered is shown
// here, once.
int finish_flow(ToolContext& context, LpdbSession& session, const FlowResult& result);

}  // namespace lp::tool

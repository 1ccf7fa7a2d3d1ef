#include "pagefiles/revision_entry.h"

#include <ctime>
#include <string>

#include "lpdb/history_file.h"
#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/local_time.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// "hh:mm:ss" of the local clock.
std::string time_text() {
  std::tm local = local_moment();
  char text[9] = {};
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

}  // namespace

StatusWord enter_revision_history(Workspace& ws, PageSourceInfo& info, std::string_view text) {
  if (text.empty()) return msg::kEmptyHistoryText;
  std::string comment(text.substr(0, kHistoryTextLength));
  std::string date = today_date_text();
  HistoryRecord record = make_history_record(ws.state.UserName, date, comment);
  auto slot = static_cast<std::int16_t>(ws.lesson.CurrentLesson);
  StatusWord status = dispatch(ws, action::kStore, object_kind::kHistory, slot, &record);
  // The page is still saved with its revision entry; only history.dat
  // lacks the record, and the box names it.
  if (status != kOk) show_error(ws.ui, status, ws.lpdb.history().path() + ": record not written");
  info.history.pending = RevisionEntry{date, time_text(), ws.state.UserName, comment};
  return kOk;
}

}  // namespace lp

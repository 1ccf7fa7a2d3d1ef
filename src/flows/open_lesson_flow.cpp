#include <string>

#include "flows/flow_failures.h"
#include "flows/index_flows.h"
#include "lpdb/journal.h"
#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// Steps are numbered across the pages of a lesson: the first opening saves
// every page once, so that each page's numbers follow those before it.
StatusWord validate_page_subindex(IndexFlowContext& c) {
  Workspace& ws = c.ws;
  LessonEntry& lesson = ws.lesson.lesson;
  if ((lesson.flags & lesson_flag::kValidated) != 0) return kOk;
  Transaction transaction(ws.lpdb);
  StatusWord status = renumber_pages_from(ws, c.pages, 0, 0, [](int position) {
    return "validating page subindex " + std::to_string(position + 1);
  });
  if (status == kOk) {
    lesson.flags |= lesson_flag::kValidated;
    status = dispatch(ws, action::kUpdate, object_kind::kLesson, to16(ws.lesson.CurrentLesson));
  }
  hide_working(ws.ui);
  return status;
}

FlowResult open_only_page(Workspace& ws) {
  std::string stamp = "   ";
  StatusWord status = dispatch(ws, action::kModify, object_kind::kLessonPage, 0, &stamp);
  hide_working(ws.ui);
  if (status != kOk) return failure(ws.ui, status);
  FlowResult result;
  result.page_opened = true;
  bool profile = (ws.state.flags & editor_flag::kProfilePage) != 0;
  result.next = profile ? NextScreen::ProfileEdit : NextScreen::PageEdit;
  return result;
}

}  // namespace

bool ask_lesson_password(IndexFlowContext& c, int slot) {
  return c.ask.ask_password([&c, slot](const std::string& password) {
    std::string text = password;
    return dispatch(c.ws, action::kCheck, object_kind::kPassword, to16(slot), &text);
  });
}

FlowResult open_lesson_flow(IndexFlowContext& c, int slot) {
  Workspace& ws = c.ws;
  if (slot < 0) return failure(ws.ui, msg::kSelectItemToModify);
  LessonEntry entry;
  StatusWord status = dispatch(ws, action::kGet, object_kind::kLesson, to16(slot), &entry);
  if (status != kOk) return failure(ws.ui, status);
  if ((entry.flags & lesson_flag::kProtected) != 0 && !ask_lesson_password(c, slot)) {
    return declined();
  }
  EditorFlags& flags = ws.state.flags;
  bool profile = (entry.flags & lesson_flag::kHasProfile) != 0;
  flags = static_cast<EditorFlags>(profile ? (flags | editor_flag::kProfilePage)
                                           : (flags & ~editor_flag::kProfilePage));
  LessonEntry stamp;
  stamp.date.assign(today_date_text());
  stamp.user.assign(ws.state.UserName);
  status = dispatch(ws, action::kModify, object_kind::kLesson, to16(slot), &stamp);
  if (status != kOk) return failure(ws.ui, status);
  if ((flags & editor_flag::kOnePageLessons) != 0) return open_only_page(ws);

  FlowResult result;
  status = validate_page_subindex(c);
  if (status != kOk) {
    show_error(ws.ui, status);
    result.outcome = FlowOutcome::Failed;
  }
  result.page_opened = true;
  result.next = NextScreen::SubIndex;
  return result;
}

}  // namespace lp

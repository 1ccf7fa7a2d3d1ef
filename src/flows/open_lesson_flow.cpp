#include <filesystem>
#include <string>

#include "flows/flow_failures.h"
#include "flows/index_flows.h"
#include "lpdb/journal.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/page_files.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/narrow.h"
#include "shell/startup_flags.h"

namespace lp {

bool ask_lesson_password(IndexFlowContext& c, int slot) {
  return c.ask.ask_password([&c, slot](const std::string& password) {
    std::string text = password;
    return dispatch(c.ws, action::kCheck, object_kind::kPassword, to16(slot), &text);
  });
}

StatusWord ready_for_page_reads(IndexFlowContext& c) {
  return c.before_page_reads ? c.before_page_reads() : kOk;
}

namespace {

bool holds_something(const std::string& file) {
  std::error_code failed;
  auto size = std::filesystem::file_size(file, failed);
  return !failed && size > 0;
}

}  // namespace

// Only a page whose source file holds something is read when it opens (a
// page just created has an empty source and opens as a new page), or one
// whose source is restored from its backup.
StatusWord ready_to_open(IndexFlowContext& c, const PageEntry& page) {
  int number = page_number_of(page.number);
  bool read = holds_something(page_source_name(c.ws.settings, number)) ||
              holds_something(page_backup_name(c.ws.settings, number));
  return read ? ready_for_page_reads(c) : kOk;
}

FlowResult open_lesson_page(IndexFlowContext& c, int position, bool title_stamp) {
  Workspace& ws = c.ws;
  PageEntry entry;
  std::string stamp = "   ";
  if (dispatch(ws, action::kGet, object_kind::kLessonPage, to16(position), &entry) == kOk) {
    if (title_stamp) stamp = entry.title.str();
    if (StatusWord status = ready_to_open(c, entry); status != kOk) return failure(ws.ui, status);
  }
  StatusWord status =
      dispatch(ws, action::kModify, object_kind::kLessonPage, to16(position), &stamp);
  hide_working(ws.ui);
  if (status != kOk) return failure(ws.ui, status);
  FlowResult result;
  result.page_opened = true;
  bool profile = (ws.state.flags & editor_flag::kProfilePage) != 0;
  result.next = profile ? NextScreen::ProfileEdit : NextScreen::PageEdit;
  return result;
}

namespace {

// Steps are numbered across the pages of a lesson: the first opening saves
// every page once, so that each page's numbers follow those before it.
StatusWord validate_page_subindex(IndexFlowContext& c) {
  Workspace& ws = c.ws;
  LessonEntry& lesson = ws.lesson.lesson;
  if ((lesson.flags & lesson_flag::kValidated) != 0) return kOk;
  if (lesson.page_count > 0) {
    if (StatusWord status = ready_for_page_reads(c); status != kOk) return status;
  }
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

FlowResult open_only_page(IndexFlowContext& c) {
  return open_lesson_page(c, 0, false);
}

// The opening shown: a refused password ends it quietly (the password
// question has shown its refusals), a failure with its box.
FlowResult shown(Workspace& ws, const LessonOpening& opening) {
  if (opening.declined) return declined();
  if (opening.status != kOk) return failure(ws.ui, opening.status);
  return {};
}

}  // namespace

LessonOpening open_lesson_quietly(IndexFlowContext& c, int slot) {
  Workspace& ws = c.ws;
  LessonOpening opening;
  if (slot < 0) return {msg::kSelectItemToModify};
  LessonEntry entry;
  opening.status = dispatch(ws, action::kGet, object_kind::kLesson, to16(slot), &entry);
  if (opening.status != kOk) return opening;
  if ((entry.flags & lesson_flag::kProtected) != 0 && !ask_lesson_password(c, slot)) {
    opening.declined = true;
    return opening;
  }
  set_editor_flag(ws.state.flags, editor_flag::kProfilePage,
                  (entry.flags & lesson_flag::kHasProfile) != 0);
  LessonEntry stamp;
  stamp.date.assign(today_date_text());
  stamp.user.assign(ws.state.UserName);
  opening.status = dispatch(ws, action::kModify, object_kind::kLesson, to16(slot), &stamp);
  if (opening.status != kOk) return opening;
  opening.opened = true;
  if ((ws.state.flags & editor_flag::kOnePageLessons) == 0) {
    opening.status = validate_page_subindex(c);
  }
  return opening;
}

FlowResult open_lesson_pages(IndexFlowContext& c, int slot) {
  return shown(c.ws, open_lesson_quietly(c, slot));
}

FlowResult open_lesson_flow(IndexFlowContext& c, int slot) {
  LessonOpening opening = open_lesson_quietly(c, slot);
  FlowResult result = shown(c.ws, opening);
  if (!opening.opened) return result;
  if ((c.ws.state.flags & editor_flag::kOnePageLessons) != 0) return open_only_page(c);
  // A failed validation still shows the Sub-Index, with its pages as they are.
  result.page_opened = true;
  result.next = NextScreen::SubIndex;
  return result;
}

}  // namespace lp

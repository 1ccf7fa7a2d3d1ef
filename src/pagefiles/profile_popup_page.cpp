#include "pagefiles/profile_popup_page.h"

#include "lpdb/lesson_context.h"
#include "page/workspace.h"
#include "pagefiles/page_lifecycle.h"
#include "shell/message_numbers.h"

namespace lp {

int profile_popup_number(const LessonContext& lesson) {
  std::int16_t field = lesson.lesson.profile_page;
  return field == 0 ? -1 : page_number_of(field);
}

StatusWord open_profile_popup_page(Workspace& ws, PageFileState& state) {
  int number = profile_popup_number(ws.lesson);
  if (number <= 0) return msg::kUnexpectedResult;
  ws.state.flags |= editor_flag::kProfilePage;
  StatusWord status = load_page(ws, state, number, nullptr);
  if (status == kOk) state.profile_popup_loaded = number;
  return status;
}

StatusWord write_profile_popup_page(Workspace& ws, PageFileState& state) {
  int number = profile_popup_number(ws.lesson);
  // Only the profile page itself may go to its file, never a text page
  // still open while the profile is being opened.
  if (number <= 0 || state.profile_popup_loaded != number || page_kind(ws) != PageKind::Profile)
    return msg::kUnexpectedResult;
  SourceWriteRequest request = current_page_request(ws.lesson);
  request.file_page = static_cast<std::int16_t>(number);
  return write_page_source(ws, state.main_info, request);
}

}  // namespace lp

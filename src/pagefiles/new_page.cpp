/*
 * Builds the starting boxes of a page without a file, resets its source info and, outside a lesson
 * paste, writes it out.
 */
#include "pagefiles/new_page.h"

#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/profile_model.h"
#include "source/source_writer.h"

namespace lp {
namespace {

void add_fixed_box(Workspace& ws, const std::string& text, ObjectKind kind) {
  insert_box(ws, make_fixed_box(ws, make_text_area({text}), kind), nullptr);
}

}  // namespace

StatusWord make_new_page(Workspace& ws, PageFileState& state, int number,
                         const std::string* stamp) {
  LessonContext& lesson = ws.lesson;
  // A new profile page draws its graph on the lesson's profile scale.
  if (page_kind(ws) == PageKind::Profile) {
    profile_of(ws).scale = lesson.scale;
    layout_profile(ws);
  }
  add_fixed_box(ws, lesson.lesson.title.str(), object_kind::kTitle);
  if (ws.settings.flags.SRC_NUMBER) {
    add_fixed_box(ws, "P" + std::to_string(number), object_kind::kSourceNumber);
  }
  if (stamp) add_fixed_box(ws, *stamp, object_kind::kPlanTitle);

  // Drops what the previously edited page left behind; ctime and skip_once must be set after this,
  // or the reset would wipe them.
  state.main_info = PageSourceInfo{};
  state.main_info.ctime = lesson.page.ctime;
  // During a lesson paste the page stays in memory only, and no file is written here.
  if (ws.state.flags & editor_flag::kLessonPaste) return kOk;
  state.main_info.history.skip_once = true;
  SourceWriteRequest request;
  request.file_page = static_cast<std::int16_t>(number);
  // The indexes count from 0 and the file head from 1: CurrentLesson 0 with CurrentPageIndex 2 is
  // written as lesson 1, page 3.
  request.lesson = static_cast<std::int16_t>(lesson.CurrentLesson + 1);
  request.header_page = static_cast<std::int16_t>(lesson.CurrentPageIndex + 1);
  return write_page_source(ws, state.main_info, request);
}

}  // namespace lp

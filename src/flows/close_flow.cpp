/*
 * Leaves a screen and works out which one follows. close_screen_flow first settles unsaved changes
 * with the exit question and, when saving, the revision history, then passes the decision to
 * close_view as a plain save flag. close_view does the leaving screen's own work and turns a
 * failing status into a shown message and a Failed outcome. The timer's stop flag is collected
 * before the view closes and put in afterwards, because close_view builds a fresh FlowResult.
 */
#include "flows/close_flow.h"

#include <string>

#include "flows/page_file_commands.h"
#include "lpdb/fault_box.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/checkpoint.h"
#include "pagefiles/checkpoint_timer.h"
#include "pagefiles/revision_entry.h"
#include "shell/boxes.h"

namespace lp {
namespace {

// With kOnePageLessons set, the Sub-Index is passed over and a closed page leads straight to the
// lesson index.
NextScreen after_editor(const Workspace& ws) {
  bool one_page = (ws.state.flags & editor_flag::kOnePageLessons) != 0;
  return one_page ? NextScreen::LessonIndex : NextScreen::SubIndex;
}

StatusWord close_sub_index(Workspace& ws, bool save) {
  if (!save) return kOk;
  StatusWord status = dispatch(ws, action::kUpdate, object_kind::kLessonPage, 0);
  ws.state.flags = static_cast<EditorFlags>(ws.state.flags & ~editor_flag::kDatabaseWritten);
  return status;
}

// The lesson's profile popup page of a PROFILE_POPUP configuration, opened
// from the page editor of one of the lesson's text pages.
bool lesson_profile_page(const Workspace& ws) {
  return page_kind(ws) == PageKind::Profile && ws.settings.flags.PROFILE_POPUP;
}

StatusWord close_page_editor(Workspace& ws, PageFileState& pages, bool save) {
  StatusWord status = kOk;
  if (save && lesson_profile_page(ws)) {
    status = save_profile_popup(ws, pages);
  } else if (save) {
    status = dispatch(ws, action::kStore, object_kind::kExercise, 0);
    // The checkpoint goes only after the store returned kOk, so a failed store leaves it in place.
    if (status == kOk) delete_page_checkpoint(ws);
  }
  hide_working(ws.ui);
  release_page(ws);
  return status;
}

// Back from the lesson's profile page to the text page it was opened from.
StatusWord reopen_text_page(Workspace& ws) {
  // Cleared before the dispatch, so the text page is opened with the state no longer marked as a
  // profile page.
  ws.state.flags = static_cast<EditorFlags>(ws.state.flags & ~editor_flag::kProfilePage);
  std::string stamp = " ";
  return dispatch(ws, action::kModify, object_kind::kLessonPage,
                  static_cast<std::int16_t>(ws.lesson.CurrentPageIndex), &stamp);
}

// close_view(save, exit_program) of the screen.
FlowResult close_view(Workspace& ws, PageFileState& pages, ClosingScreen from, bool save,
                      bool exit_program) {
  StatusWord status = kOk;
  // This start value stands for the Lesson Plan Index, which enters neither branch below.
  NextScreen next = NextScreen::EndProgram;
  FlowResult result;
  if (from == ClosingScreen::SubIndex) {
    status = close_sub_index(ws, save);
    next = NextScreen::LessonIndex;
  } else if (from == ClosingScreen::PageEdit) {
    // Both answers are taken while the page is still held, because close_page_editor releases it.
    bool back_to_page = lesson_profile_page(ws);
    bool profile = page_kind(ws) == PageKind::Profile;
    status = close_page_editor(ws, pages, save);
    next = profile ? NextScreen::LessonIndex : after_editor(ws);
    if (back_to_page && !exit_program && status == kOk) {
      status = reopen_text_page(ws);
      next = status == kOk ? NextScreen::PageEdit : after_editor(ws);
      result.page_opened = status == kOk;
    }
  }
  if (status != kOk) {
    show_status(ws.ui, ws.lpdb, status);
    result.outcome = FlowOutcome::Failed;
  }
  result.next = exit_program ? NextScreen::EndProgram : next;
  return result;
}

// The revision history of "&Save changes"; its OK writes the history
// record and the entry the saved source carries.
void ask_revision_history(IndexFlowContext& c) {
  // The result of ask_history is not looked at, so saving goes on after CANCEL just as after OK.
  c.ask.ask_history([&c](const std::string& text) {
    return enter_revision_history(c.ws, c.pages.main_info, text);
  });
}

}  // namespace

FlowResult close_screen_flow(IndexFlowContext& c, ClosingScreen from, bool exit_program) {
  Workspace& ws = c.ws;
  if (ws.state.PageChanged == 0) {
    bool stop = stop_checkpoint_timer(c.pages.timer, ws);
    FlowResult result = close_view(ws, c.pages, from, false, exit_program);
    result.stop_timer = stop;
    return result;
  }
  ExitAnswer answer = c.ask.ask_exit();
  // Returns before the timer, the checkpoint or the page is touched.
  if (answer == ExitAnswer::Cancel) return declined();
  bool save = answer == ExitAnswer::SaveChanges;
  if (save) ask_revision_history(c);
  bool stop =
      exit_box_answered(ws, c.pages, save ? ExitChoice::SaveChanges : ExitChoice::IgnoreChanges);
  FlowResult result = close_view(ws, c.pages, from, save, exit_program);
  result.stop_timer = stop;
  return result;
}

}  // namespace lp

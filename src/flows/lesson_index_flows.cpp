/*
 * Runs the create, paste, delete, cut and copy commands of the lesson index. A flow first refuses
 * what cannot work (no row, a used or empty slot, the wrong clipboard item), then asks its
 * questions, and only then changes the database through the dispatcher, so a cancelled question
 * leaves nothing to undo. Creating and removing each run inside a Transaction limited to the
 * database work. A new lesson is handed on to open_lesson_flow, which decides the screen that
 * follows.
 */
#include <string>

#include "flows/create_question.h"
#include "flows/flow_failures.h"
#include "flows/index_flows.h"
#include "lpdb/fault_box.h"
#include "lpdb/journal.h"
#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/narrow.h"
#include "shell/startup_flags.h"

namespace lp {
namespace {

// A get that fails for whatever reason counts as a free slot. `out` is written even then, so its
// content means something only after a true answer.
bool slot_in_use(Workspace& ws, int slot, LessonEntry* out = nullptr) {
  LessonEntry entry;
  StatusWord status = dispatch(ws, action::kGet, object_kind::kLesson, to16(slot), &entry);
  if (out) *out = entry;
  return status == kOk;
}

// The Type group is offered for lessons of their own kind only.
bool offers_type(const InitSettings& settings, bool paste) {
  return settings.profile_mode != 0 && !settings.flags.PROFILE_POPUP && !paste;
}

// Lessons of one page get their page with them; when it cannot be made the
// lesson goes again.
StatusWord make_first_page(Workspace& ws, int slot, LessonEntry& entry) {
  // The page create below carries no slot number, so the lesson has to be made current first for
  // the page to land in it.
  dispatch(ws, action::kModify, object_kind::kLesson, to16(slot), &entry);
  PageEntry page;
  page.title.assign("  ");
  page.number = kAllocateNumber;
  StatusWord status = dispatch(ws, action::kCreate, object_kind::kLessonPage, 0, &page);
  if (status == kOk) status = dispatch(ws, action::kUpdate, object_kind::kLesson, to16(slot));
  if (status == kOk) return kOk;
  // Reached when either the page create or the lesson update failed; `status` keeps that first
  // failure, and the result of this delete does not replace it.
  dispatch(ws, action::kDelete, object_kind::kLesson, to16(slot));
  show_error(ws.ui, status, "Can not create lesson");
  return status;
}

// A paste that stopped part-way takes the half-made lesson away again, so
// the slot is as free as before and the error is shown once.
StatusWord paste_whole_lesson(Workspace& ws, int slot, LessonEntry& entry) {
  // The flag is up for the paste request alone and is down again before the clean-up deletes run.
  set_editor_flag(ws.state.flags, editor_flag::kLessonPaste, true);
  StatusWord status = dispatch(ws, action::kPaste, object_kind::kLesson, to16(slot), &entry);
  set_editor_flag(ws.state.flags, editor_flag::kLessonPaste, false);
  // free_slot_check found the slot free before, so a lesson found here now came from this paste.
  // If the paste failed before making one, there is nothing to delete.
  if (status != kOk && slot_in_use(ws, slot)) {
    dispatch(ws, action::kDelete, object_kind::kLesson, to16(slot));
    dispatch(ws, action::kDelete, object_kind::kHistory, to16(slot));
  }
  if (status != kOk) show_status(ws.ui, ws.lpdb, status);
  return status;
}

// One transaction for the lesson and, in lessons of one page, its page.
StatusWord make_lesson(Workspace& ws, int slot, bool paste, LessonEntry& entry) {
  // Ends on each return below, so it is closed before create_lesson_flow opens the lesson, where
  // the page validation starts a transaction of its own.
  Transaction transaction(ws.lpdb);
  if (paste) return paste_whole_lesson(ws, slot, entry);
  StatusWord status = dispatch(ws, action::kCreate, object_kind::kLesson, to16(slot), &entry);
  if (status != kOk) {
    show_status(ws.ui, ws.lpdb, status);
    return status;
  }
  if ((ws.state.flags & editor_flag::kOnePageLessons) == 0) return kOk;
  return make_first_page(ws, slot, entry);
}

LessonEntry new_lesson_entry(const Workspace& ws, const CreateAnswer& answer) {
  LessonEntry entry;
  entry.title.assign(answer.title);
  entry.date.assign(today_date_text());
  entry.user.assign(ws.state.UserName);
  // open_lesson_quietly derives the kProfilePage editor flag from this bit, so it decides whether
  // the lesson's pages open on the profile screen.
  if (answer.profile) entry.flags |= lesson_flag::kHasProfile;
  return entry;
}

}  // namespace

FlowResult free_slot_check(IndexFlowContext& c, int slot) {
  if (slot < 0) return failure(c.ws.ui, msg::kSelectSlotToCreate);
  if (slot_in_use(c.ws, slot)) {
    return free_text_failure(c.ws.ui, "Slot not empty, select empty slot to create");
  }
  return {};
}

FlowResult create_lesson_flow(IndexFlowContext& c, int slot, bool paste) {
  Workspace& ws = c.ws;
  if (FlowResult free = free_slot_check(c, slot); !free.done()) return free;
  if (paste && ws.lesson.clipboard.kind != clip_kind::kLesson) {
    return failure(ws.ui, msg::kClipboardItemNotValid);
  }
  // Tested before the title question, so the user does not type a title for a lesson that cannot
  // be made.
  if (StatusWord status = free_number_test(ws); status != kOk) return failure(ws.ui, status);
  CreateQuestion question{title_limit(ws.settings), offers_type(ws.settings, paste), {}};
  if (question.show_type && offers_profile_lessons(ws.settings)) {
    question.choose_grid = [&c] { return c.ask.ask_grid(c.ws); };
  }
  CreateAnswer answer;
  FlowOutcome asked = ask_title(ws, c.ask, question, answer);
  if (asked != FlowOutcome::Done) return {asked};

  // Pasting a lesson brings its pages along, so what page reads need is made ready while nothing
  // has been written yet.
  if (paste) {
    if (StatusWord status = ready_for_page_reads(c); status != kOk) return failure(ws.ui, status);
  }
  set_editor_flag(ws.state.flags, editor_flag::kProfilePage, answer.profile);
  LessonEntry entry = new_lesson_entry(ws, answer);
  show_working(ws.ui);
  StatusWord status = make_lesson(ws, slot, paste, entry);
  hide_working(ws.ui);
  // make_lesson has already shown its failure, so the outcome is set directly; failure() would put
  // up a second box.
  FlowResult result{status == kOk ? FlowOutcome::Done : FlowOutcome::Failed};
  result.refresh = true;
  if (status != kOk) return result;
  FlowResult opened = open_lesson_flow(c, slot);
  // The lesson exists by now even if opening it failed or was declined, so the index is repainted
  // in each case.
  opened.refresh = true;
  if (opened.next == NextScreen::Stay) opened.select = slot;
  return opened;
}

// Only a delete asks for confirmation, but a protected lesson asks its password for a cut as well.
// Both questions come before the transaction, so it is not held open while the user answers.
FlowResult remove_lesson_flow(IndexFlowContext& c, int slot, bool cut) {
  Workspace& ws = c.ws;
  if (slot < 0) return failure(ws.ui, msg::kSelectItemToDelete);
  LessonEntry entry;
  if (!slot_in_use(ws, slot, &entry)) {
    return free_text_failure(ws.ui, "Can not perform operation on empty lesson");
  }
  if (!cut && !c.ask.ask_yes_no("Delete lesson", "Are you sure you want to delete lesson?")) {
    return declined();
  }
  if ((entry.flags & lesson_flag::kProtected) != 0 && !ask_lesson_password(c, slot)) {
    return declined();
  }
  StatusWord status = kOk;
  bool shown = false;
  {
    Transaction transaction(ws.lpdb);
    status = dispatch(ws, cut ? action::kCut : action::kDelete, object_kind::kLesson, to16(slot));
    if (status == kOk) {
      status = dispatch(ws, action::kDelete, object_kind::kHistory, to16(slot));
      // The lesson goes with its history or not at all.
      if (status != kOk) {
        // The lesson delete before this one succeeded, so without this mark the transaction would
        // end as a good one and the lesson would be gone while its history stayed.
        ws.lpdb.journal().mark_failed();
        show_error(ws.ui, status, ws.lpdb.history().path() + ": lesson not deleted");
        shown = true;
      }
    }
  }
  FlowResult result{status == kOk ? FlowOutcome::Done : FlowOutcome::Failed};
  if (status != kOk && !shown) show_status(ws.ui, ws.lpdb, status);
  result.refresh = true;
  result.select = slot;
  // Decided by what the clipboard holds after the cut, not by `status`.
  result.clipboard_changed = cut && ws.lesson.clipboard.kind == clip_kind::kLesson;
  return result;
}

// Nothing in the database changes, so no repaint is asked for, only an update of what depends on
// the clipboard. An empty slot is not tested here; a refusal comes back as the dispatcher's
// status.
FlowResult copy_lesson_flow(IndexFlowContext& c, int slot) {
  Workspace& ws = c.ws;
  if (slot < 0) return failure(ws.ui, msg::kSelectItemToCopy);
  StatusWord status = dispatch(ws, action::kCopy, object_kind::kLesson, to16(slot));
  if (status != kOk) return failure(ws.ui, status);
  FlowResult result;
  result.clipboard_changed = true;
  return result;
}

}  // namespace lp

/*
 * Runs the create, paste, cut, delete, copy and open commands for one row of a lesson's page list.
 * Apart from opening, which only refuses a negative row, each command first checks the 0-based
 * position against the page count, so a bad row is refused before a question is asked or a page
 * changes. The change itself is then left to the dispatcher, and the status it gives becomes a
 * FlowResult that tells the caller what to repaint and which row to select. Pages lie without gaps
 * from row 0, which is why a new page is accepted only on the row right after the last one.
 */
#include <algorithm>
#include <string>

#include "flows/create_question.h"
#include "flows/flow_failures.h"
#include "flows/index_flows.h"
#include "lpdb/fault_box.h"
#include "lpdb/journal.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "shell/narrow.h"

namespace lp {
namespace {

int page_count(const Workspace& ws) {
  return ws.lesson.lesson.page_count;
}

// The rows of the Sub-Index: every position up to the most pages.
int row_count(const Workspace& ws) {
  return std::min<int>(ws.lpdb.header().max_pages, kPagesPerLesson);
}

// A failed status is shown here, so callers must not show it again. Refresh and selection are set
// on failure too.
FlowResult finished(Workspace& ws, StatusWord status, int position) {
  FlowResult result{status == kOk ? FlowOutcome::Done : FlowOutcome::Failed};
  if (status != kOk) show_status(ws.ui, ws.lpdb, status);
  result.refresh = true;
  result.select = position;
  return result;
}

// Two answers come back: `asked` says how the title question ended, the status how the work went.
// A title not given returns kOk, so the caller must look at `asked` first; a failed number test
// leaves `asked` at the caller's Done, and its status is then reported.
StatusWord new_page(IndexFlowContext& c, int position, FlowOutcome& asked) {
  Workspace& ws = c.ws;
  if (StatusWord status = free_number_test(ws); status != kOk) return status;
  CreateAnswer answer;
  asked = ask_title(ws, c.ask, {title_limit(ws.settings), false, {}}, answer);
  if (asked != FlowOutcome::Done) return kOk;
  PageEntry entry;
  entry.title.assign(answer.title);
  entry.number = kAllocateNumber;
  return dispatch(ws, action::kCreate, object_kind::kLessonPage, to16(position), &entry);
}

}  // namespace

FlowResult create_page_flow(IndexFlowContext& c, int position, bool paste) {
  Workspace& ws = c.ws;
  if (position < 0 || position >= row_count(ws)) return failure(ws.ui, msg::kSelectSlotToCreate);
  if (position < page_count(ws)) {
    return free_text_failure(ws.ui, "Can not perform operation on existing lesson");
  }
  // Refused before the title is asked, so that no typed title is lost.
  if (position > page_count(ws)) return failure(ws.ui, msg::kBlankPageInBetween);
  if (paste) {
    StatusWord status = ready_for_page_reads(c);
    if (status == kOk)
      status = dispatch(ws, action::kPaste, object_kind::kLessonPage, to16(position));
    return finished(ws, status, position);
  }
  FlowOutcome asked = FlowOutcome::Done;
  StatusWord status = new_page(c, position, asked);
  if (asked != FlowOutcome::Done) return {asked};
  return finished(ws, status, position);
}

FlowResult remove_page_flow(IndexFlowContext& c, int position, bool cut) {
  Workspace& ws = c.ws;
  if (position < 0) return failure(ws.ui, msg::kSelectItemToDelete);
  if (position >= page_count(ws)) {
    return free_text_failure(ws.ui, "Can not perform operation on empty slot");
  }
  if (!cut && !c.ask.ask_yes_no("Delete lesson page", "Are you sure you want to delete?")) {
    return declined();
  }
  // The later pages are saved again with their steps renumbered, in the
  // same transaction.
  StatusWord status = ready_for_page_reads(c);
  if (status == kOk) {
    // The transaction ends with this block, before finished shows a failure.
    Transaction transaction(ws.lpdb);
    status = dispatch(ws, cut ? action::kCut : action::kDelete, object_kind::kLessonPage,
                      to16(position));
  }
  FlowResult result = finished(ws, status, position);
  result.clipboard_changed = cut && ws.lesson.clipboard.kind == clip_kind::kPage;
  return result;
}

FlowResult copy_page_flow(IndexFlowContext& c, int position) {
  Workspace& ws = c.ws;
  if (position < 0 || position >= page_count(ws)) return failure(ws.ui, msg::kSelectItemToCopy);
  StatusWord status = dispatch(ws, action::kCopy, object_kind::kLessonPage, to16(position));
  if (status != kOk) return failure(ws.ui, status);
  FlowResult result;
  result.clipboard_changed = true;
  return result;
}

FlowResult open_page_flow(IndexFlowContext& c, int position) {
  if (position < 0) return failure(c.ws.ui, msg::kSelectItemToModify);
  return open_lesson_page(c, position, true);
}

int sub_index_preselection(const Workspace& ws) {
  int current = ws.lesson.CurrentPageIndex;
  if (current >= 0 && current < page_count(ws)) return current;
  // Without a current page the first empty row is chosen: 4 pages on 10 rows give row 4, while 10
  // pages on 10 rows give the last row, 9.
  return std::min(page_count(ws), row_count(ws) - 1);
}

}  // namespace lp

#include "flows/transfer_flows.h"

#include "lpdb/lesson_ops.h"
#include "page/workspace.h"

namespace lp {
namespace {

bool slot_free(Workspace& ws, int slot) {
  LessonEntry entry;
  return read_lesson(ws.lpdb, slot, entry) != kOk;
}

FlowResult paste_page_at(IndexFlowContext& c, int slot, int position) {
  if (c.ws.lesson.CurrentLesson != slot) {
    FlowResult opened = open_lesson_pages(c, slot);
    if (!opened.done()) return opened;
  }
  return create_page_flow(c, position, true);
}

}  // namespace

FlowResult copy_lesson_to(IndexFlowContext& c, int from, int to) {
  FlowResult copied = copy_lesson_flow(c, from);
  if (!copied.done()) return copied;
  return create_lesson_flow(c, to, true);
}

// A paste that would be refused at once is refused before anything is cut,
// so the lesson keeps its slot and its history.
FlowResult move_lesson_to(IndexFlowContext& c, int from, int to) {
  if (to != from) {
    if (FlowResult free = free_slot_check(c, to); !free.done()) return free;
  }
  FlowResult cut = remove_lesson_flow(c, from, true);
  if (!cut.done()) return cut;
  FlowResult pasted = create_lesson_flow(c, to, true);
  if (!pasted.done() && slot_free(c.ws, from)) create_lesson_flow(c, from, true);
  return pasted;
}

FlowResult copy_page_to(IndexFlowContext& c, int slot, int position, int to_slot, int to_position) {
  FlowResult opened = open_lesson_pages(c, slot);
  if (!opened.done()) return opened;
  FlowResult copied = copy_page_flow(c, position);
  if (!copied.done()) return copied;
  return paste_page_at(c, to_slot, to_position);
}

// The lesson pasted into must open before the page is cut from its own.
FlowResult move_page_to(IndexFlowContext& c, int slot, int position, int to_slot, int to_position) {
  if (to_slot != slot) {
    if (FlowResult target = open_lesson_pages(c, to_slot); !target.done()) return target;
  }
  FlowResult opened = open_lesson_pages(c, slot);
  if (!opened.done()) return opened;
  FlowResult cut = remove_page_flow(c, position, true);
  if (!cut.done()) return cut;
  FlowResult pasted = paste_page_at(c, to_slot, to_position);
  if (!pasted.done()) paste_page_at(c, slot, position);
  return pasted;
}

}  // namespace lp

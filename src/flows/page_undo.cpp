/*
 * Keeps undo and redo of one page as whole copies. take_snapshot() copies the box chain and notes
 * steps and current box as box indexes, since pointers into the page would not fit the copies;
 * restore_snapshot() moves the chain into the page and turns the indexes back into pointers.
 * before_change() must run ahead of an edit, and nothing_changed() after one without effect. Undo
 * and redo each save the present page on the other stack before restoring.
 */
#include "flows/page_undo.h"

#include "page/record_chain.h"
#include "page/step_records.h"
#include "page/workspace.h"
#include "source/page_source_info.h"

namespace lp {
namespace {

std::unique_ptr<POPUP> copy_popup(const POPUP& popup) {
  auto copy = new_popup();
  copy->page = popup.page;
  copy->x = popup.x;
  copy->y = popup.y;
  copy->width = popup.width;
  copy->height = popup.height;
  copy->help_text = copy_lines(popup.help_text.get());
  copy->page_level = popup.page_level;
  return copy;
}

// The links to neighbouring steps are not copied, as they would point into the original page;
// link_steps() sets them on restore.
std::unique_ptr<EXERCISE> copy_step(const EXERCISE& step) {
  auto copy = new_exercise();
  copy->kind = step.kind;
  copy->number = step.number;
  copy->auto_sequence = copy_chain(step.auto_sequence.get());
  for (std::size_t i = 0; i < step.slots.size(); ++i) {
    if (step.slots[i]) copy->slots[i] = copy_trigger(*step.slots[i]);
  }
  copy->help_text = copy_lines(step.help_text.get());
  copy->button_toggle = step.button_toggle;
  return copy;
}

// Every field of the box and its object; no links to other boxes.
std::unique_ptr<TEXTBOX> copy_whole_box(const TEXTBOX& box) {
  std::unique_ptr<TEXTBOX> copy = copy_textbox(box);
  copy->mark = box.mark;
  copy->step_time = box.step_time;
  copy->step_phase = box.step_phase;
  copy->flags = box.flags;
  if (box.exercise) attach_exercise(*copy, copy_step(*box.exercise));
  if (box.popup) attach_popup(*copy, copy_popup(*box.popup));
  return copy;
}

// Answers -1 for null as well as for an unknown box, which is how "none" gets into a snapshot.
int index_of(const std::vector<const TEXTBOX*>& boxes, const TEXTBOX* box) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i] == box) return static_cast<int>(i);
  }
  return -1;
}

// For the order {2, 0} the step of box 2 becomes the head of the list and the step of box 0
// follows it, linked both ways. Each index must name a box that holds a step.
void link_steps(PageRecord& page, const std::vector<TEXTBOX*>& boxes,
                const std::vector<int>& order) {
  EXERCISE* previous = nullptr;
  for (int index : order) {
    EXERCISE* step = boxes[static_cast<std::size_t>(index)]->exercise.get();
    step->prev = previous;
    step->next = nullptr;
    if (previous) {
      previous->next = step;
    } else {
      page.step_list.steps = step;
    }
    previous = step;
  }
}

}  // namespace

PageSnapshot::~PageSnapshot() {
  // Each box owns the next, so default destruction would recurse once per box; the chain is handed
  // to release_chain() instead. A snapshot that was moved from arrives here with a null head.
  release_chain(boxes);
}

PageSnapshot take_snapshot(const Workspace& ws, const PageSourceInfo& info) {
  const PageRecord& page = ws.page();
  PageSnapshot snapshot;
  std::vector<const TEXTBOX*> originals;
  // Points at the owning pointer to fill next, so the first box needs no special case and the
  // copies keep the page's order, on which the indexes depend.
  std::unique_ptr<TEXTBOX>* tail = &snapshot.boxes;
  TEXTBOX* previous = nullptr;
  for (const TEXTBOX& box : boxes_of(page)) {
    originals.push_back(&box);
    *tail = copy_whole_box(box);
    (*tail)->prev = previous;
    previous = tail->get();
    tail = &(*tail)->next;
  }
  for (const EXERCISE* step = page.step_list.steps; step; step = step->next) {
    snapshot.step_order.push_back(index_of(originals, step->box));
  }
  snapshot.current_box = index_of(originals, page.context.current_box);
  const EXERCISE* edit = page.step_list.edit_step;
  snapshot.edit_step = edit ? index_of(originals, edit->box) : -1;
  snapshot.current_slot = page.step_list.current_slot;
  snapshot.view = page.view;
  snapshot.removed_popups = page.removed_popups;
  snapshot.deleted_popup_files = page.deleted_popup_files;
  snapshot.page_level = info.page_level;
  return snapshot;
}

void restore_snapshot(Workspace& ws, PageSourceInfo& info, PageSnapshot snapshot) {
  // The old page goes before the new chain is put in. Pointers to its boxes or steps held
  // elsewhere are dead from here on.
  release_page(ws);
  PageRecord& page = ws.page();
  page.context.boxes = std::move(snapshot.boxes);
  std::vector<TEXTBOX*> boxes;
  for (TEXTBOX& box : boxes_of(page)) boxes.push_back(&box);
  link_steps(page, boxes, snapshot.step_order);
  auto box_at = [&boxes](int index) {
    return index < 0 ? nullptr : boxes[static_cast<std::size_t>(index)];
  };
  page.context.current_box = box_at(snapshot.current_box);
  if (TEXTBOX* edit = box_at(snapshot.edit_step)) page.step_list.edit_step = edit->exercise.get();
  page.step_list.current_slot = snapshot.current_slot;
  // Just the cursor and scroll position come back; the other view fields, such as visible_rows,
  // keep their present values, so a change of window size is not undone.
  page.view.cursor_x = snapshot.view.cursor_x;
  page.view.cursor_y = snapshot.view.cursor_y;
  page.view.top_row = snapshot.view.top_row;
  page.view.left_column = snapshot.view.left_column;
  page.removed_popups = snapshot.removed_popups;
  page.deleted_popup_files = snapshot.deleted_popup_files;
  info.page_level = snapshot.page_level;
  ws.state.PageChanged = 1;
}

void PageUndoHistory::before_change(const Workspace& ws, const PageSourceInfo& info, bool typing) {
  pushed_ = false;
  // Typing "abc" takes one snapshot, before the "a". pushed_ stays false for "b" and "c", so
  // nothing_changed() cannot remove the snapshot the run shares.
  if (typing && typing_ && !undo_.empty()) return;
  typing_ = typing;
  pushed_ = true;
  undo_.push_back(take_snapshot(ws, info));
  if (undo_.size() > kUndoDepth) undo_.pop_front();
  redo_.clear();
}

void PageUndoHistory::nothing_changed() {
  if (!pushed_) return;
  undo_.pop_back();
  pushed_ = false;
  // With its snapshot gone the run is over too; the next typed character must take a new one.
  typing_ = false;
}

bool PageUndoHistory::undo(Workspace& ws, PageSourceInfo& info) {
  typing_ = false;
  pushed_ = false;
  if (undo_.empty()) return false;
  // The present page must be copied before the restore replaces it.
  redo_.push_back(take_snapshot(ws, info));
  restore_snapshot(ws, info, std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool PageUndoHistory::redo(Workspace& ws, PageSourceInfo& info) {
  typing_ = false;
  pushed_ = false;
  if (redo_.empty()) return false;
  // No trimming is needed: undo and redo move one entry from stack to stack, so both together
  // never exceed kUndoDepth.
  undo_.push_back(take_snapshot(ws, info));
  restore_snapshot(ws, info, std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

void PageUndoHistory::clear() {
  undo_.clear();
  redo_.clear();
  typing_ = false;
  pushed_ = false;
}

}  // namespace lp

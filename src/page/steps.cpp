/*
 * Keeps the current page's steps in two structures at once: the box list, which owns each step
 * through its box, and the step list, whose next and prev pointers own nothing. Inserting places
 * the box first and then finds the step before it by walking the boxes, so step order follows box
 * order. Removing undoes both links and renumbers what follows. The remaining functions work on
 * the edit step, choosing a trigger slot and reaching the item chains below it.
 */
#include "page/steps.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "lpdb/page_ops.h"
#include "page/record_chain.h"
#include "page/text_grid.h"
#include "page/workspace.h"

namespace lp {
namespace {

EXERCISE* step_before(const TEXTBOX& box) {
  for (TEXTBOX* b = box.prev; b; b = b->prev) {
    if (b->kind == object_kind::kExercise && b->exercise) return b->exercise.get();
  }
  return nullptr;
}

void link_step(StepList& list, EXERCISE& step, EXERCISE* after) {
  step.prev = after;
  step.next = after ? after->next : list.steps;
  if (step.next) step.next->prev = &step;
  (after ? after->next : list.steps) = &step;
}

void write_number(Workspace& ws, EXERCISE& step, ChangeReport* report) {
  TEXTBOX* box = step.box;
  if (!box || !box->left || !box->left->lines) return;
  TEXTLINE& line = *box->left->lines;
  std::string digits = std::to_string(step.number);
  if (digits.size() < 2) digits.insert(0, 1, ' ');
  std::size_t n = digits.size();
  std::copy(digits.begin(), digits.end(), line.text.begin());
  // A shorter number leaves the old one's last digit behind: 99 written over "100" gives "990", so
  // the third cell is blanked.
  if (std::isdigit(static_cast<unsigned char>(line.text[n]))) line.text[n] = ' ';
  line.length = std::max(line.length, static_cast<std::int16_t>(n));
  const PageView& view = ws.page().view;
  if (box->row < view.top_row + view.visible_rows) queue_box(ws, *box, report);
}

int start_number(Workspace& ws, const EXERCISE& step) {
  if (step.prev && step.prev->number != kUnnumbered) return step.prev->number + 1;
  if (page_kind(ws) != PageKind::Text) return 1;
  return 1 + earlier_step_count(ws);
}

}  // namespace

StatusWord insert_step(Workspace& ws, std::unique_ptr<TEXTBOX>& box, ChangeReport* report) {
  EXERCISE& step = *box->exercise;
  step.next = nullptr;
  step.prev = nullptr;
  // Steps stand in the step column of a text page; profile and popup pages
  // keep the column they were put at, or placement could not move them.
  if (!sim_touch(ws) && page_kind(ws) == PageKind::Text) box->col = 2;
  TEXTBOX* raw = box.get();
  int push = insert_box(ws, std::move(box), report);
  // The box is already in the list, so only those after it move. A failing shift_rows moves
  // nothing, and the step chain is still untouched, so unlinking the box is enough to undo the
  // insertion.
  if (push > 0) {
    StatusWord status = shift_rows(ws, raw->next.get(), push, report);
    if (status != kOk) {
      box = unlink_box(ws, *raw, report);
      return status;
    }
  }
  PageRecord& page = ws.page();
  page.context.current_box = raw;
  forget_cursor_line(ws);
  mark_box(ws, *raw, box_mark::kSelected, report);
  EXERCISE* before = step_before(*raw);
  link_step(page.step_list, step, before);
  // Provisional for a step that renumber_from handles below, which also counts earlier pages. A
  // button step keeps this number, and the steps after it keep theirs.
  if (step.number != kUnnumbered) {
    step.number = static_cast<std::uint8_t>(before ? before->number + 1 : 1);
  }
  if (step.number != kUnnumbered && step.kind != step_kind::kButton) {
    renumber_from(ws, &step, report);
  }
  return kOk;
}

void renumber_from(Workspace& ws, EXERCISE* step, ChangeReport* report) {
  if (!step) return;
  int number = start_number(ws, *step);
  // The counter also advances past unnumbered steps: three steps starting at 4, the middle one
  // unnumbered, get 4, none and 6. Button steps store their number, but no digits are written into
  // their text.
  for (EXERCISE* s = step; s; s = s->next, ++number) {
    if (s->number == kUnnumbered) continue;
    s->number = static_cast<std::uint8_t>(number);
    if (s->kind != step_kind::kButton) write_number(ws, *s, report);
  }
}

int earlier_step_count(Workspace& ws) {
  if (page_kind(ws) != PageKind::Text || (ws.state.flags & editor_flag::kOnePageLessons)) return 0;
  int position = ws.lesson.CurrentPageIndex;
  if (position <= 0 || !ws.lpdb.is_open()) return 0;
  return steps_before_page(ws.lpdb, ws.lesson, position);
}

std::unique_ptr<TEXTBOX> remove_step(Workspace& ws, EXERCISE& step, ChangeReport* report) {
  StepList& list = ws.page().step_list;
  std::unique_ptr<TEXTBOX> box = unlink_box(ws, *step.box, report);
  // Saved before the links are cleared, since numbering resumes there: when 3 is removed from 1 to
  // 5, the old 4 now follows 2 and becomes 3.
  EXERCISE* successor = step.next;
  (step.prev ? step.prev->next : list.steps) = step.next;
  if (step.next) step.next->prev = step.prev;
  step.next = nullptr;
  step.prev = nullptr;
  if (list.edit_step == &step) {
    list.edit_step = nullptr;
    list.current_trigger = nullptr;
  }
  ws.last_inserted = nullptr;
  renumber_from(ws, successor, report);
  return box;
}

// Zero goes to the first slot, a negative direction one back but not past it, a positive one
// forward with wrap-around. Going forward reaches one empty slot after the filled ones: with slots
// 0 and 1 filled the order is 0, 1, 2, 0. On an empty slot the answer is null, though current_slot
// has moved there.
TRIGGER* select_slot(Workspace& ws, int direction) {
  StepList& list = ws.page().step_list;
  if (!list.edit_step) return nullptr;
  auto& slots = list.edit_step->slots;
  int slot = list.current_slot;
  if (direction == 0) {
    slot = 0;
  } else if (direction < 0) {
    slot = std::max(0, slot - 1);
  } else if (slot >= kTriggerSlots - 1) {
    slot = 0;
  } else if (!slots[static_cast<std::size_t>(slot)] && !slots[static_cast<std::size_t>(slot + 1)]) {
    slot = 0;
  } else {
    ++slot;
  }
  list.current_slot = static_cast<std::int16_t>(slot);
  list.current_trigger = slots[static_cast<std::size_t>(slot)].get();
  return list.current_trigger;
}

TRIGGER* current_trigger(Workspace& ws) {
  StepList& list = ws.page().step_list;
  if (!list.edit_step) return nullptr;
  int slot = std::clamp<int>(list.current_slot, 0, kTriggerSlots - 1);
  return list.edit_step->slots[static_cast<std::size_t>(slot)].get();
}

void set_next_set(Workspace& ws, std::int16_t value) {
  StepList& list = ws.page().step_list;
  if (!list.edit_step) return;
  int slot = std::clamp<int>(list.current_slot, 0, kTriggerSlots - 1);
  std::unique_ptr<TRIGGER>& trigger = list.edit_step->slots[static_cast<std::size_t>(slot)];
  if (!trigger) {
    if (value == 0) return;
    trigger = new_trigger();
    list.current_trigger = trigger.get();
  }
  trigger->next_set = value;
}

// Answers the address of the owning pointer, so a caller can replace the head or fill an empty
// chain; it is valid only while the step or trigger lives. The automatic sequence belongs to the
// step and needs no trigger.
std::unique_ptr<SELECTION>* chain_of(Workspace& ws, std::uint8_t list) {
  PageRecord& page = ws.page();
  EXERCISE* step = page.step_list.edit_step;
  if (!step || !page.context.current_box) return nullptr;
  if (list == list_kind::kAutoSequence) return &step->auto_sequence;
  TRIGGER* trigger = current_trigger(ws);
  if (!trigger) return nullptr;
  return list == list_kind::kCriterion ? &trigger->criteria : &trigger->selections;
}

SELECTION* list_item(Workspace& ws, int index, std::uint8_t list) {
  std::unique_ptr<SELECTION>* chain = chain_of(ws, list);
  return chain ? chain_at(chain->get(), index) : nullptr;
}

}  // namespace lp

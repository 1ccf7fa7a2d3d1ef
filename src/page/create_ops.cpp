/*
 * Builds new boxes at the cursor and puts them on the current page. A request is routed either to
 * the step path, which attaches an exercise and leaves the insertion to insert_step, or to the
 * plain path shared by ATIS and popup boxes, which inserts the box itself and selects it. Until
 * insertion a local unique_ptr owns the box. Column, row and size must be set before the overlap
 * test, because that test compares the new box with those already on the page.
 */
#include <algorithm>

#include "page/page_edit.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// Keeps the low eight bits, so 300 would become 44; callers pass small cell counts.
std::uint8_t to8(int value) {
  return static_cast<std::uint8_t>(value);
}

void unmark_current(Workspace& ws, ChangeReport& report) {
  if (TEXTBOX* previous = ws.page().context.current_box) {
    mark_box(ws, *previous, box_mark::kNone, &report);
  }
}

// Called before the box is inserted, so the new box is not compared with itself.
bool overlaps_any(const Workspace& ws, const TEXTBOX& box) {
  for (const TEXTBOX& other : boxes_of(ws.page())) {
    if (boxes_overlap(ws, &box, &other)) return true;
  }
  return false;
}

std::unique_ptr<TEXTAREA> step_left_area(const Workspace& ws, int request) {
  auto area = new_text_area(1);
  area->kind = area_kind::kStep;
  area->lines = new_text_line(request == create_request::kStep ? " " : "");
  if (sim_touch(ws)) {
    const TouchBlock& touch = ws.settings.TOUCH_BLOCK;
    area->width = touch.WIDTH;
    // last_line is the index of the last line, so a touch HEIGHT of 3 gives 2; the max keeps a
    // HEIGHT of 0 from wrapping round to 255.
    area->last_line = to8(std::max(0, touch.HEIGHT - 1));
  } else {
    area->width = 2;
  }
  return area;
}

std::unique_ptr<TEXTAREA> step_right_area(int request) {
  auto area = new_text_area(0);
  area->kind = area_kind::kStep;
  area->width = 7;
  if (request == create_request::kIcStep) {
    area->lines = new_text_line("Initial Conditions");
    area->width = 18;
  }
  return area;
}

// The DEFAULT_SET setting decides between set and toggle for a plain step; the other two requests
// have fixed kinds.
StepKind kind_for(const Workspace& ws, int request) {
  if (request == create_request::kIcStep) return step_kind::kIc;
  if (request == create_request::kButton) return step_kind::kButton;
  return ws.settings.flags.DEFAULT_SET ? step_kind::kSet : step_kind::kToggle;
}

std::unique_ptr<TEXTBOX> new_step_box(Workspace& ws, int request) {
  PageRecord& page = ws.page();
  auto box = new_text_box();
  box->flags = box_flag::kNewArrow;
  bool profile_page = page_kind(ws) == PageKind::Profile;
  if (auto_placement(ws) && request != create_request::kIcStep && profile_page && ws.profile) {
    box->step_phase = ws.profile->current_phase(ws);
  }
  bool free_column = page_kind(ws) != PageKind::Text;
  // On a text page the cursor column is ignored and steps line up at STCOL, which counts from 1:
  // an STCOL of 5 gives column 4.
  box->col = to16(free_column ? page.view.absolute_x() : ws.settings.TOUCH_BLOCK.STCOL - 1);
  box->row = to16(page.view.absolute_y());
  box->left = step_left_area(ws, request);
  if (request != create_request::kButton) box->right = step_right_area(request);
  box->height = box->left->last_line;
  // One extra column separates the two areas: widths 2 and 7 give 10, and 2 and 18 for initial
  // conditions give 21. A button has no right area and takes the left width alone.
  box->width = box->right ? to8(box->left->width + box->right->width + 1) : box->left->width;
  box->kind = object_kind::kExercise;
  return box;
}

StatusWord create_step(Workspace& ws, int request, ChangeReport& report) {
  PageRecord& page = ws.page();
  unmark_current(ws, report);
  std::unique_ptr<TEXTBOX> box = new_step_box(ws, request);
  // Only a profile page moves a step back onto the page later.
  bool placed_later = auto_placement(ws) && page_kind(ws) == PageKind::Profile;
  if (ends_below_page(ws, *box) && !placed_later) return msg::kMaxRowsExceeded;
  // With automatic placement an overlap is reported but the step is still inserted; otherwise it
  // ends the request.
  if (overlaps_any(ws, *box)) {
    if (!auto_placement(ws)) return msg::kTextOverlapped;
    show_error(ws.ui, msg::kTextOverlapped);
  }
  auto step = new_exercise();
  step->kind = kind_for(ws, request);
  attach_exercise(*box, std::move(step));
  // Taken before insert_step, which receives the unique_ptr itself and may empty it; the cursor
  // step below still needs the box.
  TEXTBOX* raw = box.get();
  if (StatusWord status = insert_step(ws, box, &report); status != kOk) {
    discard_box(ws, std::move(box), &report);
    return status;
  }
  if (request == create_request::kIcStep) {
    // Puts the cursor on the first cell of the right area, in window columns: column 10, left
    // width 2 and a view scrolled by 4 give 10 + 2 + 1 - 4 = 9.
    page.view.cursor_x = to16(raw->col + raw->left->width + 1 - page.view.left_column);
  }
  return kOk;
}

// ATIS and popup boxes sit where the cursor is and push nothing.
StatusWord create_plain_box(Workspace& ws, std::unique_ptr<TEXTBOX> box, ChangeReport& report) {
  PageRecord& page = ws.page();
  box->col = to16(page.view.absolute_x());
  box->row = to16(page.view.absolute_y());
  box->width = box->left->width;
  box->height = box->left->last_line;
  // Tested before the old box is unmarked, so a refused box leaves page and selection as they were
  // and is freed on return.
  if (overlaps_any(ws, *box)) return msg::kTextOverlapped;
  unmark_current(ws, report);
  TEXTBOX* raw = box.get();
  insert_box(ws, std::move(box), &report);
  page.context.current_box = raw;
  // The remembered line belonged to the previously selected box, so it has to go when the
  // selection changes.
  forget_cursor_line(ws);
  mark_box(ws, *raw, box_mark::kSelected, &report);
  return kOk;
}

StatusWord create_atis(Workspace& ws, ChangeReport& report) {
  auto box = new_text_box();
  box->kind = object_kind::kAtcClear;
  box->left = make_text_area({"ATIS"});
  box->left->kind = area_kind::kAtis;
  return create_plain_box(ws, std::move(box), report);
}

StatusWord create_popup(Workspace& ws, ChangeReport& report) {
  auto box = new_text_box();
  box->kind = object_kind::kPopupLink;
  box->left = make_text_area({"      "});
  box->left->kind = area_kind::kTyped;
  box->left->protection = 1;
  box->left->last_line = 1;
  attach_popup(*box, new_popup());
  return create_plain_box(ws, std::move(box), report);
}

}  // namespace

// An unknown request is refused before the page is touched.
StatusWord create_object(Workspace& ws, int request, ChangeReport& report) {
  switch (request) {
    case create_request::kIcStep:
    case create_request::kStep:
    case create_request::kButton:
      return create_step(ws, request, report);
    case create_request::kAtis:
      return create_atis(ws, report);
    case create_request::kPopup:
      return create_popup(ws, report);
    default:
      return msg::kUnexpectedResult;
  }
}

}  // namespace lp

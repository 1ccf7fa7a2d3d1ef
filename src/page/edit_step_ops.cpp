/*
 * Opens a step for editing, changes its kind and lays it out on the page. modify_current_box
 * records the current box's step in page.step_list, and cycle_step_kind and place_step then work
 * on that recorded step. place_step builds the step's text anew, grows the box to fit, pushes the
 * rows below down on a text page and marks the box as selected. A button keeps its text in the
 * box's left area; the other steps keep a marker there and their text in the right area.
 */
#include <algorithm>
#include <string>

#include "page/item_display.h"
#include "page/page_edit.h"
#include "page/record_chain.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr std::size_t kDialogLineLimit = 199;

// Keeps the low eight bits only, so 260 would become 4; widths and line numbers have to stay
// within 255.
std::uint8_t to8(int value) {
  return static_cast<std::uint8_t>(value);
}

int line_count(const TEXTAREA& area) {
  return chain_length(area.lines.get());
}

void set_last_line(TEXTAREA& area) {
  // An index, not a count: three lines give 2, and an empty area gives 0 just as a single line
  // does.
  area.last_line = to8(std::max(0, line_count(area) - 1));
}

// The user's lines, then up to MAX_AUTO_TEXT generated lines of the items
// shown on the page.
void fill_step_text(const Workspace& ws, const EXERCISE& step, TEXTAREA& area) {
  area.user_lines = 0;
  for (const std::string& text : split_dialog_text(ws.step_text)) {
    // Longer lines are cut at the limit, not wrapped.
    append_line(area, new_text_line(std::string_view(text).substr(0, kDialogLineLimit)));
    ++area.user_lines;
  }
  int generated = 0;
  for (const auto& slot : step.slots) {
    if (!slot) continue;
    for (const SELECTION* item = slot->selections.get(); item; item = item->next.get()) {
      // The count runs over all slots together: with a limit of 3, two shown items in the first
      // slot leave room for one more in the later ones.
      if (generated >= ws.settings.MAX_AUTO_TEXT) return;
      if (item->show_on_page != 1) continue;
      append_line(area, new_text_line(item_display(ws, *item, false))).flags = kLineProtected;
      ++generated;
    }
  }
}

// A button keeps its width unless its text needs more.
void lay_out_button(TEXTBOX& box, const EXERCISE& step, const Workspace& ws) {
  // Read before the new area replaces the old one. A first layout starts from 4; later a width of
  // 10 stays 10 for a text of 6 and becomes 14 for a text of 14.
  int kept_width = box.left ? box.width : 4;
  auto area = new_text_area(1);
  area->kind = area_kind::kStep;
  fill_step_text(ws, step, *area);
  while (line_count(*area) < 2) append_line(*area, new_text_line(" "));
  set_last_line(*area);
  area->width = to8(std::max(kept_width, longest_line(*area)));
  box.width = area->width;
  // Lets a button shrink when it has fewer lines than before; place_step raises the height
  // afterwards where it is too low.
  if (box.height > area->last_line) box.height = area->last_line;
  box.left = std::move(area);
}

void lay_out_step(TEXTBOX& box, const EXERCISE& step, const Workspace& ws) {
  auto area = new_text_area(0);
  area->kind = area_kind::kStep;
  fill_step_text(ws, step, *area);
  set_last_line(*area);
  area->width = to8(longest_line(*area));
  int left_width = box.left ? box.left->width : 0;
  // The two extra columns come on top of both areas: a marker of 2 and a text of 10 give a box 14
  // wide.
  box.width = to8(left_width + area->width + 2);
  box.right = std::move(area);
}

std::uint8_t tallest_area(const TEXTBOX& box) {
  std::uint8_t height = box.left ? box.left->last_line : 0;
  if (box.right) height = std::max(height, box.right->last_line);
  return height;
}

// On a text page the rows below a step that grew make room for it.
StatusWord make_room_below(Workspace& ws, TEXTBOX& box, ChangeReport& report) {
  TEXTBOX* following = box.next.get();
  if (page_kind(ws) != PageKind::Text || !boxes_overlap(ws, &box, following)) return kOk;
  // Puts the following box just under this one: with the box at row 5 and height 2, a box at row 6
  // moves by 5 + 2 - 6 + 1 = 2 to row 8.
  return shift_rows(ws, following, box.row + box.height - following->row + 1, &report);
}

bool empty_new_step(const Workspace& ws, const EXERCISE& step) {
  // Step number 1 does not count as empty here, even with no text and no first slot.
  return !step.slots[0] && step.number != 1 && ws.step_text.empty();
}

}  // namespace

std::vector<std::string> split_dialog_text(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  // The last line is added even when it is blank, so "a\n" gives "a" and an empty line, while an
  // empty text has already returned no lines.
  lines.push_back(line);
  return lines;
}

StatusWord modify_current_box(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  TEXTBOX* box = page.context.current_box;
  if (!box) return msg::kLessonDoesNotExist;
  if (!box->exercise) return msg::kSelectItemToModify;
  mark_box(ws, *box, box_mark::kStepEdit, &report);
  // Plain pointers into what the box owns, so they hold only as long as the box keeps its step.
  // The trigger may be null when the first slot is empty.
  page.step_list.edit_step = box->exercise.get();
  page.step_list.current_slot = 0;
  page.step_list.current_trigger = box->exercise->slots[0].get();
  return kOk;
}

StatusWord place_step(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  EXERCISE* step = page.step_list.edit_step;
  if (!step || !step->box) return msg::kLessonDoesNotExist;
  TEXTBOX& box = *step->box;
  if (empty_new_step(ws, *step)) {
    if (!auto_placement(ws)) return kOk;
    // delete_current_box works on the current box, so the empty step's box is made current first.
    // Without automatic placement the empty step is left as it is.
    page.context.current_box = &box;
    return delete_current_box(ws, report);
  }
  if (step->kind == step_kind::kButton) {
    lay_out_button(box, *step, ws);
  } else {
    lay_out_step(box, *step, ws);
  }
  box.height = std::max(box.height, tallest_area(box));
  // The layout has just replaced one of the box's areas, so a remembered cursor line could point
  // into lines that are gone.
  if (page.context.current_box == &box) forget_cursor_line(ws);
  if (StatusWord status = make_room_below(ws, box, report); status != kOk) return status;
  if (box.step_phase != kNoPhase && ws.profile) {
    if (StatusWord status = ws.profile->place_step(ws, box); status != kOk) {
      show_error(ws.ui, status, "Cannot place step");
      return status;
    }
  }
  mark_box(ws, box, box_mark::kSelected, &report);
  return kOk;
}

StatusWord cycle_step_kind(Workspace& ws, ChangeReport& report) {
  EXERCISE* step = ws.page().step_list.edit_step;
  if (!step || !step->box) return msg::kLessonDoesNotExist;
  // A button's left area holds its text, not a marker.
  if (step->kind == step_kind::kButton) return kOk;
  // Runs through 0, 1, 2 and back to 0. The button kind has already returned above.
  step->kind = to8((step->kind + 1) % 3);
  TEXTBOX& box = *step->box;
  if (!box.left) box.left = new_text_area(1);
  if (!box.left->lines) box.left->lines = new_text_line();
  std::string text = sim_touch(ws) ? std::to_string(step->number) : std::string("* ");
  text += step_kind_marker(step->kind);
  set_line_text(*box.left->lines, text);
  queue_box(ws, box, &report);
  return kOk;
}

}  // namespace lp

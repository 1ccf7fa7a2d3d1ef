#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "page/dispatch.h"
#include "page/step_records.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// What the step edit dialog shows of one of its three lists (list kinds 0
// selections, 1 criteria, 2 automatic sequence).
struct StepListView {
  int top = 0;           // first visible row
  int highlighted = -1;  // -1: none
  int rows = 0;          // items plus the closing blank line
};

// The state of the step edit dialog for the edit step of the current page.
// The window shows it; every change goes through the functions below.
struct StepEditSession {
  EXERCISE* step = nullptr;
  std::uint8_t criteria_operator = 1;  // 1 AND, 2 OR
  std::uint8_t auto_operator = 1;
  int panel_in_use = 0;  // 0 none, 1 criteria panel, 2 automatic sequence panel
  std::int16_t phase = -100;
  std::int16_t show_on_page_default = 0;
  bool text_changed = false;
  bool auto_text_changed = false;
  std::array<StepListView, 3> lists{};
  int set_number = 1;  // 1-based, as shown

  // What the dialog shows and hides.
  std::string caption;
  std::string number_text;  // empty for a button step
  std::string text;         // the step text, CR LF between lines
  std::string auto_text;
  bool auto_controls = true;
  bool set_buttons = true;
  bool profile_controls = false;
  bool time_fields_enabled = false;
  bool lock = false;
  std::string time_text;
  std::string altitude_text;
};

// Opens the session on the page's edit step (Exercise/Modify has made it):
// caption, texts, operators, visibility, set 1 and its lists. Null step when
// there is no edit step.
StepEditSession open_step_edit(Workspace& ws);

// The caption: the step's title when it is not all blanks, else "Button
// Edit" for a button step and "Step Edit" for the others.
std::string step_edit_caption(const Workspace& ws, const EXERCISE& step);

// The step text typed in the dialog; reserved characters are refused by
// step_text_accepts.
void set_step_text(StepEditSession& session, const std::string& text);
bool step_text_accepts(const Workspace& ws, char c);

// Writes the list's operator into the item's connective and hands it to the
// dispatcher (action 1 create, 12 modify or 15 paste; object 10, 11 or 20) at
// the list's highlighted index; a failure is shown. The highlight and the
// scroll position are kept; the rows are recounted.
StatusWord apply_step_item(Workspace& ws, StepEditSession& session, ActionCode action,
                           ObjectKind object, SELECTION& item);

// The criteria (list kind 1) or automatic sequence (2) operator, 1 AND or
// 2 OR, stored in the step at once.
StatusWord set_step_operator(Workspace& ws, StepEditSession& session, std::uint8_t list,
                             std::uint8_t op);

// Previous (-1) or next (1) set: moves, and reloads the lists and the
// criteria operator (the sets keep their next-set numbers).
StatusWord move_step_set(Workspace& ws, StepEditSession& session, int direction);

// Close: stores the operators, checks the time and
// altitude of a profile step (81 "Time/Altitude": the session stays open),
// hands the text, time, phase and lock to the step and lays the step out
// again (Exercise/Update). `report` collects the repaint.
StatusWord close_step_edit(Workspace& ws, StepEditSession& session, ChangeReport& report);

}  // namespace lp

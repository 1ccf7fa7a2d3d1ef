#pragma once
#include <cstdint>
#include <memory>

#include "page/change_report.h"
#include "page/step_records.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// Links a positioned step box (its EXERCISE attached) into the current page
// and the step chain, makes it current and numbers it and the steps after
// it. Without SIM_TOUCH a step on a text page goes to column 2. On failure
// the box is handed back in `box` and the failure returned.
StatusWord insert_step(Workspace& ws, std::unique_ptr<TEXTBOX>& box, ChangeReport* report);

// Numbers `step` and every later step, writing the number over the start of
// each numbered step's first line.
void renumber_from(Workspace& ws, EXERCISE* step, ChangeReport* report);

// The step count of the lesson's pages before the current page; 0 on a
// profile page and when steps are not numbered across pages.
int earlier_step_count(Workspace& ws);

// Takes the step's box off the page and the step out of the chain; the
// steps after it are renumbered. Answers the box (which owns the step).
std::unique_ptr<TEXTBOX> remove_step(Workspace& ws, EXERCISE& step, ChangeReport* report);

// Trigger slots of the edit step.
TRIGGER* select_slot(Workspace& ws, int direction);
TRIGGER* current_trigger(Workspace& ws);
void set_next_set(Workspace& ws, std::int16_t value);

// The head pointer of a chain of the edit step: kind 2 its automatic
// sequence, kinds 0 and 1 the current trigger's selections or criteria; null
// without an edit step, a current box or a trigger.
std::unique_ptr<SELECTION>* chain_of(Workspace& ws, std::uint8_t list);
// The index-th item (from 0) of that chain, or null.
SELECTION* list_item(Workspace& ws, int index, std::uint8_t list);

}  // namespace lp

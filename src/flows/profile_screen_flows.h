#pragma once
#include "page/change_report.h"

namespace lp {

struct Workspace;

// The profile screen's own requests beside the page edit commands.

// The horizontal scroll bar: the time axis scrolls to the column (kept
// within the page), the box under the cursor is picked again and the whole
// graph is repainted.
void scroll_profile_to(Workspace& ws, int left_column, ChangeReport& report);

// True when the profile screen starts the page with an initial-conditions
// step: automatic placement on, no step on the page, no PROFILE_POPUP.
bool needs_initial_step(const Workspace& ws);

// The initial-conditions step at cursor (1, 1); true when it was made (it
// is the current box, to be opened for step editing).
bool create_initial_step(Workspace& ws, ChangeReport& report);

// Create > Step on a profile page: the new step takes the time under the
// cursor, and is made at column 1 near the bottom of the profile area,
// from where its placement moves it beside its phase.
bool create_profile_step(Workspace& ws, ChangeReport& report);

}  // namespace lp

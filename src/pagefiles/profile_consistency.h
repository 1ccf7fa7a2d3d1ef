#pragma once

namespace lp {

struct Workspace;

// After a page is read: removes profile phases of no duration (with their
// arrows and steps), gives each step whose arrow ends over a phase that
// phase and the time there, and marks every box without an arrow not placed
// and locked (on a text page every box).
void make_page_consistent(Workspace& ws);

}  // namespace lp

#pragma once
#include "pagefiles/page_file_state.h"
#include "shell/init_settings.h"

namespace lp {

struct Workspace;

// How a page was opened from an index screen.
enum class PageOpening {
  OpenCommand,             // command 274 of either index screen
  LessonIndexDoubleClick,  // double click or Enter in the Lesson Plan Index
  SubIndexDoubleClick,     // double click or Enter in the Sub-Index
};

// After a successful open: starts the timer (period AUTOSAVE seconds) when
// AUTOSAVE is on, none runs, and the way of opening starts it. True when
// the window is to start its timer with timer.period_ms.
bool start_checkpoint_timer(CheckpointTimer& timer, const InitSettings& settings, PageOpening how);

// The page is closed through the Close box or closed without changes: the
// timer is marked off unless a popup page window is open. True when the
// window is to stop its timer.
bool stop_checkpoint_timer(CheckpointTimer& timer, const Workspace& ws);

enum class ExitChoice { SaveChanges, IgnoreChanges };

// The "Exit" box answered with "&Save changes" or "&Ignore changes" (Cancel
// changes nothing): Ignore deletes the checkpoint; both end a pending
// renumbering and, unless a popup page window is open, clear PageChanged
// and stop the timer. True when the window is to stop its timer.
bool exit_box_answered(Workspace& ws, PageFileState& state, ExitChoice choice);

}  // namespace lp

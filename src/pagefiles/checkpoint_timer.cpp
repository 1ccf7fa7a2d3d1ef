/*
 * Keeps the on/off mark and period of the checkpoint timer, while the return values tell the
 * window when to start or stop the real one.
 */
#include "pagefiles/checkpoint_timer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "page/workspace.h"
#include "pagefiles/checkpoint.h"

namespace lp {
namespace {

bool opening_starts_timer(const InitSettings& settings, PageOpening how) {
  if (how != PageOpening::LessonIndexDoubleClick) return true;
  // A double click in the Lesson Plan Index starts the timer only in profile mode without
  // MULTI_PAGE.
  return settings.profile_mode != 0 && !settings.flags.MULTI_PAGE;
}

}  // namespace

bool start_checkpoint_timer(CheckpointTimer& timer, const InitSettings& settings, PageOpening how) {
  if (settings.AUTOSAVE <= 0 || timer.running || !opening_starts_timer(settings, how)) return false;
  timer.running = true;
  // Multiplied in 64 bits and then capped: 3,000,000 seconds would be 3,000,000,000 ms, more than
  // a 32-bit int holds.
  timer.period_ms = static_cast<int>(std::min<std::int64_t>(settings.AUTOSAVE * std::int64_t{1000},
                                                            std::numeric_limits<int>::max()));
  return true;
}

bool stop_checkpoint_timer(CheckpointTimer& timer, const Workspace& ws) {
  if (ws.popup_current || !timer.running) return false;
  timer.running = false;
  return true;
}

bool exit_box_answered(Workspace& ws, PageFileState& state, ExitChoice choice) {
  if (choice == ExitChoice::IgnoreChanges) delete_page_checkpoint(ws);
  state.RenumberPending = false;
  if (ws.popup_current) return false;
  ws.state.PageChanged = 0;
  return stop_checkpoint_timer(state.timer, ws);
}

}  // namespace lp

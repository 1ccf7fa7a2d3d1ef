/*
 * Drives the checkpoint writer from a Qt timer, so the open page is written each period until
 * stop() is called.
 */
#include "ui/shell/checkpoint_clock.h"

#include "page/workspace.h"
#include "pagefiles/checkpoint.h"
#include "shell/boxes.h"

namespace lp::ui {

CheckpointClock::CheckpointClock(Workspace& ws, PageFileState& pages) : ws_(ws), pages_(pages) {
  connect(&timer_, &QTimer::timeout, this, &CheckpointClock::tick);
}

void CheckpointClock::pageOpened(PageOpening how) {
  // The period is read after start_checkpoint_timer has run; a false result leaves the timer as it
  // was.
  if (start_checkpoint_timer(pages_.timer, ws_.settings, how)) timer_.start(pages_.timer.period_ms);
}

void CheckpointClock::tick() {
  StatusWord status = write_checkpoint(ws_, pages_);
  if (status != kOk) show_error(ws_.ui, status);
}

}  // namespace lp::ui

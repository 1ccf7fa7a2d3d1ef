#pragma once
#include <QObject>
#include <QTimer>

#include "pagefiles/checkpoint_timer.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// The checkpoint timer of the page being edited: started when a page is
// opened from an index screen, stopped when it is closed. Each period the
// changed page is saved quietly to its ".ckp" file.
class CheckpointClock : public QObject {
  Q_OBJECT

 public:
  CheckpointClock(Workspace& ws, PageFileState& pages);

  void pageOpened(PageOpening how);
  // The page's close has marked the timer off: it stops ticking.
  void stop() { timer_.stop(); }

  bool running() const { return timer_.isActive(); }

 private:
  Workspace& ws_;
  PageFileState& pages_;
  QTimer timer_;

  void tick();
};

}  // namespace lp::ui

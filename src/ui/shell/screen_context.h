#pragma once
#include "pagefiles/page_file_state.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

class CheckpointClock;
class ScreenDialogs;

// What every screen works with: the workspace and its page lifecycle, the
// checkpoint timer and the dialogs.
struct ScreenContext {
  Workspace& ws;
  PageFileState& pages;
  CheckpointClock& clock;
  ScreenDialogs& dialogs;
};

}  // namespace lp::ui

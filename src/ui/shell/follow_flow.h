#pragma once
#include "flows/flow_result.h"
#include "pagefiles/checkpoint_timer.h"

namespace lp::ui {

class CheckpointClock;
class MainWindow;

// What every screen does after a flow: the checkpoint timer stopped or
// started (a page opened `how`), then the screen the flow names.
void follow_flow(MainWindow& window, CheckpointClock& clock, const FlowResult& result,
                 PageOpening how);

}  // namespace lp::ui

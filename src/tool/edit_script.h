#pragma once
#include <istream>
#include <string>

#include "flows/flow_questions.h"
#include "page/workspace.h"

namespace lp::tool {

// How a script ran: to its end, stopped by a failing request (its box has
// been shown), or stopped by a line that is not a command.
struct ScriptResult {
  enum class Outcome { Done, Failed, BadLine };
  Outcome outcome = Outcome::Done;
  int line = 0;         // the line it stopped at
  std::string problem;  // BadLine: what is wrong with it
};

// Runs an edit script (the lptool edit language) on the workspace's current
// page, each command a request to the dispatcher.
ScriptResult run_edit_script(Workspace& ws, FlowQuestions& ask, std::istream& script);

}  // namespace lp::tool

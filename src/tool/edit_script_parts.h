#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flows/flow_questions.h"
#include "flows/step_edit_session.h"
#include "page/change_report.h"
#include "page/dispatch.h"
#include "page/workspace.h"

namespace lp::tool {

// How one line of an edit script went.
enum class Step { Ok, Failed, Bad };

// A whole word as a 16-bit number, or nothing.
std::optional<int> number_word(const std::string& word);

// Sends one request to the dispatcher. A failure is shown unless the
// operation already showed it as its last box, so that every box of the
// request reaches the console, the failing one included.
Step ask_request(Workspace& ws, ActionCode action, ObjectKind object, int argument,
                 DispatchRecord record = {});

// One line of a script: its words and the page's change report.
struct ScriptLine {
  Workspace& ws;
  ChangeReport& report;
  const std::vector<std::string>& words;
  std::string problem;  // Bad: what is wrong with the line

  bool enough(std::size_t count) const { return words.size() > count; }
  const std::string& word(std::size_t i) const { return words[i]; }
  Step bad(std::string text) {
    problem = std::move(text);
    return Step::Bad;
  }
};

// move, kind, next, help and import: the page editor's requests on the
// current box, the edit step and the page. Nothing when the line is none
// of them.
std::optional<Step> run_box_command(ScriptLine& line);

// item get|modify|delete|cut|copy|paste|remove on the edit step's lists.
std::optional<Step> run_item_command(ScriptLine& line);

// phasedef on a profile page, and phase, time, altitude and lock on the
// step opened by modify (`session`, null when none is open).
std::optional<Step> run_profile_command(ScriptLine& line, FlowQuestions& ask,
                                        StepEditSession* session);

}  // namespace lp::tool

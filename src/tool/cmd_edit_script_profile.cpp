// Edit script commands of profile pages: phasedef (the phase dialog's new
// phase) and, on the step opened by modify, phase, time, altitude and lock
// (the step edit dialog's profile fields).
#include <algorithm>
#include <array>
#include <string_view>

#include "flows/phase_form.h"
#include "flows/step_edit_phase.h"
#include "flows/step_edit_session.h"
#include "profile/profile_records.h"
#include "tool/edit_script_parts.h"

namespace lp::tool {
namespace {

bool on_profile_page(const Workspace& ws) {
  return (ws.state.flags & editor_flag::kProfilePage) != 0;
}

// phasedef CLASS START DURATION FROM TO: the fields as typed into PHASEDEF.
Step define(ScriptLine& line, FlowQuestions& ask) {
  // A name's place here is the class number define hands on: "cruise" is at index 2, so
  // phase_class becomes 2. The names must therefore stay in the order of the phase class codes.
  static constexpr std::array<std::string_view, phase_class::kCount> classes = {
      "preflight", "climb", "cruise", "descent", "landing"};
  if (!line.enough(5))
    return line.bad(
        "phasedef preflight|climb|cruise|descent|landing START "
        "DURATION FROM TO");
  auto at = std::find(classes.begin(), classes.end(), line.word(1));
  if (at == classes.end()) return line.bad("unknown phase class " + line.word(1));
  // The four values stay text as the script gave them; nothing in define parses them, so a bad
  // number can only be refused by confirm_phase_form.
  PhaseForm form{line.word(2), line.word(3), line.word(4), line.word(5)};
  int phase_class = static_cast<int>(at - classes.begin());
  return confirm_phase_form(line.ws, ask, form, phase_class, nullptr) ? Step::Ok : Step::Failed;
}

// Matches the word against the names phase_menu builds for this page, case-sensitively, and the
// first match wins. NONE has no branch of its own: it works only as a name in that menu.
Step choose_phase(ScriptLine& line, StepEditSession& session) {
  if (!line.enough(1)) return line.bad("phase NAME|NONE");
  std::vector<PhaseChoice> menu = phase_menu(line.ws);
  auto at = std::find_if(menu.begin(), menu.end(),
                         [&line](const PhaseChoice& c) { return c.name == line.word(1); });
  if (at == menu.end()) return line.bad("no phase " + line.word(1) + " on the page");
  // The choice's own code is passed on, not its place in the menu.
  choose_step_phase(line.ws, session, at->code);
  return Step::Ok;
}

// The time and altitude fields take text only while the step has a phase.
Step type_field(ScriptLine& line, StepEditSession& session) {
  const std::string& command = line.word(0);
  if (!line.enough(1)) return line.bad(command + (command == "time" ? " MIN" : " FEET"));
  // Checked before the text reaches the session, so a refused command leaves the step's fields as
  // they were.
  if (!session.time_fields_enabled) return line.bad(command + " needs a phase for the step");
  if (command == "time") {
    type_step_time(line.ws, session, line.word(1));
  } else {
    type_step_altitude(line.ws, session, line.word(1));
  }
  return Step::Ok;
}

// Any word but the exact "on" or "off" is refused, and the session keeps its former lock.
Step lock(ScriptLine& line, StepEditSession& session) {
  if (!line.enough(1) || (line.word(1) != "on" && line.word(1) != "off"))
    return line.bad("lock on|off");
  session.lock = line.word(1) == "on";
  return Step::Ok;
}

}  // namespace

// Returns nullopt for a command that is not one of these five, so the caller can tell "not mine"
// from a failed step. The name is tested first for that reason; only then are the page and the
// session checked.
std::optional<Step> run_profile_command(ScriptLine& line, FlowQuestions& ask,
                                        StepEditSession* session) {
  const std::string& command = line.word(0);
  bool step_field =
      command == "phase" || command == "time" || command == "altitude" || command == "lock";
  if (command != "phasedef" && !step_field) return std::nullopt;
  if (!on_profile_page(line.ws)) return line.bad(command + " needs a profile page");
  // Must come before the session test: phasedef works on the page and needs no open step, so
  // session may be null here.
  if (command == "phasedef") return define(line, ask);
  if (!session || !session->step) return line.bad(command + " needs a step opened by modify");
  if (command == "phase") return choose_phase(line, *session);
  if (command == "lock") return lock(line, *session);
  // Only time and altitude are left at this point, which is why type_field can treat whatever is
  // not "time" as altitude.
  return type_field(line, *session);
}

}  // namespace lp::tool

#pragma once
#include <string>

#include "flows/flow_questions.h"
#include "profile/profile_records.h"

namespace lp {

struct Workspace;

// The fields of the phase dialog "PHASEDEF" as typed.
struct PhaseForm {
  std::string start_time;      // minutes
  std::string duration;        // minutes
  std::string start_altitude;  // feet
  std::string end_altitude;
};

// What the phase dialog shows: its caption (the class name), the fields,
// and whether the start fields are fixed (modifying a phase).
struct PhaseDialogSetup {
  std::string caption;
  PhaseForm form;
  bool modify = false;
};

// A new phase of the class (commands 3000 to 3004): the working values
// kept since the last use.
PhaseDialogSetup new_phase_setup(Workspace& ws, int phase_class);
// Modifying a profile segment: its start, duration and altitudes.
PhaseDialogSetup modify_phase_setup(const LINE_STRUCT& segment);

// The lines of the question asked before a phase shorter than a minute is
// deleted, titled "Delete".
std::string short_phase_question();

// OK of the phase dialog on a new phase of `phase_class` (segment null) or
// on `segment`: an empty field shows 81 with its name, a field that is no
// number 52; a duration below one minute asks short_phase_question() and
// goes on with 0 (No keeps the dialog). A new phase is defined, a modified
// one moved, deleted at 0 minutes or reclassed by its slope. False keeps
// the dialog open.
bool confirm_phase_form(Workspace& ws, FlowQuestions& ask, const PhaseForm& form, int phase_class,
                        LINE_STRUCT* segment);

}  // namespace lp

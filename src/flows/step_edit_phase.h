#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lp {

struct StepEditSession;
struct Workspace;

// A phase code written as the dialog shows it: the type name ("Pre-flight",
// "Climb", "Cruise", "Descent", "Landing") for instance 1, "%s_%d" for other
// instances, "NONE" for -100.
std::string phase_name(std::int16_t code);

// One entry of the phase button's menu: NONE is command 3000 (code -100),
// each phase of the profile 3000 + its position from 1.
struct PhaseChoice {
  int command = 0;
  std::int16_t code = -100;
  std::string name;
};
inline constexpr int kPhaseMenuBase = 3000;
std::vector<PhaseChoice> phase_menu(Workspace& ws);

// Sets the time and altitude fields of the session from the step's phase
// and time (on opening).
void show_step_time(Workspace& ws, StepEditSession& session, std::int16_t step_time);

// Time typed (minutes from the phase start): the altitude follows ("%.2f"
// along the phase, "****" without one); a negative time counts as 0 and one
// beyond the phase as its length, which is written back.
void type_step_time(Workspace& ws, StepEditSession& session, const std::string& text);
// Altitude typed: the time follows from the first phase of the chosen
// phase's type that reaches the altitude ("%d"), else "****".
void type_step_altitude(Workspace& ws, StepEditSession& session, const std::string& text);
// A phase chosen from the menu: NONE gives "0" and "0.0", disabled fields
// and Lock ticked; a phase enables the fields, clears Lock and recomputes
// the altitude from the time.
void choose_step_phase(Workspace& ws, StepEditSession& session, std::int16_t code);

// The step time (minutes from the start of the profile) for the typed
// minutes; -1 when the fields cannot be used ("****" or empty).
int typed_step_time(Workspace& ws, const StepEditSession& session);

}  // namespace lp

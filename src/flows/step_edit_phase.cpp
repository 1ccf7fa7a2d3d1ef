/*
 * Keeps the dialog's phase, time and altitude fields in agreement. The time field counts from the
 * start of the chosen phase, while the step stores its time from the start of the profile, so
 * show_step_time subtracts the phase start and typed_step_time adds it back. Typing in one field
 * recomputes the other. A value that cannot be found is shown as the unknown mark, which
 * typed_step_time later turns into -1.
 */
#include "flows/step_edit_phase.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cdb/number_text.h"
#include "flows/step_edit_session.h"
#include "page/object_kind.h"
#include "page/workspace.h"
#include "profile/profile_lookup.h"
#include "profile/profile_model.h"

namespace lp {
namespace {

constexpr std::string_view kUnknown = "****";

const LINE_STRUCT* phase_of(Workspace& ws, std::int16_t code) {
  // The page kind is tested before profile_of is called, so other pages simply have no phase.
  if (code == kNoPhase || page_kind(ws) != PageKind::Profile) return nullptr;
  return phase_by_id(profile_of(ws), code);
}

std::string altitude_text(double feet) {
  return fixed_text(feet, 2);
}

// The leading whole number of a field, 0 for none ("-" alone included).
long leading_number(const std::string& text) {
  return leading_integer(text);
}

}  // namespace

std::string phase_name(std::int16_t code) {
  // The position in this table is the type part of a phase code, so the order must not change.
  static constexpr std::array<std::string_view, 5> names = {"Pre-flight", "Climb", "Cruise",
                                                            "Descent", "Landing"};
  if (code == kNoPhase) return "NONE";
  // Code 203 splits into type 2 and instance 3 and gives "Cruise_3"; 201 gives plain "Cruise".
  int type = code / 100;
  int instance = code % 100;
  if (type < 0 || type >= static_cast<int>(names.size())) return "NONE";
  std::string name(names[static_cast<std::size_t>(type)]);
  if (instance == 1) return name;
  return name + "_" + std::to_string(instance);
}

std::vector<PhaseChoice> phase_menu(Workspace& ws) {
  std::vector<PhaseChoice> menu{{kPhaseMenuBase, kNoPhase, "NONE"}};
  if (page_kind(ws) != PageKind::Profile) return menu;
  int position = 0;
  for (const LINE_STRUCT& segment : profile_of(ws).lines) {
    // Position 0 belongs to NONE, so the first phase gets command 3001.
    ++position;
    menu.push_back({kPhaseMenuBase + position, segment.phase, phase_name(segment.phase)});
  }
  return menu;
}

void show_step_time(Workspace& ws, StepEditSession& session, std::int16_t step_time) {
  const LINE_STRUCT* phase = phase_of(ws, session.phase);
  session.time_fields_enabled = phase != nullptr;
  if (!phase) {
    session.time_text = "0";
    session.altitude_text = "0.0";
    return;
  }
  // A step at 50 in a phase that starts at 30 shows 20.
  int minutes = step_time - phase->time_start;
  session.time_text = std::to_string(minutes);
  session.altitude_text = altitude_text(altitude_on_phase(*phase, minutes));
}

void type_step_time(Workspace& ws, StepEditSession& session, const std::string& text) {
  session.time_text = text;
  const LINE_STRUCT* phase = phase_of(ws, session.phase);
  if (!phase) {
    session.altitude_text = kUnknown;
    return;
  }
  long length = std::max(0, phase->time_end - phase->time_start);
  long minutes = std::max(0L, leading_number(text));
  // In a phase from 30 to 75, a typed 60 becomes 45 and the field is rewritten.
  if (minutes > length) {
    minutes = length;
    session.time_text = std::to_string(length);
  }
  session.altitude_text = altitude_text(altitude_on_phase(*phase, static_cast<double>(minutes)));
}

void type_step_altitude(Workspace& ws, StepEditSession& session, const std::string& text) {
  session.altitude_text = text;
  const LINE_STRUCT* phase = phase_of(ws, session.phase);
  // The negative start value covers a missing phase and an empty field, both of which end as the
  // unknown mark.
  double minutes = -1;
  if (phase && !text.empty()) {
    minutes =
        time_at_phase_altitude(profile_of(ws), class_of_phase(session.phase), real_or_zero(text));
  }
  // The fraction is cut off, not rounded: 12.7 minutes are shown as 12.
  session.time_text =
      minutes < 0 ? std::string(kUnknown) : std::to_string(static_cast<long>(minutes));
}

void choose_step_phase(Workspace& ws, StepEditSession& session, std::int16_t code) {
  session.phase = code;
  if (!phase_of(ws, code)) {
    session.phase = kNoPhase;
    session.time_fields_enabled = false;
    // These are valid field values, so a step without a phase still closes, with time 0.
    session.time_text = "0";
    session.altitude_text = "0.0";
    session.lock = true;
    return;
  }
  session.time_fields_enabled = true;
  session.lock = false;
  // The argument is the session's own time field, so type_step_time has to read the number before
  // it writes a shortened one back.
  type_step_time(ws, session, session.time_text);
}

int typed_step_time(Workspace& ws, const StepEditSession& session) {
  if (session.time_text.empty() || session.altitude_text.empty()) return -1;
  if (session.time_text == kUnknown || session.altitude_text == kUnknown) return -1;
  const LINE_STRUCT* phase = phase_of(ws, session.phase);
  // Without a phase the typed minutes already count from the start of the profile.
  int start = phase ? phase->time_start : 0;
  return static_cast<int>(leading_number(session.time_text)) + start;
}

}  // namespace lp

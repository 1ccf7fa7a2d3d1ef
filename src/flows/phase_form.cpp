/*
 * Fills the phase dialog with text and turns the typed text back into a new or changed profile
 * segment. The setup functions take their values from the profile's dialog record or from an
 * existing segment. confirm_phase_form() reads all four fields, asks about a duration under one
 * minute, then defines a new phase when no segment is given, or checks the moved end against the
 * axes and modifies the segment.
 */
#include "flows/phase_form.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "page/workspace.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Strips spaces alone, so a tab before or after a number of minutes gets the field refused. The
// result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string altitude_text(double feet) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", feet);
  return text;
}

// The minutes of a time field; a refusal is shown with the field's name.
std::optional<std::int32_t> minutes_field(UiPort& ui, std::string_view typed, const char* name) {
  std::string_view text = trimmed(typed);
  if (text.empty()) {
    show_error(ui, msg::kFieldEmpty, name);
    return std::nullopt;
  }
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits 32 bits: "12.5" stops at the point and is refused,
  // as is "+5", since from_chars takes no plus sign. "-5" passes and is left to the callers.
  if (error != std::errc{} || end != text.data() + text.size()) {
    show_error(ui, msg::kInputOutOfRange, name);
    return std::nullopt;
  }
  return value;
}

std::optional<double> feet_field(UiPort& ui, std::string_view typed, const char* name) {
  // strtod() needs a terminated string, which a string_view does not promise.
  std::string text{trimmed(typed)};
  if (text.empty()) {
    show_error(ui, msg::kFieldEmpty, name);
    return std::nullopt;
  }
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // Refuses trailing text such as "1500ft". The finite check catches numbers too large for a
  // double as well as a typed "inf" or "nan", which strtod() accepts.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) {
    show_error(ui, msg::kInputOutOfRange, name);
    return std::nullopt;
  }
  return value;
}

struct PhaseValues {
  std::int32_t start_time = 0;
  std::int32_t duration = 0;
  double start_altitude = 0;
  double end_altitude = 0;
};

// The fields in the dialog's order; the first refusal is shown.
std::optional<PhaseValues> read_fields(UiPort& ui, const PhaseForm& form) {
  auto start = minutes_field(ui, form.start_time, "Time");
  if (!start) return std::nullopt;
  auto duration = minutes_field(ui, form.duration, "Duration");
  if (!duration) return std::nullopt;
  auto low = feet_field(ui, form.start_altitude, "Start Altitude");
  if (!low) return std::nullopt;
  auto high = feet_field(ui, form.end_altitude, "End Altitude");
  if (!high) return std::nullopt;
  return PhaseValues{*start, *duration, *low, *high};
}

// A moved end must stay on the axes, as a new phase must: outside them its
// pixels would not fit the segment's coordinates.
bool end_on_axes(Workspace& ws, const LINE_STRUCT& segment, const PhaseValues& v) {
  const ProfileScaleRecord& scale = profile_of(ws).scale;
  // Added in 64 bits, because a start of 10 and a duration of 2147483647 would overflow 32. Both
  // bounds are inclusive, and time_span is compared as the latest time, not as a length.
  std::int64_t end_time = std::int64_t{segment.time_start} + v.duration;
  if (v.end_altitude >= scale.altitude_min && v.end_altitude <= scale.altitude_max &&
      end_time >= scale.time_start && end_time <= scale.time_span) {
    return true;
  }
  show_error(ws.ui, kIllegalProfile, "Illegal profile");
  return false;
}

}  // namespace

PhaseDialogSetup new_phase_setup(Workspace& ws, int phase_class) {
  const PhaseDialogValues& values = profile_of(ws).dialog;
  PhaseDialogSetup setup;
  setup.caption = std::string(phase_class_name(phase_class));
  setup.form.start_time = std::to_string(values.start_time);
  setup.form.duration = std::to_string(values.duration);
  setup.form.start_altitude = altitude_text(values.start_altitude);
  setup.form.end_altitude = altitude_text(values.end_altitude);
  return setup;
}

PhaseDialogSetup modify_phase_setup(const LINE_STRUCT& segment) {
  PhaseDialogSetup setup;
  setup.caption = std::string(phase_class_name(class_of_phase(segment.phase)));
  setup.form.start_time = std::to_string(segment.time_start);
  // A segment stores its end, not its length: one from 10 to 25 shows a duration of 15.
  setup.form.duration = std::to_string(segment.time_end - segment.time_start);
  setup.form.start_altitude = altitude_text(segment.altitude_start);
  setup.form.end_altitude = altitude_text(segment.altitude_end);
  setup.modify = true;
  return setup;
}

std::string short_phase_question() {
  return "Time Duration is less than one minute; Phase will be deleted  \n"
         "along with all associated steps.                              \n"
         "              Confirm Delete ?";
}

bool confirm_phase_form(Workspace& ws, FlowQuestions& ask, const PhaseForm& form, int phase_class,
                        LINE_STRUCT* segment) {
  std::optional<PhaseValues> values = read_fields(ws.ui, form);
  if (!values) return false;
  // Zero and negative durations both end up here. A no leaves the profile as it was; after a yes
  // each is passed on as 0.
  if (values->duration < 1) {
    if (!ask.ask_yes_no("Delete", short_phase_question())) return false;
    values->duration = 0;
  }
  if (!segment) {
    return define_phase(ws, phase_class, values->start_time, values->duration,
                        values->start_altitude, values->end_altitude) == kOk;
  }
  // Also applies to a confirmed duration of 0, where the end time is the segment's own start.
  if (!end_on_axes(ws, *segment, *values)) return false;
  // The segment keeps its start: the start fields had to be valid numbers but are not passed on.
  // The end altitude is rounded to whole feet, halves away from zero, so 1500.5 becomes 1501.
  phase_dialog_modify(ws, *segment, values->duration,
                      static_cast<std::int32_t>(std::lround(values->end_altitude)));
  return true;
}

}  // namespace lp

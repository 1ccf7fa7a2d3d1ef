/*
 * Turns numeric phase identifiers into the names shown for them and tests whether two line
 * segments join end to end.
 */
#include "profile/profile_records.h"

#include <array>

#include "page/object_kind.h"

namespace lp {
namespace {

constexpr std::array<std::string_view, phase_class::kCount> kClassNames = {
    "Pre-flight", "Climb", "Cruise", "Descent", "Landing"};

}  // namespace

std::string_view phase_class_name(int phase_class) {
  if (phase_class < 0 || phase_class >= phase_class::kCount) return {};
  return kClassNames[static_cast<std::size_t>(phase_class)];
}

std::string phase_name(int id) {
  if (id == kNoPhase) return "NONE";
  std::string_view name = phase_class_name(class_of_phase(id));
  // With class x 100 + ordinal, 203 gives "Cruise_3" and 201 plain "Cruise"; 200 has ordinal 0, so
  // the bare number is returned, as for a class outside the table.
  int ordinal = id % 100;
  if (name.empty() || ordinal < 1) return std::to_string(id);
  if (ordinal == 1) return std::string(name);
  return std::string(name) + "_" + std::to_string(ordinal);
}

bool connects(const LINE_STRUCT& before, const LINE_STRUCT& after) {
  return after.x1 == before.x2 && after.y1 == before.y2;
}

}  // namespace lp

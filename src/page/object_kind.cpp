/*
 * Turns object codes into display names and step kinds into marker characters. Both accept codes
 * they do not know, giving an empty name or a blank.
 */
#include "page/object_kind.h"

#include <array>

namespace lp {
namespace {

// Indexed by the object code, so the order must follow the constants: entry 11 is "Criteria".
// Codes 7 and 24 share the name "ATC".
constexpr std::array<std::string_view, 27> kNames = {{
    "Text",
    "History",
    "Password",
    "Lesson",
    "Phase Step",
    "Exercise",
    "Title",
    "ATC",
    "Trigger",
    "FRDB panel",
    "Selection",
    "Criteria",
    "Lesson page",
    "IC exercise",
    "EO exercise",
    "Auto Init",
    "Auto Page Change",
    "Auto Reset",
    "Inst Info",
    "ATC Clear",
    "Auto Sequence",
    "message",
    "Time countdown",
    "Instructor Info",
    "ATC",
    "Source Number",
    "Plan title",
}};

}  // namespace

std::string_view object_kind_name(int kind) {
  // Codes 27 to 29 lie past the table and have no name.
  if (kind < 0 || kind >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(kind)];
}

char step_kind_marker(StepKind kind) {
  switch (kind) {
    case step_kind::kSet:
      return 'A';
    case step_kind::kIc:
      return 'N';
    default:
      // Toggle and button steps get a blank, so a marker is still one character wide.
      return ' ';
  }
}

}  // namespace lp

#pragma once
#include <cstdint>
#include <string_view>

namespace lp {

// The 8-bit object code shared by text box kinds and dispatcher objects.
// These codes are written into page source files: never renumber them.
using ObjectKind = std::uint8_t;

namespace object_kind {
inline constexpr ObjectKind kText = 0;
inline constexpr ObjectKind kHistory = 1;
inline constexpr ObjectKind kPassword = 2;
inline constexpr ObjectKind kLesson = 3;
inline constexpr ObjectKind kPhaseStep = 4;
inline constexpr ObjectKind kExercise = 5;
inline constexpr ObjectKind kTitle = 6;
inline constexpr ObjectKind kAtc = 7;
inline constexpr ObjectKind kTrigger = 8;  // also the right-aligned text box
inline constexpr ObjectKind kFrdbPanel = 9;
inline constexpr ObjectKind kSelection = 10;
inline constexpr ObjectKind kCriteria = 11;
inline constexpr ObjectKind kLessonPage = 12;
inline constexpr ObjectKind kIcExercise = 13;
inline constexpr ObjectKind kEoExercise = 14;
inline constexpr ObjectKind kAutoInit = 15;
inline constexpr ObjectKind kAutoPageChange = 16;
inline constexpr ObjectKind kAutoReset = 17;
inline constexpr ObjectKind kInstInfo = 18;
inline constexpr ObjectKind kAtcClear = 19;
inline constexpr ObjectKind kAutoSequence = 20;
inline constexpr ObjectKind kMessage = 21;
inline constexpr ObjectKind kTimeCountdown = 22;
inline constexpr ObjectKind kInstructorInfo = 23;
inline constexpr ObjectKind kAtcItem = 24;
inline constexpr ObjectKind kSourceNumber = 25;
inline constexpr ObjectKind kPlanTitle = 26;
inline constexpr ObjectKind kPopupLink = 27;
inline constexpr ObjectKind kButton = 28;        // create request for a button step
inline constexpr ObjectKind kProfilePopup = 29;  // dispatcher object: profile popup page
}  // namespace object_kind

// The name shown wherever an object is named ("Are you sure you want to
// delete %s"); empty for codes without a name.
std::string_view object_kind_name(int kind);

// Kind of a step (EXERCISE::kind).
using StepKind = std::uint8_t;
namespace step_kind {
inline constexpr StepKind kToggle = 0;
inline constexpr StepKind kSet = 1;
inline constexpr StepKind kIc = 2;
inline constexpr StepKind kButton = 28;
}  // namespace step_kind

// Marker character written after a step's number: TOGGLE, SET, IC.
char step_kind_marker(StepKind kind);

// TEXTBOX::mark.
using BoxMark = std::uint8_t;
namespace box_mark {
inline constexpr BoxMark kNone = 0;
inline constexpr BoxMark kSelected = 1;
inline constexpr BoxMark kStepEdit = 2;
inline constexpr BoxMark kMoving = 3;
inline constexpr BoxMark kDeletePopup = 4;
}  // namespace box_mark

// TEXTBOX::flags bits.
namespace box_flag {
inline constexpr std::uint8_t kLocked = 0x01;
inline constexpr std::uint8_t kPlaced = 0x02;    // placed in the current placement pass
inline constexpr std::uint8_t kNewArrow = 0x04;  // arrow to be made at the next placement
}  // namespace box_flag

// TEXTAREA::kind values the editor creates.
namespace area_kind {
inline constexpr std::uint8_t kAtis = 2;
inline constexpr std::uint8_t kTyped = 4;
inline constexpr std::uint8_t kFixed = 5;
inline constexpr std::uint8_t kStep = 6;
}  // namespace area_kind

// TEXTLINE::flags bits.
inline constexpr std::uint16_t kLineProtected = 0x0001;

// SELECTION::list_kind.
namespace list_kind {
inline constexpr std::uint8_t kSelection = 0;
inline constexpr std::uint8_t kCriterion = 1;
inline constexpr std::uint8_t kAutoSequence = 2;
}  // namespace list_kind

inline constexpr std::int16_t kNoPhase = -100;
inline constexpr std::uint8_t kUnnumbered = 255;
inline constexpr int kTriggerSlots = 10;

}  // namespace lp

#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace lp {

struct TEXTBOX;

// LINE_STRUCT::list.
namespace line_list {
inline constexpr std::int16_t kProfile = 0;
inline constexpr std::int16_t kArrow = 1;
}  // namespace line_list

// One segment of the profile line or of an arrow. Points are graph pixels:
// x counts from the start of the time axis (including the part scrolled off),
// y from the top of the graph, growing downward.
struct LINE_STRUCT {
  std::int16_t highlighted = 0;  // 1 while it belongs to the selected line or arrow
  std::int16_t list = line_list::kProfile;
  std::int16_t x1 = 0;
  std::int16_t y1 = 0;
  std::int16_t x2 = 0;  // profile segments: x1 <= x2
  std::int16_t y2 = 0;
  // Arrows: on the last segment of an arrow, the step box it belongs to.
  TEXTBOX* box = nullptr;
  // Arrows: the two outer points of the head at the end (xa, ya, xb, yb).
  std::array<std::int16_t, 4> head{};
  std::int32_t altitude_start = 0;  // feet
  std::int32_t altitude_end = 0;
  std::int32_t time_start = 0;  // minutes
  std::int32_t time_end = 0;
  std::int16_t phase = 0;  // profile segments: class x 100 + ordinal
};

// The lists hold their segments at stable addresses, so references to a
// segment (the selected line, an arrow's box link) stay valid while others
// come and go. The profile line is sorted by x1, then y1; the arrow list
// holds the newest arrow first, each arrow a run of connected segments.
using LineList = std::list<LINE_STRUCT>;

// A point in graph pixels.
struct PixelPoint {
  int x = 0;
  int y = 0;
};

namespace phase_class {
inline constexpr std::int16_t kPreflight = 0;
inline constexpr std::int16_t kClimb = 1;
inline constexpr std::int16_t kCruise = 2;
inline constexpr std::int16_t kDescent = 3;
inline constexpr std::int16_t kLanding = 4;
inline constexpr std::int16_t kCount = 5;
// Asks the segment constructor to choose the class from the segment's course.
inline constexpr std::int16_t kAutomatic = -1;
// No class picked (the current phase before any pick, or after placement).
inline constexpr std::int16_t kNone = -1;
}  // namespace phase_class

// "Pre-flight", "Climb", "Cruise", "Descent", "Landing"; empty outside 0..4.
std::string_view phase_class_name(int phase_class);

constexpr std::int16_t phase_id(int phase_class, int ordinal) {
  return static_cast<std::int16_t>(phase_class * 100 + ordinal);
}
constexpr int class_of_phase(int id) {
  return id / 100;
}

// The name of a phase identifier as the step editor shows it: the class name
// for the first of its class, "%s_%d" with the ordinal otherwise, "NONE" for
// a step that is not placed.
std::string phase_name(int id);

// True when `after` starts where `before` ends: the two belong to one run
// (one arrow, or joined phases).
bool connects(const LINE_STRUCT& before, const LINE_STRUCT& after);

}  // namespace lp

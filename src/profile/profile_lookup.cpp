/*
 * Finds profile segments by pixel, identifier or altitude, and interpolates along them. Pixel
 * searches run from the back of the line list, so where two segments meet at an x the later one is
 * found; identifier and altitude searches run from the front. Returned pointers refer into the
 * model's own list.
 */
#include "profile/profile_lookup.h"

#include <algorithm>

#include "profile/profile_conversions.h"
#include "profile/profile_model.h"

namespace lp {
namespace {

// Accepts segments drawn in either direction and includes both ends.
bool holds_x(const LINE_STRUCT& segment, int x) {
  return std::min(segment.x1, segment.x2) <= x && x <= std::max(segment.x1, segment.x2);
}

bool of_class(const LINE_STRUCT& segment, int phase_class) {
  return class_of_phase(segment.phase) == phase_class;
}

LINE_STRUCT* last_holding(LineList& lines, int x, int phase_class, bool any_class) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (holds_x(*it, x) && (any_class || of_class(*it, phase_class))) return &*it;
  }
  return nullptr;
}

}  // namespace

double segment_y_at(const LINE_STRUCT& segment, double x) {
  if (segment.x1 == segment.x2) return segment.y1;
  // From (10, 100) to (30, 60), x 15 is a quarter of the way and gives y 90.
  double t = (x - segment.x1) / (segment.x2 - segment.x1);
  return segment.y1 + t * (segment.y2 - segment.y1);
}

LINE_STRUCT* phase_at_time(ProfileModel& model, int x, bool any_class) {
  int current = model.current.phase_class;
  LINE_STRUCT* found = last_holding(model.lines, x, current, any_class);
  if (!found || !any_class || of_class(*found, current)) return found;
  LINE_STRUCT* neighbour = last_holding(model.lines, x, current, false);
  // If a climb ends and a cruise starts at x 200 while climb is current, the backward search finds
  // the cruise, but the climb is returned because both have an end there.
  bool shares_end =
      neighbour && (neighbour->x1 == x || neighbour->x2 == x) && (found->x1 == x || found->x2 == x);
  return shares_end ? neighbour : found;
}

LINE_STRUCT* phase_by_id(ProfileModel& model, int id) {
  for (LINE_STRUCT& segment : model.lines) {
    if (segment.phase == id) return &segment;
  }
  return nullptr;
}

std::int32_t altitude_at_x(const ProfileLayout& layout, const LINE_STRUCT& segment, int x) {
  // A level segment answers with its stored altitude, free of the rounding a trip through pixels
  // brings.
  if (segment.altitude_start == segment.altitude_end) return segment.altitude_start;
  int limited =
      std::clamp<int>(x, std::min(segment.x1, segment.x2), std::max(segment.x1, segment.x2));
  return y_to_altitude(layout, segment_y_at(segment, limited));
}

double altitude_on_phase(const LINE_STRUCT& segment, double minutes) {
  double duration = segment.time_end - segment.time_start;
  // Also keeps a phase without duration away from the division below. From 2000 to 8000 feet in 12
  // minutes, minute 4 gives 4000.
  if (minutes <= 0 || duration <= 0) return segment.altitude_start;
  if (minutes >= duration) return segment.altitude_end;
  double rise = static_cast<double>(segment.altitude_end) - segment.altitude_start;
  return segment.altitude_start + rise * minutes / duration;
}

double time_at_phase_altitude(const ProfileModel& model, int phase_class, double feet) {
  for (const LINE_STRUCT& segment : model.lines) {
    if (!of_class(segment, phase_class)) continue;
    double low = std::min(segment.altitude_start, segment.altitude_end);
    double high = std::max(segment.altitude_start, segment.altitude_end);
    if (feet < low || feet > high) continue;
    if (segment.altitude_start == segment.altitude_end) return 0;
    // The division is reached only with differing altitudes. For 1000 to 5000 feet in 8 minutes,
    // 3000 feet is half way, so 4 minutes.
    double part = (feet - segment.altitude_start) / (segment.altitude_end - segment.altitude_start);
    return part * (segment.time_end - segment.time_start);
  }
  return -1;
}

}  // namespace lp

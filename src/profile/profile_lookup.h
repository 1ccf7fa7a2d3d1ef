#pragma once
#include <cstdint>

#include "profile/profile_layout.h"
#include "profile/profile_records.h"

namespace lp {

class ProfileModel;

// The segment's y at x by linear interpolation (y1 for a vertical segment).
double segment_y_at(const LINE_STRUCT& segment, double x);

// The profile segment over pixel x: searching from the last segment back,
// the first whose x range holds x and whose class is the current class (any
// class when asked; a segment of the current class sharing an end point at
// x is then preferred). nullptr when none.
LINE_STRUCT* phase_at_time(ProfileModel& model, int x, bool any_class);

LINE_STRUCT* phase_by_id(ProfileModel& model, int id);

// Altitude on the segment at pixel x (limited to the segment): its altitude
// when level in feet, else the altitude of the interpolated y.
std::int32_t altitude_at_x(const ProfileLayout& layout, const LINE_STRUCT& segment, int x);

// Altitude along the phase at a number of minutes after its start (limited
// to the phase): exactly its start or end altitude there, interpolated
// between.
double altitude_on_phase(const LINE_STRUCT& segment, double minutes);

// Minutes after the start of the first phase of the class whose altitude
// span holds the altitude, by interpolation along it (0 on a level phase);
// -1 when no phase of the class holds it.
double time_at_phase_altitude(const ProfileModel& model, int phase_class, double feet);

}  // namespace lp

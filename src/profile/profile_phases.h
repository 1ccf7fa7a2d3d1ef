#pragma once
#include <cstdint>

#include "profile/profile_records.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;
class ProfileModel;

// A new segment of the profile line: graph pixels, times in minutes,
// altitudes in feet, and its class or phase_class::kAutomatic.
struct NewSegment {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  std::int16_t phase_class = phase_class::kAutomatic;
  std::int32_t time_start = 0;
  std::int32_t time_end = 0;
  std::int32_t altitude_start = 0;
  std::int32_t altitude_end = 0;
};

// Segments shorter than this many pixels are not added.
inline constexpr double kShortestSegment = 7;

// Adds a segment to the profile line in order (x1, then y1), marks it in the
// occupancy map and gives it its class and phase identifier; the class is
// renumbered. Answers the segment, or nullptr when it was too short.
LINE_STRUCT* add_phase_segment(Workspace& ws, const NewSegment& drawn);

// Line mode: adds the segment from the previous point to the clicked one
// (graph pixels) with the class its course gives. A click within 3 pixels
// of the previous x or y takes that coordinate, and never lies left of it;
// the altitudes are rounded to 10 feet and the times to whole minutes.
// Answers the point the next segment starts from.
PixelPoint add_drawn_segment(Workspace& ws, PixelPoint from, PixelPoint to);

// Split Grid: true for a pixel y inside the band between the two ranges,
// where line mode takes no clicks.
bool inside_break_band(const ProfileModel& model, int y);

// Gives the segments of the class the ordinals 1, 2, ... in line order; the
// step boxes of each segment follow its new identifier.
void renumber_class(Workspace& ws, int phase_class);

// A phase outside the axes. The number is beyond the catalogue, so its box
// shows only the detail "Illegal profile".
inline constexpr StatusWord kIllegalProfile = 301;

// The phase dialog's new phase: checks the values against the axes
// (kIllegalProfile, shown here, when outside), adds the segment and moves
// the dialog's working values on to its end.
StatusWord define_phase(Workspace& ws, int phase_class, std::int32_t start_time,
                        std::int32_t duration, double start_altitude, double end_altitude);

// Removes a profile segment with every step box of its phase; the class is
// renumbered and the dialog's working values start at the end of the
// segment before it.
void delete_phase(Workspace& ws, LINE_STRUCT& segment);

// Deletes every step box of the phase as the Delete operation does, arrows
// included.
void delete_phase_steps(Workspace& ws, std::int16_t id);

// Moves the end of a phase to a new duration and end altitude; the joined
// segments, later phases, their steps and arrows follow and the steps of
// this and later phases are placed again.
void modify_phase(Workspace& ws, LINE_STRUCT& segment, std::int32_t duration,
                  std::int32_t end_altitude);

// The phase dialog's Modify: modify_phase, then a duration of 0 deletes the
// phase, and otherwise the class follows the new slope.
void phase_dialog_modify(Workspace& ws, LINE_STRUCT& segment, std::int32_t duration,
                         std::int32_t end_altitude);

// Changes a segment's class; both classes are renumbered.
void change_phase_class(Workspace& ws, LINE_STRUCT& segment, int phase_class);

}  // namespace lp

#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "flows/flow_questions.h"
#include "page/change_report.h"
#include "profile/profile_records.h"

namespace lp {

struct ProfileLayout;
struct Workspace;

// The profile screen's drawing modes: Line mode (803) draws the profile
// line phase by phase, Arrow mode (802) draws an arrow of up to five points.
enum class DrawingMode { None, Line, Arrow };

// A fifth point ends an arrow at once.
inline constexpr std::size_t kArrowPoints = 5;

// What the screen keeps while it draws. Points are graph pixels with x
// counted from the start of the time axis, so that a scroll in between
// keeps them where they were drawn.
struct ProfileDrawing {
  DrawingMode mode = DrawingMode::None;
  bool started = false;            // Line mode: the first point is down
  PixelPoint previous;             // Line mode: where the next segment starts
  PixelPoint current;              // the pointer
  std::vector<PixelPoint> points;  // Arrow mode: the points collected

  bool active() const { return mode != DrawingMode::None; }
  // True while a rubber band follows the pointer.
  bool drawing() const { return started || !points.empty(); }
};

// What a drawing event did: the model changed (repaint the whole graph),
// or the mode ended.
struct DrawingOutcome {
  bool changed = false;
  bool ended = false;
};

// The tool button of a mode: a mode that is on goes off (an arrow drawn
// so far is added first), another mode starts afresh.
DrawingOutcome toggle_drawing_mode(Workspace& ws, ProfileDrawing& drawing, DrawingMode mode,
                                   ChangeReport& report);

// A click at a visible graph pixel, with the left or the right button.
// Line mode: the first left click inside the graph starts the line, each
// further one adds a phase segment of the class its course gives; clicks in
// a Split Grid's band are ignored; the right button ends the mode. Arrow
// mode: left clicks collect points and the fifth adds the arrow; the right
// button adds it from the points so far, on a phase of any class.
DrawingOutcome drawing_click(Workspace& ws, ProfileDrawing& drawing, PixelPoint visible,
                             bool right_button, ChangeReport& report);

// The pointer moved to a visible graph pixel. Answers the status field's
// text while a line is being drawn, else an empty text.
std::string drawing_moved(Workspace& ws, ProfileDrawing& drawing, PixelPoint visible);

// Esc: the mode ends without adding anything.
void end_drawing(ProfileDrawing& drawing);

// The rubber band in visible graph pixels: the line from the last point to
// the pointer, or the arrow's points and the pointer. Empty while nothing
// is being drawn.
std::vector<PixelPoint> rubber_band(const Workspace& ws, const ProfileDrawing& drawing);

// "Alt: %ld ,Time: %d:%2.2d" for the pixel: its altitude rounded to 10 feet
// and its time in hours and minutes.
std::string rubber_band_status(const ProfileLayout& layout, PixelPoint point);

// Delete with a profile line or arrow selected and no box current: an
// arrow, or a phase without steps, goes at once; a phase with steps only
// after "Delete Phase will delete associated steps, Confirm Delete ?".
// False when nothing was deleted.
bool delete_selected_line_command(Workspace& ws, FlowQuestions& ask, ChangeReport& report);

}  // namespace lp

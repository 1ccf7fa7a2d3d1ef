/*
 * Turns mouse clicks on the profile graph into line segments and arrows, and deletes the selected
 * line. Points are kept in graph pixels with the scroll offset included, so scrolling between
 * clicks does not shift them; they become visible pixels again for the rubber band and for adding
 * an arrow. toggle_drawing_mode sets the mode that decides what drawing_click does with a point.
 * Successful changes report the whole graph for redrawing.
 */
#include "flows/profile_drawing.h"

#include <cstdio>

#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "shell/boxes.h"

namespace lp {
namespace {

// Scrolled 10 columns with cells of 8 pixels, a visible x of 5 is 85 in the graph; y is not
// affected.
int scroll_pixels(const Workspace& ws) {
  return ws.main_page.view.left_column * ws.state.cell_width;
}

PixelPoint absolute(const Workspace& ws, PixelPoint visible) {
  return {visible.x + scroll_pixels(ws), visible.y};
}

PixelPoint visible(const Workspace& ws, PixelPoint point) {
  return {point.x - scroll_pixels(ws), point.y};
}

bool inside_graph(const ProfileLayout& layout, PixelPoint point) {
  // time_end is in minutes and time_to_x takes seconds, so an end of 90 is passed as 5400. Points
  // on the edges count as inside.
  int right = time_to_x(layout, 60.0 * layout.time_end);
  return point.x >= 0 && point.x <= right && point.y >= 0 && point.y <= layout.height;
}

void start_over(ProfileDrawing& drawing, DrawingMode mode) {
  // Replacing the whole object drops the collected points and the started line. The mode is set
  // afterwards, or it would be reset too.
  drawing = ProfileDrawing{};
  drawing.mode = mode;
}

void whole_graph(ChangeReport& report) {
  clear_counts(report);
  report.scrolled = 1;
}

// Adds the arrow through the points collected; one point is no arrow (87).
bool add_collected_arrow(Workspace& ws, ProfileDrawing& drawing, bool any_class) {
  std::vector<PixelPoint> points;
  for (PixelPoint p : drawing.points) points.push_back(visible(ws, p));
  // Emptied before the arrow is tried, so a refused one leaves no points behind and the next click
  // starts afresh. With no points at all nothing is shown.
  drawing.points.clear();
  if (points.empty()) return false;
  StatusWord status = add_arrow(ws, points, nullptr, any_class);
  if (status != kOk) show_error(ws.ui, status);
  return status == kOk;
}

DrawingOutcome line_click(Workspace& ws, ProfileDrawing& drawing, PixelPoint point) {
  ProfileModel& model = profile_of(ws);
  // A click outside the graph or in the break band is ignored and leaves a line already started as
  // it was.
  if (!inside_graph(model.layout, point) || inside_break_band(model, point.y)) return {};
  if (!drawing.started) {
    // The first click only fixes the starting point; a segment needs a second one.
    drawing.started = true;
    drawing.previous = point;
    drawing.current = point;
    return {};
  }
  std::size_t before = model.lines.size();
  // The returned point is where the next segment begins, so lines are drawn as a chain. As it
  // tells nothing of success, the number of lines before and after shows whether one was added.
  drawing.previous = add_drawn_segment(ws, drawing.previous, point);
  return {model.lines.size() != before, false};
}

}  // namespace

DrawingOutcome toggle_drawing_mode(Workspace& ws, ProfileDrawing& drawing, DrawingMode mode,
                                   ChangeReport& report) {
  DrawingOutcome outcome;
  // An unfinished arrow is completed first, because both branches below discard its points.
  if (drawing.mode == DrawingMode::Arrow) outcome.changed = add_collected_arrow(ws, drawing, false);
  if (outcome.changed) whole_graph(report);
  // Choosing the mode that is already on switches drawing off; another mode replaces it.
  if (drawing.mode == mode) {
    end_drawing(drawing);
    outcome.ended = true;
  } else {
    start_over(drawing, mode);
  }
  return outcome;
}

DrawingOutcome drawing_click(Workspace& ws, ProfileDrawing& drawing, PixelPoint visible_point,
                             bool right_button, ChangeReport& report) {
  PixelPoint point = absolute(ws, visible_point);
  DrawingOutcome outcome;
  if (drawing.mode == DrawingMode::Line) {
    // A right click ends line drawing, but in arrow mode it completes the arrow without adding its
    // own point and the mode stays on.
    if (right_button) {
      end_drawing(drawing);
      return {false, true};
    }
    outcome = line_click(ws, drawing, point);
  } else if (drawing.mode == DrawingMode::Arrow) {
    if (!right_button) drawing.points.push_back(point);
    drawing.current = point;
    // Reaching kArrowPoints completes the arrow without a right click.
    if (right_button || drawing.points.size() >= kArrowPoints) {
      outcome.changed = add_collected_arrow(ws, drawing, right_button);
    }
  }
  if (outcome.changed) whole_graph(report);
  return outcome;
}

std::string drawing_moved(Workspace& ws, ProfileDrawing& drawing, PixelPoint visible_point) {
  // Updated even when no status text results, since the rubber band of an arrow also ends at this
  // point.
  drawing.current = absolute(ws, visible_point);
  if (drawing.mode != DrawingMode::Line || !drawing.started) return {};
  return rubber_band_status(profile_of(ws).layout, drawing.current);
}

void end_drawing(ProfileDrawing& drawing) {
  start_over(drawing, DrawingMode::None);
}

std::vector<PixelPoint> rubber_band(const Workspace& ws, const ProfileDrawing& drawing) {
  std::vector<PixelPoint> band;
  if (drawing.mode == DrawingMode::Line && drawing.started) band.push_back(drawing.previous);
  if (drawing.mode == DrawingMode::Arrow) band = drawing.points;
  // Without a starting point the band stays empty, so the mouse position is never returned alone.
  // Two clicked arrow points give a band of three.
  if (band.empty()) return band;
  band.push_back(drawing.current);
  for (PixelPoint& p : band) p = visible(ws, p);
  return band;
}

std::string rubber_band_status(const ProfileLayout& layout, PixelPoint point) {
  long altitude = round_to_ten_feet(y_to_altitude(layout, point.y));
  int minutes = seconds_to_minutes(x_to_time(layout, point.x));
  char text[64];
  // Minutes are padded to two digits: 65 minutes at 3500 feet reads "Alt: 3500 ,Time: 1:05".
  std::snprintf(text, sizeof text, "Alt: %ld ,Time: %d:%2.2d", altitude, minutes / 60,
                minutes % 60);
  return text;
}

bool delete_selected_line_command(Workspace& ws, FlowQuestions& ask, ChangeReport& report) {
  ProfileModel& model = profile_of(ws);
  LINE_STRUCT* line = model.selected_line;
  if (!line) return false;
  // Arrows go without a question, as the check for steps applies only to phases.
  if (line->list == line_list::kArrow) {
    delete_arrow(ws, *line);
  } else {
    bool has_steps = false;
    // One box tied to the line's phase is enough to ask; answering No returns before the model or
    // the page is changed.
    for (const TEXTBOX& box : boxes_of(ws.page())) has_steps |= box.step_phase == line->phase;
    if (has_steps &&
        !ask.ask_yes_no("Delete", "Delete Phase will delete associated steps, Confirm Delete ?")) {
      return false;
    }
    delete_phase(ws, *line);
  }
  mark_page_changed(ws);
  whole_graph(report);
  return true;
}

}  // namespace lp

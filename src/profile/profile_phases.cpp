/*
 * Adds, deletes and reclassifies the phases of the profile line, and keeps the steps attached to
 * them. Mouse drawing and the phase dialog both fill a NewSegment and go through
 * add_phase_segment, which inserts it by position and gives it an identifier made of its class and
 * an ordinal. After a change to a class, renumber_class counts its segments again from 1 in list
 * order and carries the steps and the current pick along. Ordinal 0 marks a segment that is still
 * waiting for its number.
 */
#include "profile/profile_phases.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/map_builder.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/boxes.h"
#include "shell/narrow.h"

namespace lp {
namespace {

bool valid_class(int phase_class) {
  return phase_class >= 0 && phase_class < phase_class::kCount;
}

bool level_class(int phase_class) {
  return phase_class == phase_class::kPreflight || phase_class == phase_class::kCruise ||
         phase_class == phase_class::kLanding;
}

std::int16_t automatic_class(const ProfileModel& model, const LINE_STRUCT& segment) {
  // A difference of more than 5 pixels counts as a slope. As y grows downwards, 300 to 200 is a
  // climb and 200 to 300 a descent.
  if (std::abs(segment.y2 - segment.y1) > 5) {
    return segment.y1 < segment.y2 ? phase_class::kDescent : phase_class::kClimb;
  }
  // Tests the address in the list, so the segment must already be inserted. The other level
  // segments are told apart by their end altitude: 100 feet or more from zero is cruise, less is
  // landing.
  if (&model.lines.front() == &segment) return phase_class::kPreflight;
  bool airborne = segment.altitude_end >= 100 || segment.altitude_end <= -100;
  return airborne ? phase_class::kCruise : phase_class::kLanding;
}

LINE_STRUCT make_segment(const NewSegment& drawn) {
  LINE_STRUCT segment;
  segment.list = line_list::kProfile;
  segment.x1 = saturate16(drawn.x1);
  segment.y1 = saturate16(drawn.y1);
  segment.x2 = saturate16(drawn.x2);
  segment.y2 = saturate16(drawn.y2);
  segment.time_start = drawn.time_start;
  segment.time_end = drawn.time_end;
  segment.altitude_start = drawn.altitude_start;
  segment.altitude_end = drawn.altitude_end;
  // Keeps x1 at or left of x2. A vertical segment is not turned, as its direction is what tells a
  // climb from a descent.
  if (segment.x2 < segment.x1) {
    // Each time and altitude stays with its point.
    std::swap(segment.x1, segment.x2);
    std::swap(segment.y1, segment.y2);
    std::swap(segment.time_start, segment.time_end);
    std::swap(segment.altitude_start, segment.altitude_end);
  }
  return segment;
}

// Expects the list in order of x1, then y1, and keeps it so. A segment equal to an existing one
// goes after it. The ordinals follow this order, so they rise from left to right.
LineList::iterator insertion_point(LineList& lines, const LINE_STRUCT& segment) {
  return std::find_if(lines.begin(), lines.end(), [&](const LINE_STRUCT& other) {
    return other.x1 > segment.x1 || (other.x1 == segment.x1 && other.y1 > segment.y1);
  });
}

std::int32_t feet_of(double altitude) {
  // The value is limited before the cast, since converting a double outside the integer's range is
  // undefined. Fractions are cut: 1234.9 gives 1234.
  return saturate32(
      static_cast<std::int64_t>(std::clamp(std::trunc(altitude), -2147483648.0, 2147483647.0)));
}

}  // namespace

LINE_STRUCT* add_phase_segment(Workspace& ws, const NewSegment& drawn) {
  mark_page_changed(ws);
  if (std::hypot(drawn.x2 - drawn.x1, drawn.y2 - drawn.y1) < kShortestSegment) return nullptr;
  ProfileModel& model = profile_of(ws);
  LINE_STRUCT segment = make_segment(drawn);
  mark_segment(ws, segment, map_cell::kLine);
  LINE_STRUCT& added = *model.lines.insert(insertion_point(model.lines, segment), segment);
  // A class outside the valid range asks for the automatic choice, which is why this comes after
  // the insertion.
  std::int16_t phase_class =
      valid_class(drawn.phase_class) ? drawn.phase_class : automatic_class(model, added);
  // The placeholder ordinal differs from those already given out, so the steps of existing phases
  // are not mistaken for steps of this one.
  added.phase = phase_id(phase_class, 0);
  renumber_class(ws, phase_class);
  return &added;
}

PixelPoint add_drawn_segment(Workspace& ws, PixelPoint from, PixelPoint to) {
  const ProfileLayout& layout = profile_of(ws).layout;
  // Near-vertical and near-horizontal strokes are straightened: from x 100, an end at 102 becomes
  // 100. An end to the left of the start is then pulled back to it, so time never runs backwards.
  // The adjusted end is returned, and a segment begun there joins this one.
  if (std::abs(to.x - from.x) <= 3) to.x = from.x;
  if (std::abs(to.y - from.y) <= 3) to.y = from.y;
  to.x = std::max(to.x, from.x);
  NewSegment drawn;
  drawn.x1 = from.x;
  drawn.y1 = from.y;
  drawn.x2 = to.x;
  drawn.y2 = to.y;
  drawn.time_start = seconds_to_minutes(x_to_time(layout, from.x));
  drawn.time_end = seconds_to_minutes(x_to_time(layout, to.x));
  drawn.altitude_start = round_to_ten_feet(y_to_altitude(layout, from.y));
  drawn.altitude_end = round_to_ten_feet(y_to_altitude(layout, to.y));
  add_phase_segment(ws, drawn);
  return to;
}

bool inside_break_band(const ProfileModel& model, int y) {
  const ProfileLayout& layout = model.layout;
  // The edges themselves lie outside the band, as they belong to the two altitude ranges.
  return layout.kind == 2 && y > layout.band_top && y < layout.band_bottom;
}

void renumber_class(Workspace& ws, int phase_class) {
  ProfileModel& model = profile_of(ws);
  // Collects old and new identifiers before any step is touched. When a segment goes in ahead of
  // phases 1 and 2, they become 2 and 3; renaming the steps during the first loop would carry
  // those of phase 1 on to 2 and then to 3.
  std::map<std::int16_t, std::int16_t> renamed;
  int ordinal = 0;
  for (LINE_STRUCT& segment : model.lines) {
    if (class_of_phase(segment.phase) != phase_class) continue;
    std::int16_t id = phase_id(phase_class, ++ordinal);
    renamed.emplace(segment.phase, id);
    segment.phase = id;
  }
  // Every step moves once, from its segment's old identifier to the new one.
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (auto it = renamed.find(box.step_phase); it != renamed.end()) box.step_phase = it->second;
  }
  if (auto it = renamed.find(model.current.id); it != renamed.end()) model.current.id = it->second;
}

StatusWord define_phase(Workspace& ws, int phase_class, std::int32_t start_time,
                        std::int32_t duration, double start_altitude, double end_altitude) {
  ProfileModel& model = profile_of(ws);
  const ProfileScaleRecord& scale = model.scale;
  duration = std::max(duration, 0);
  std::int32_t end_time = start_time + duration;
  auto in_altitudes = [&](double a) { return a >= scale.altitude_min && a <= scale.altitude_max; };
  auto in_times = [&](std::int32_t t) { return t >= scale.time_start && t <= scale.time_span; };
  // All four values are checked, limits included, before anything changes. The start altitude must
  // be in range even for a level class that then ignores it.
  if (!in_altitudes(start_altitude) || !in_altitudes(end_altitude) || !in_times(start_time) ||
      !in_times(end_time)) {
    show_error(ws.ui, kIllegalProfile, "Illegal profile");
    return kIllegalProfile;
  }
  // A single point draws nothing, and the dialog values stay as they are.
  if (start_altitude == end_altitude && duration == 0) return kOk;
  NewSegment drawn;
  drawn.phase_class = static_cast<std::int16_t>(phase_class);
  drawn.x1 = time_to_x(model.layout, 60.0 * start_time);
  drawn.x2 = time_to_x(model.layout, 60.0 * end_time);
  // Preflight, cruise and landing are drawn flat at the end altitude: a cruise given as 5000 to
  // 9000 feet lies at 9000 throughout.
  bool level = level_class(phase_class);
  drawn.y1 = altitude_to_y(model.layout, level ? end_altitude : start_altitude);
  drawn.y2 = altitude_to_y(model.layout, end_altitude);
  drawn.time_start = start_time;
  drawn.time_end = end_time;
  drawn.altitude_start = feet_of(level ? end_altitude : start_altitude);
  drawn.altitude_end = feet_of(end_altitude);
  add_phase_segment(ws, drawn);
  // Prepares the dialog to continue from here: after a phase starting at minute 30 and lasting 20,
  // the next one is offered from minute 50 at the same altitude.
  model.dialog.phase_class = static_cast<std::int16_t>(phase_class);
  model.dialog.start_time = end_time;
  model.dialog.duration = 0;
  model.dialog.start_altitude = end_altitude;
  model.dialog.end_altitude = end_altitude;
  return kOk;
}

void delete_phase(Workspace& ws, LINE_STRUCT& segment) {
  ProfileModel& model = profile_of(ws);
  mark_page_changed(ws);
  auto at = std::find_if(model.lines.begin(), model.lines.end(),
                         [&](const LINE_STRUCT& s) { return &s == &segment; });
  if (at == model.lines.end()) return;
  bool first = at == model.lines.begin();
  // The dialog goes back to where the previous phase ends, or to the deleted phase's own start if
  // it was the first.
  const LINE_STRUCT& from = first ? segment : *std::prev(at);
  model.dialog.start_time = first ? from.time_start : from.time_end;
  model.dialog.duration = 0;
  model.dialog.start_altitude = first ? from.altitude_start : from.altitude_end;
  model.dialog.end_altitude = model.dialog.start_altitude;
  // Copied because the erase below ends the life of the segment, while the steps and the numbering
  // still need its identifier.
  std::int16_t id = segment.phase;
  forget_segment(model, segment);
  model.lines.erase(at);
  // The steps must go before the renumbering. When phase 2 of 3 is deleted, phase 3 takes over its
  // identifier, and in the other order the steps of that phase would be removed instead.
  delete_phase_steps(ws, id);
  renumber_class(ws, class_of_phase(id));
}

void delete_phase_steps(Workspace& ws, std::int16_t id) {
  // Gathered first, because removing a step takes its box off the page and would disturb the loop
  // over the boxes.
  std::vector<TEXTBOX*> doomed;
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (box.exercise && box.step_phase == id) doomed.push_back(&box);
  }
  for (TEXTBOX* box : doomed) {
    std::unique_ptr<TEXTBOX> taken = remove_step(ws, *box->exercise, nullptr);
    // Arrows are matched by the box's address, so the link is dropped while the box is still owned
    // here, before it is discarded.
    drop_arrow_link(ws, *taken);
    discard_box(ws, std::move(taken), nullptr);
  }
}

void change_phase_class(Workspace& ws, LINE_STRUCT& segment, int phase_class) {
  int old_class = class_of_phase(segment.phase);
  if (old_class == phase_class || !valid_class(phase_class)) return;
  ProfileModel& model = profile_of(ws);
  std::int16_t old_id = segment.phase;
  // Moving the segment and its steps to ordinal 0 of the new class takes them out of reach of the
  // old class's renumbering, which then closes the gap. The second renumbering gives the segment
  // its number by its place in the list.
  std::int16_t moved = phase_id(phase_class, 0);
  segment.phase = moved;
  if (model.current.id == old_id) {
    model.current.id = moved;
    model.current.phase_class = static_cast<std::int16_t>(phase_class);
  }
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (box.step_phase == old_id) box.step_phase = moved;
  }
  renumber_class(ws, old_class);
  renumber_class(ws, phase_class);
}

}  // namespace lp

/*
 * Changes a phase's duration and end altitude and carries the rest of the profile along.
 * modify_phase sets the new end, releases the affected steps from their arrows, adjusts joined
 * neighbours, shifts later phases and then places the steps again. Joints are recognised by exact
 * equality with old coordinates, so the neighbours must be adjusted before anything is shifted
 * sideways. phase_dialog_modify adds deletion and the choice of the phase class.
 */
#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_lookup.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/step_placement.h"
#include "shell/boxes.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// New end minus old end. The pixel parts are taken after saturation, so they match how far the
// stored end really moved.
struct EndMove {
  int dx = 0;
  int dy = 0;
  std::int32_t d_time = 0;
  std::int32_t d_altitude = 0;
};

bool is_level(const LINE_STRUCT& segment) {
  return segment.y1 == segment.y2;
}

std::int16_t shifted16(int value, int delta) {
  return saturate16(std::max(0, value + delta));
}

// The steps of this and every later phase lose their arrows and are flagged
// for placement; their times follow the phase's new end. The flag is set
// first, so the arrows go without taking the phases along.
std::vector<TEXTBOX*> release_steps(Workspace& ws, LineList::iterator at, const EndMove& move) {
  ProfileModel& model = profile_of(ws);
  // Collects phase ids from the segments after this one, so the list order decides what counts as
  // later.
  std::set<std::int16_t> later;
  for (auto it = std::next(at); it != model.lines.end(); ++it) later.insert(it->phase);
  std::vector<TEXTBOX*> steps;
  for (TEXTBOX& box : boxes_of(ws.page())) {
    bool own = box.step_phase == at->phase;
    if (!box.exercise || (!own && !later.count(box.step_phase))) continue;
    box.flags |= box_flag::kNewArrow;
    // If a phase from 10 to 30 now ends at 20, its own step at 25 is pulled back to 20, and a
    // later phase's step at 40 moves to 30. The segment must already hold its new end time.
    int time = own ? std::clamp<int>(box.step_time, at->time_start, at->time_end)
                   : box.step_time + move.d_time;
    box.step_time = saturate16(time);
    while (LINE_STRUCT* arrow = arrow_of_box(model, box)) delete_arrow(ws, *arrow, true);
    steps.push_back(&box);
  }
  return steps;
}

// A level phase stays level: its start takes the new end altitude, and neighbours that were joined
// to it bend to meet it.
void follow_level(LineList& lines, LineList::iterator at, const LINE_STRUCT& old) {
  at->y1 = at->y2;
  at->altitude_start = at->altitude_end;
  if (at != lines.begin()) {
    LINE_STRUCT& before = *std::prev(at);
    // Compared with the old start, because y1 has just been overwritten. A segment that did not
    // touch it stays as it is.
    if (before.x2 == old.x1 && before.y2 == old.y1) {
      before.y2 = at->y1;
      before.altitude_end = at->altitude_start;
    }
  }
  auto after = std::next(at);
  if (after != lines.end() && after->x1 == old.x2 && after->y1 == old.y2) {
    after->y1 = at->y2;
    after->altitude_start = at->altitude_end;
  }
}

// Segments joined at the old end follow it: level ones entirely, the walk
// going on from their end; the first sloped one only with its start.
void follow_sloped(LineList& lines, LineList::iterator at, const LINE_STRUCT& old,
                   const EndMove& move) {
  int joint_x = old.x2;
  int joint_y = old.y2;
  for (auto it = std::next(at); it != lines.end() && it->x1 == joint_x && it->y1 == joint_y; ++it) {
    bool level = is_level(*it);
    // The next joint is read before y2 moves, since the following segment still has its old start.
    // After a changed climb, a joined cruise moves at both ends and the descent behind it only at
    // its start.
    joint_x = it->x2;
    joint_y = it->y2;
    it->y1 = saturate16(it->y1 + move.dy);
    it->altitude_start += move.d_altitude;
    if (!level) return;
    it->y2 = saturate16(it->y2 + move.dy);
    it->altitude_end += move.d_altitude;
  }
}

void shift_later(LineList& lines, LineList::iterator at, const EndMove& move) {
  if (move.dx == 0) return;
  for (auto it = std::next(at); it != lines.end(); ++it) {
    // Pixels and times are each held at 0 or above, so a large shift to the left cannot make them
    // negative.
    it->x1 = shifted16(it->x1, move.dx);
    it->x2 = shifted16(it->x2, move.dx);
    it->time_start = std::max(0, it->time_start + move.d_time);
    it->time_end = std::max(0, it->time_end + move.d_time);
  }
}

void place_again(Workspace& ws, const std::vector<TEXTBOX*>& steps) {
  ProfileModel& model = profile_of(ws);
  for (TEXTBOX* box : steps) {
    // Placing one step places every step of its phase.
    if (!(box->flags & box_flag::kNewArrow)) continue;
    LINE_STRUCT* phase = phase_by_id(model, box->step_phase);
    if (!phase) continue;
    // The choice and the current phase are set anew for each step before the placement call.
    model.step_choice = StepChoice{true, box->step_time, phase};
    model.current =
        CurrentPhase{phase->phase, static_cast<std::int16_t>(class_of_phase(phase->phase))};
    // A failure is shown and the loop goes on with the remaining steps.
    if (StatusWord status = place_step_on_profile(ws, *box); status != kOk) {
      show_error(ws.ui, status, "Cannot place step");
    }
  }
}

}  // namespace

void modify_phase(Workspace& ws, LINE_STRUCT& segment, std::int32_t duration,
                  std::int32_t end_altitude) {
  ProfileModel& model = profile_of(ws);
  LineList& lines = model.lines;
  // Matches by address, so the caller must pass the list's own element; a copy changes nothing.
  auto at = std::find_if(lines.begin(), lines.end(),
                         [&](const LINE_STRUCT& s) { return &s == &segment; });
  if (at == lines.end()) return;
  mark_page_changed(ws);
  // Keeps the old joints and slope, which the follow functions need after the segment is
  // overwritten.
  const LINE_STRUCT old = segment;
  // A negative duration counts as 0, so the end never comes before the start.
  std::int32_t end_time = segment.time_start + std::max(0, duration);
  segment.x2 = saturate16(time_to_x(model.layout, 60.0 * end_time));
  segment.y2 = saturate16(altitude_to_y(model.layout, end_altitude));
  segment.time_end = end_time;
  segment.altitude_end = end_altitude;
  EndMove move{segment.x2 - old.x2, segment.y2 - old.y2, end_time - old.time_end,
               end_altitude - old.altitude_end};
  std::vector<TEXTBOX*> steps = release_steps(ws, at, move);
  // Tests the old shape, because the new end may already make a level phase look sloped.
  if (is_level(old)) {
    follow_level(lines, at, old);
  } else {
    follow_sloped(lines, at, old, move);
  }
  shift_later(lines, at, move);
  place_again(ws, steps);
}

void phase_dialog_modify(Workspace& ws, LINE_STRUCT& segment, std::int32_t duration,
                         std::int32_t end_altitude) {
  // Runs even for a duration of 0, so the later phases have closed up before the phase is deleted.
  modify_phase(ws, segment, duration, end_altitude);
  if (duration <= 0) {
    delete_phase(ws, segment);
    return;
  }
  int now = class_of_phase(segment.phase);
  int wanted = now;
  // The slope decides between climb and descent. A climb or descent that became level turns into a
  // cruise, while other classes keep theirs. A phase that was level before is still level here,
  // since follow_level moved its start as well.
  if (segment.altitude_end > segment.altitude_start) {
    wanted = phase_class::kClimb;
  } else if (segment.altitude_end < segment.altitude_start) {
    wanted = phase_class::kDescent;
  } else if (now == phase_class::kClimb || now == phase_class::kDescent) {
    wanted = phase_class::kCruise;
  }
  change_phase_class(ws, segment, wanted);
}

}  // namespace lp

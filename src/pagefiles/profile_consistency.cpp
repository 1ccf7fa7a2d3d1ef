/*
 * Brings the boxes of a loaded page into line with its profile model, changing both in place.
 * Empty phases are deleted before the arrowheads are looked up, so that no step is given to a
 * phase about to vanish. Any page other than a profile page has no model and goes straight to the
 * last pass over the boxes.
 */
#include "pagefiles/profile_consistency.h"

#include <vector>

#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_lookup.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "shell/narrow.h"

namespace lp {
namespace {

LINE_STRUCT* phase_without_duration(ProfileModel& model) {
  for (LINE_STRUCT& segment : model.lines) {
    if (segment.time_start == segment.time_end) return &segment;
  }
  return nullptr;
}

// The last segments of the arrows that lead to steps of the phase.
std::vector<LINE_STRUCT*> arrows_of_phase(ProfileModel& model, std::int16_t phase) {
  // Gathered into a list first, so that the deletions do not run inside the loop over
  // model.arrows.
  std::vector<LINE_STRUCT*> found;
  for (LINE_STRUCT& segment : model.arrows) {
    if (segment.box && segment.box->step_phase == phase) found.push_back(&segment);
  }
  return found;
}

void remove_phases_without_duration(Workspace& ws, ProfileModel& model) {
  // The search starts again from the first line after each deletion and ends when no empty phase
  // is left, so delete_phase has to take the segment it is given out of model.lines.
  while (LINE_STRUCT* segment = phase_without_duration(model)) {
    for (LINE_STRUCT* arrow : arrows_of_phase(model, segment->phase)) delete_arrow(ws, *arrow);
    delete_phase(ws, *segment);
  }
}

// A step belongs to the phase under its arrowhead, at the time there.
void follow_arrow_heads(ProfileModel& model) {
  for (LINE_STRUCT& segment : model.arrows) {
    if (!segment.box) continue;
    int x = segment.head[2];
    LINE_STRUCT* phase = phase_at_time(model, x, true);
    // An arrow that ends over no phase leaves its step's phase and time as they were.
    if (!phase) continue;
    // The position is turned into seconds and then minutes, so 600 seconds give 10.
    auto minutes = saturate16(x_to_time(model.layout, x) / 60);
    TEXTBOX& box = *segment.box;
    if (box.step_phase != phase->phase || box.step_time != minutes) {
      box.step_phase = phase->phase;
      box.step_time = minutes;
    }
  }
}

bool has_arrow(ProfileModel* model, const TEXTBOX& box) {
  return model && arrow_of_box(*model, box) != nullptr;
}

}  // namespace

void make_page_consistent(Workspace& ws) {
  ProfileModel* model = nullptr;
  if (page_kind(ws) == PageKind::Profile) {
    model = &profile_of(ws);
    remove_phases_without_duration(ws, *model);
    follow_arrow_heads(*model);
  }
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (has_arrow(model, box)) continue;
    box.step_phase = kNoPhase;
    box.flags |= box_flag::kLocked;
  }
}

}  // namespace lp

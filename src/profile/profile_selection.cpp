/*
 * Finds the line under a click and moves the selection and its highlight there. The profile line
 * is tried before the arrows, and a hit on one arrow segment is widened to the arrow's whole run
 * when the highlight is set.
 */
#include "profile/profile_selection.h"

#include "page/profile_hit.h"
#include "page/workspace.h"
#include "profile/profile_arrows.h"
#include "profile/profile_model.h"

namespace lp {
namespace {

LINE_STRUCT* hit_in(LineList& list, int x, int y, int tolerance) {
  // Where segments overlap, the first in list order wins.
  for (LINE_STRUCT& segment : list) {
    if (profile_line_hit(segment.x1, segment.y1, segment.x2, segment.y2, x, y, tolerance)) {
      return &segment;
    }
  }
  return nullptr;
}

}  // namespace

LINE_STRUCT* line_at(ProfileModel& model, int x, int y, int tolerance) {
  LINE_STRUCT* hit = hit_in(model.lines, x, y, tolerance);
  return hit ? hit : hit_in(model.arrows, x, y, tolerance);
}

void set_highlight(ProfileModel& model, LINE_STRUCT* segment, bool on) {
  if (!segment) return;
  std::int16_t value = on ? 1 : 0;
  if (segment->list != line_list::kArrow) {
    segment->highlighted = value;
    return;
  }
  ArrowRun run = arrow_run(model, *segment);
  for (auto it = run.first; it != run.end; ++it) it->highlighted = value;
}

void pick_profile_line(Workspace& ws, int x, int y) {
  ProfileModel& model = profile_of(ws);
  LINE_STRUCT* hit = line_at(model, x, y, line_hit_tolerance(ws.state.ScreenClass));
  // The old highlight goes off before the new one goes on, so clicking the selected line again
  // leaves it highlighted.
  set_highlight(model, model.selected_line, false);
  model.previous_selected_line = model.selected_line;
  model.selected_line = hit;
  set_highlight(model, hit, true);
  // An arrow or a miss leaves the current phase as it was.
  if (hit && hit->list == line_list::kProfile) {
    model.current.id = hit->phase;
    model.current.phase_class = static_cast<std::int16_t>(class_of_phase(hit->phase));
  }
}

}  // namespace lp

/*
 * Connects the page to its profile data: the link methods of ProfileModel pass page events on to
 * the arrow, map, selection and placement code. The free functions install the model in the
 * workspace, refresh its layout and clear pointers to segments that are about to go.
 */
#include "profile/profile_model.h"

#include <memory>

#include "page/workspace.h"
#include "profile/map_builder.h"
#include "profile/profile_arrows.h"
#include "profile/profile_selection.h"
#include "profile/step_placement.h"

namespace lp {

// While steps are being placed the placement itself rebuilds the map before
// each search; the rebuilds the moves ask for would only repeat that work.
void ProfileModel::rebuild_map(Workspace& ws) {
  if (!(ws.state.flags & editor_flag::kProfileStepPlacement)) rebuild_occupancy_map(ws);
}

void ProfileModel::release_lines(Workspace&) {
  // The selection and the step choice point into these lists, so they are reset along with them.
  lines.clear();
  arrows.clear();
  selected_line = nullptr;
  previous_selected_line = nullptr;
  step_choice = StepChoice{};
}

void ProfileModel::box_removed(Workspace& ws, TEXTBOX& box) {
  drop_arrow_link(ws, box);
}

void ProfileModel::box_moved(Workspace& ws, TEXTBOX& box) {
  follow_moved_box(ws, box);
}

std::int16_t ProfileModel::current_phase(const Workspace&) const {
  // The identifier counts only while its class is valid.
  bool picked = current.phase_class >= 0 && current.phase_class < phase_class::kCount;
  return picked ? current.id : kNoPhase;
}

StatusWord ProfileModel::place_step(Workspace& ws, TEXTBOX& box) {
  StatusWord status = place_step_on_profile(ws, box);
  // The picked class is dropped whatever the placement returned, and after it, so the placement
  // still sees the pick.
  current.phase_class = phase_class::kNone;
  return status;
}

void ProfileModel::pick_line(Workspace& ws, int x, int y) {
  pick_profile_line(ws, x, y);
}

ProfileModel& profile_of(Workspace& ws) {
  auto* model = dynamic_cast<ProfileModel*>(ws.profile.get());
  // A missing link or one of another type is replaced by a new, empty model, which destroys the
  // old link.
  if (model) return *model;
  auto made = std::make_unique<ProfileModel>();
  model = made.get();
  ws.profile = std::move(made);
  return *model;
}

void layout_profile(Workspace& ws) {
  ProfileModel& model = profile_of(ws);
  model.layout = layout_scale(model.scale, ws.settings.PROF_ATTRIB.AREA, ws.state.cell_width,
                              ws.state.cell_height);
}

void forget_segment(ProfileModel& model, const LINE_STRUCT& segment) {
  // Compares addresses, so it has to run before the segment is erased. The time of the step choice
  // is kept.
  if (model.selected_line == &segment) model.selected_line = nullptr;
  if (model.previous_selected_line == &segment) model.previous_selected_line = nullptr;
  if (model.step_choice.segment == &segment) model.step_choice.segment = nullptr;
}

void mark_page_changed(Workspace& ws) {
  ws.state.PageChanged = 1;
}

}  // namespace lp

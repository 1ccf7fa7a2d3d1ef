/*
 * Ties the grid dialog to the open lesson: the form is checked against values from the workspace,
 * and a scale that passes is stored in the lesson and used to rescale the page.
 */
#include "flows/profile_grid_flow.h"

#include "page/workspace.h"
#include "profile/profile_rescale.h"
#include "shell/boxes.h"

namespace lp {

GridFormContext grid_form_context(const Workspace& ws) {
  return {ws.settings.flags.PROFILE_POPUP, ws.settings.PROF_ATTRIB.AREA, ws.state.cell_width};
}

bool confirm_grid_form(Workspace& ws, const GridForm& form, ProfileScaleRecord& scale) {
  GridCheck check = check_grid_form(form, grid_form_context(ws), scale);
  if (check.status == kOk) return true;
  show_error(ws.ui, check.status, check.detail);
  return false;
}

void apply_grid_to_page(Workspace& ws, const ProfileScaleRecord& scale) {
  ws.lesson.scale = scale;
  rescale_profile(ws, scale);
}

}  // namespace lp

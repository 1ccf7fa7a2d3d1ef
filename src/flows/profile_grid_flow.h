#pragma once
#include "lpdb/lpdb_records.h"
#include "profile/grid_form.h"

namespace lp {

struct Workspace;

// What the modify grid dialog's checks need from the workspace: the
// PROFILE_POPUP setting, the profile area and the character cell.
GridFormContext grid_form_context(const Workspace& ws);

// OK or SAVE of the modify grid dialog: the fields are checked over
// `scale`; the first refusal is shown and false keeps the dialog open.
// True when `scale` holds the checked, normalised scale.
bool confirm_grid_form(Workspace& ws, const GridForm& form, ProfileScaleRecord& scale);

// "Modify &Grid" confirmed on the open profile page: the lesson and the page
// take the scale, and what the page holds is rescaled to it.
void apply_grid_to_page(Workspace& ws, const ProfileScaleRecord& scale);

}  // namespace lp

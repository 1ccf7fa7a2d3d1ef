/*
 * Carries out the grid dialogs' operations on the stored profile scales, addressed by row.
 * Operations on a selected row check it against the header's count before they touch the database,
 * and done() turns any failing status into a shown message and false. Choosing a grid copies its
 * record into the lesson, where current_grid_row later finds it again by its offset.
 */
#include "flows/grid_store.h"

#include <algorithm>

#include "lpdb/profile_scales.h"
#include "page/workspace.h"
#include "profile/grid_form.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// The count is clamped to 0..kScaleSlots, so a header value outside that range cannot admit a row
// past the slots.
bool names_a_grid(const Workspace& ws, int row) {
  return row >= 0 && row < std::clamp<int>(ws.lpdb.header().scale_count, 0, kScaleSlots);
}

bool done(Workspace& ws, StatusWord status) {
  if (status == kOk) return true;
  show_error(ws.ui, status);
  return false;
}

}  // namespace

std::vector<ProfileScaleRecord> read_stored_grids(Workspace& ws) {
  std::vector<ProfileScaleRecord> scales;
  int count = std::clamp<int>(ws.lpdb.header().scale_count, 0, kScaleSlots);
  for (int i = 0; i < count; ++i) {
    ProfileScaleRecord scale;
    // Stops instead of skipping, so that a row in the list still equals its slot number.
    if (!done(ws, read_profile_scale(ws.lpdb, i, scale))) break;
    scales.push_back(scale);
  }
  return scales;
}

std::vector<std::string> grid_rows(const std::vector<ProfileScaleRecord>& scales) {
  std::vector<std::string> rows;
  for (const ProfileScaleRecord& scale : scales) rows.push_back(grid_list_row(scale));
  return rows;
}

int current_grid_row(const Workspace& ws, const std::vector<ProfileScaleRecord>& scales) {
  if (scales.empty()) return -1;
  auto at = std::find_if(scales.begin(), scales.end(), [&ws](const ProfileScaleRecord& s) {
    // Offset 0 never matches, so a lesson scale with offset 0 falls back to row 0.
    return s.own_offset != 0 && s.own_offset == ws.lesson.scale.own_offset;
  });
  return at == scales.end() ? 0 : static_cast<int>(at - scales.begin());
}

bool add_grid(Workspace& ws, ProfileScaleRecord& scale) {
  return done(ws, add_profile_scale(ws.lpdb, scale));
}

bool grid_to_modify(Workspace& ws, int row) {
  if (names_a_grid(ws, row)) return true;
  show_error(ws.ui, msg::kSelectItemToModify, "grid");
  return false;
}

bool replace_grid(Workspace& ws, int row, ProfileScaleRecord& scale) {
  if (!grid_to_modify(ws, row)) return false;
  return done(ws, write_profile_scale(ws.lpdb, row, scale));
}

bool delete_grid(Workspace& ws, int row) {
  if (!names_a_grid(ws, row)) {
    show_error(ws.ui, msg::kSelectItemToDelete, "grid");
    return false;
  }
  return done(ws, delete_profile_scale(ws.lpdb, row));
}

bool choose_grid(Workspace& ws, int row) {
  if (!grid_to_modify(ws, row)) return false;
  // Read into a local first, so a failed read leaves the lesson's current scale as it was.
  ProfileScaleRecord scale;
  if (!done(ws, read_profile_scale(ws.lpdb, row, scale))) return false;
  ws.lesson.scale = scale;
  return true;
}

}  // namespace lp

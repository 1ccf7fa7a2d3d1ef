#pragma once
#include <string>
#include <vector>

#include "lpdb/lpdb_records.h"

namespace lp {

struct Workspace;

// The profile scales stored in lpdb.dat, as the grid dialogs ("grid",
// "savegrid") list them. Rows are indexes into the stored scales; -1 (or a
// row past them) is no selection. Each operation shows its own failure; false means it failed
// or was refused.

// Every stored scale in slot order; a read failure is shown and ends the
// list there.
std::vector<ProfileScaleRecord> read_stored_grids(Workspace& ws);
// One "%s (%ld - %ld ft, %d.%d hrs, grid %s)" row per scale.
std::vector<std::string> grid_rows(const std::vector<ProfileScaleRecord>& scales);
// The row of the current scale (the lesson's), else the first; -1 when
// none is stored.
int current_grid_row(const Workspace& ws, const std::vector<ProfileScaleRecord>& scales);

// "&New Grid" and "&Save as new": the scale is added (and takes its
// offset); its row is the last.
bool add_grid(Workspace& ws, ProfileScaleRecord& scale);
// "&Modify" (41 "grid" without a selection) before the scale is edited.
bool grid_to_modify(Workspace& ws, int row);
// "&Modify" confirmed and "&Replace selected grid": the scale is stored
// over the selected one (41 "grid" without a selection).
bool replace_grid(Workspace& ws, int row, ProfileScaleRecord& scale);
// "&Delete": 40 "grid" without a selection.
bool delete_grid(Workspace& ws, int row);
// "&OK": the selected scale becomes the current one (41 "grid" without a
// selection).
bool choose_grid(Workspace& ws, int row);

}  // namespace lp

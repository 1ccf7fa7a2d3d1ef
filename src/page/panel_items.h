#pragma once
#include <functional>
#include <memory>

#include "page/panel_layout.h"
#include "page/step_records.h"
#include "shell/status_word.h"

namespace lp {

struct PanelStep;
struct Workspace;

// The panels change the step's lists through the dispatcher only.

// A zero-filled item for the row in the column's list: delay -1, the step's
// show-on-page default.
std::unique_ptr<SELECTION> panel_record(const PanelColumn& column, const RowCell& cell,
                                        const PanelStep& step);
// Inserts the record at the step's position; the cell then refers to it.
StatusWord insert_panel_item(Workspace& ws, RowCell& cell, SELECTION& record, int position);
// Changes a copy of the cell's item and stores it back in its place.
StatusWord modify_panel_item(Workspace& ws, RowCell& cell, std::uint8_t list,
                             const std::function<void(SELECTION&)>& change);
// Takes the cell's item out of its list.
StatusWord remove_panel_item(Workspace& ws, RowCell& cell, std::uint8_t list);

}  // namespace lp

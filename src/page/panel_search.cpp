/*
 * Turns a label search hit into a highlighted panel row in two stages. search_target picks the
 * panel and group; once that panel is laid out, reveal_search_hit finds the hit's node in its
 * columns, scrolls to it and clicks it.
 */
#include "page/panel_search.h"

#include <algorithm>

#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"
#include "page/panel_rows.h"
#include "page/workspace.h"

namespace lp {

const LabelSearch& label_search(Workspace& ws) {
  if (!ws.label_search) ws.label_search = std::make_unique<LabelSearch>(ws.catalog);
  return *ws.label_search;
}

SearchTarget search_target(Workspace& ws, const SearchRow& hit) {
  SearchTarget target;
  if (hit.malfunction_panel) {
    std::vector<CatalogEntry*> groups = malfunction_groups(*hit.malfunction_panel);
    auto found = std::find_if(groups.begin(), groups.end(), [&](const CatalogEntry* group) {
      return group->body == hit.frame->body;
    });
    // If the frame is not among the panel's groups, the code below opens the frame itself and
    // group stays -1.
    if (found != groups.end()) {
      target.panel_number = ws.catalog.panels.assign(*hit.malfunction_panel);
      target.group = static_cast<int>(found - groups.begin());
      return target;
    }
  }
  target.panel_number = ws.catalog.panels.assign(*hit.frame);
  return target;
}

PanelClick reveal_search_hit(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                             const PanelEdit& pending, const SearchRow& hit, int group,
                             int column_width) {
  if (group >= 0) show_malfunction_group(ws.catalog, ws.panel_layouts, layout, group);
  for (int c = 0; c < 2; ++c) {
    PanelColumn* column = layout.column(c);
    if (!column || (c == 1 && layout.resource == PanelResource::MALFFRAME)) continue;
    auto found = std::find_if(column->rows.begin(), column->rows.end(),
                              [&](const RowCell* cell) { return cell->entry == hit.node; });
    if (found == column->rows.end()) continue;
    int index = static_cast<int>(found - column->rows.begin());
    // At least one row counts as visible. With top 5 and 10 visible rows, rows 5 to 14 need no
    // scrolling.
    int visible = std::max(1, column->visible);
    if (index < column->top || index >= column->top + visible) {
      if (scroll_panel(layout, index)) commit_panel_edit(ws, layout, step, pending);
    }
    RowGeometry geometry = row_geometry(column_width, ws.state.ScreenClass);
    // Uses top as it stands after scrolling: row 12 with top 10 is clicked two row heights down.
    return click_panel_row(
        ws, layout, step, pending,
        {c, geometry.title_x, (index - column->top) * kPanelRowHeight, column_width});
  }
  return {};
}

}  // namespace lp

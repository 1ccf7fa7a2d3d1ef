#pragma once
#include <cstddef>
#include <string_view>

#include "frdb/label_search.h"
#include "page/panel_ops.h"

namespace lp {

struct Workspace;

// The catalogue's search index, built on first use and kept for the run.
const LabelSearch& label_search(Workspace& ws);

// The panel to open for a search hit and the malfunction group to show in
// it (-1 for none); the frames get their panel numbers here.
struct SearchTarget {
  std::int16_t panel_number = 0;
  int group = -1;
};
SearchTarget search_target(Workspace& ws, const SearchRow& hit);

// In the opened panel: shows the hit's group, scrolls its row into view and
// highlights it as a click on its title would (no value changes); the
// column windows are `column_width` pixels wide.
PanelClick reveal_search_hit(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                             const PanelEdit& pending, const SearchRow& hit, int group,
                             int column_width);

}  // namespace lp

/*
 * Works out the window and page dimensions of a profile page in character cells. The layout is
 * computed first because the page width comes from its time axis, and the occupancy map is rebuilt
 * last, once the view is complete.
 */
#include "profile/profile_view.h"

#include <algorithm>

#include "page/workspace.h"
#include "profile/map_builder.h"
#include "profile/occupancy_map.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"

namespace lp {

ProfileWindow default_profile_window(const InitSettings& settings) {
  const ProfileArea& area = settings.PROF_ATTRIB.AREA;
  return {area.ENDROW + 4, 2 * (area.STCOL - 1) + area.ENDCOL};
}

void setup_profile_view(Workspace& ws, ProfileWindow window) {
  layout_profile(ws);
  const ProfileLayout& layout = profile_of(ws).layout;
  PageView& view = ws.main_page.view;
  view.top_row =
      saturate16(std::clamp(ws.settings.PROF_ATTRIB.AREA.STROW - 1, 0, kProfileRowLimit - 1));
  view.left_column = 0;
  view.cursor_x = 0;
  view.cursor_y = 0;
  view.visible_rows = saturate16(std::clamp(window.rows, 1, kProfileRowLimit - view.top_row));
  view.page_rows = saturate16(view.top_row + view.visible_rows);
  view.visible_columns = saturate16(std::clamp(window.columns, 1, kProfileColumnLimit));
  // visible_columns is the lower bound here, so it must be set first: a time axis narrower than
  // the window still gives a page as wide as the window.
  view.page_columns =
      saturate16(std::clamp<int>(layout.axis_columns, view.visible_columns, kProfileColumnLimit));
  rebuild_occupancy_map(ws);
}

}  // namespace lp

/*
 * Handles the profile screen's sideways scrolling and makes steps at places the code chooses. Both
 * step makers set the view's cursor first, because create_on_page gets no position as an argument.
 */
#include "flows/profile_screen_flows.h"

#include <algorithm>

#include "flows/page_edit_commands.h"
#include "page/page_edit.h"
#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"

namespace lp {

void scroll_profile_to(Workspace& ws, int left_column, ChangeReport& report) {
  PageView& view = ws.page().view;
  int highest = std::max(0, view.page_columns - view.visible_columns);
  view.left_column = saturate16(std::clamp(left_column, 0, highest));
  // The report is cleared before the pick and marked scrolled after it, so that neither entry is
  // lost.
  clear_report(report);
  pick_box(ws, false, report);
  report.scrolled = 1;
}

bool needs_initial_step(const Workspace& ws) {
  if (!auto_placement(ws) || ws.settings.flags.PROFILE_POPUP) return false;
  for (const TEXTBOX& box : boxes_of(ws.main_page)) {
    if (box.kind == object_kind::kExercise) return false;
  }
  return true;
}

bool create_initial_step(Workspace& ws, ChangeReport& report) {
  PageView& view = ws.page().view;
  view.cursor_x = 1;
  view.cursor_y = 1;
  return create_on_page(ws, create_request::kIcStep, report);
}

bool create_profile_step(Workspace& ws, ChangeReport& report) {
  PageView& view = ws.page().view;
  const ProfileLayout& layout = profile_of(ws).layout;
  // The time must be read here, before the cursor moves to column 1.
  int pixel = view.absolute_x() * ws.state.cell_width;
  std::int16_t minutes = saturate16(seconds_to_minutes(x_to_time(layout, pixel)));
  // With ENDROW 40 and top_row 10 this gives row 29; when 20 rows are visible, the clamp makes it
  // 19.
  int bottom = ws.settings.PROF_ATTRIB.AREA.ENDROW - 1 - view.top_row;
  view.cursor_x = 1;
  view.cursor_y = saturate16(std::clamp(bottom, 0, std::max(0, view.visible_rows - 1)));
  if (!create_on_page(ws, create_request::kStep, report)) return false;
  if (TEXTBOX* box = ws.page().context.current_box) box->step_time = minutes;
  return true;
}

}  // namespace lp

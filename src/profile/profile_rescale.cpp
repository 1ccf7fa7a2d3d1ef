/*
 * Carries an open profile page over to a new grid. The old layout is kept, the new one is
 * computed, and points go from old pixels to time and altitude and back to new pixels. The line
 * and arrow points are converted first, then the boxes; only then are arrows tied to their boxes
 * again and the map rebuilt, since these need the boxes in their final cells.
 */
#include "profile/profile_rescale.h"

#include <algorithm>
#include <vector>

#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/line_records.h"
#include "profile/map_builder.h"
#include "profile/occupancy_map.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// Converts graph pixels between the two layouts through time and altitude.
struct Rescaler {
  const ProfileLayout& from;
  const ProfileLayout& to;

  std::int32_t x(double pixels) const { return time_to_x(to, x_to_time(from, pixels)); }
  std::int32_t y(double pixels) const { return altitude_to_y(to, y_to_altitude(from, pixels)); }
  void point(std::int16_t& px, std::int16_t& py) const {
    // A point that would land left of or above the graph stops at 0, and a large one at the 16-bit
    // limit of the fields.
    px = saturate16(std::max(0, x(px)));
    py = saturate16(std::max(0, y(py)));
  }
};

bool keeps_its_cell(const TEXTBOX& box) {
  if (box.kind == object_kind::kTitle || box.kind == object_kind::kSourceNumber) return true;
  return box.exercise && box.exercise->number == 1;
}

void move_boxes(Workspace& ws, const Rescaler& rescale) {
  int cw = std::max<int>(1, ws.state.cell_width);
  int ch = std::max<int>(1, ws.state.cell_height);
  int top = ws.page().view.top_row;
  int highest = std::max(0, ws.settings.PROF_ATTRIB.AREA.STROW - 1);
  // The pointers are gathered before anything moves, because unlinking and relinking a box changes
  // the list being walked.
  std::vector<TEXTBOX*> moving;
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (!keeps_its_cell(box)) moving.push_back(&box);
  }
  for (TEXTBOX* box : moving) {
    std::unique_ptr<TEXTBOX> owned = unlink_box(ws, *box, nullptr);
    int col = rescale.x(box->col * cw) / cw;
    int row = rescale.y((box->row - top) * ch) / ch + top;
    // The bound shrinks with the box's width so that its right edge stays on the page; the inner
    // max keeps it from falling below 0, as std::clamp needs low <= high.
    box->col = saturate16(std::clamp(col, 0, std::max(0, kProfileColumnLimit - 1 - box->width)));
    box->row =
        saturate16(std::clamp(row, highest, std::max(highest, kProfileRowLimit - 1 - box->height)));
    link_box_in_order(ws, std::move(owned), nullptr);
  }
}

}  // namespace

void rescale_profile(Workspace& ws, const ProfileScaleRecord& scale) {
  ProfileModel& model = profile_of(ws);
  // This must be a copy taken before layout_profile: the Rescaler needs the old and the new layout
  // side by side.
  ProfileLayout old_layout = model.layout;
  model.scale = scale;
  layout_profile(ws);
  PageView& view = ws.page().view;
  view.page_columns = saturate16(
      std::clamp<int>(model.layout.axis_columns, view.visible_columns, kProfileColumnLimit));
  Rescaler rescale{old_layout, model.layout};
  for (LINE_STRUCT& segment : model.lines) {
    rescale.point(segment.x1, segment.y1);
    rescale.point(segment.x2, segment.y2);
  }
  for (LINE_STRUCT& segment : model.arrows) {
    rescale.point(segment.x1, segment.y1);
    rescale.point(segment.x2, segment.y2);
  }
  finish_arrowheads(model.arrows);
  move_boxes(ws, rescale);
  for (TEXTBOX& box : boxes_of(ws.page())) anchor_arrow_to_box(ws, box);
  model.rebuild_map(ws);
  mark_page_changed(ws);
}

}  // namespace lp

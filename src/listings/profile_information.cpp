// The profile information block of a preview listing: what the viewer
// needs to draw a profile page in pixels of the editor's character cell.
#include "listings/page_preview.h"
#include "page/workspace.h"
#include "profile/profile_model.h"
#include "source/source_format.h"

namespace lp {
namespace {

std::string segments(const LineList& list) {
  std::string out;
  for (const LINE_STRUCT& line : list) {
    out += sfmt<"%d, %d, %d, %d\n">(line.x1, line.y1, line.x2, line.y2);
  }
  return out;
}

std::string text_boxes(const Workspace& ws) {
  const int cw = ws.state.cell_width;
  const int ch = ws.state.cell_height;
  const int top_row = ws.settings.PROF_ATTRIB.AREA.STROW;
  std::string out;
  for (const TEXTBOX& box : boxes_of(ws.page())) {
    int step = box.kind == object_kind::kExercise && box.exercise ? box.exercise->number : 0;
    int top = (box.row - top_row) * ch;
    out += sfmt<"%d, %d, %d, %d, %d\n">(step, box.col * cw, top, (box.col + box.width) * cw,
                                        top + (box.height + 1) * ch);
  }
  return out;
}

}  // namespace

// The graph's width follows the lesson's time axis (12 pixels per column
// of time step); a scale without a time step has no width.
std::string profile_information(Workspace& ws) {
  const ProfileScaleRecord& scale = ws.lesson.scale;
  const ProfileArea& area = ws.settings.PROF_ATTRIB.AREA;
  int steps = scale.time_step != 0 ? scale.time_span / scale.time_step : 0;
  int width = steps * (area.ENDCOL - area.STCOL + 1) * ws.state.cell_width / 12;
  int height = (area.ENDROW - area.STROW + 1) * ws.state.cell_height;
  const ProfileModel& model = profile_of(ws);
  return "[_PROFILE_INFO_]\n" + sfmt<"%d, %d\n">(width, height) + "[_LINE_INFO_]\n" +
         segments(model.lines) + "[_ARROW_INFO_]\n" + segments(model.arrows) + "[_TEXT_INFO_]\n" +
         text_boxes(ws) + "[_INFO_END_]\n";
}

}  // namespace lp

// The profile statements of an exported profile page: the graph, its
// lines and arrows and the time-bar movements, without records.
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "profile/time_bars.h"
#include "source/export_parts.h"
#include "source/source_format.h"

namespace lp {
namespace {

// Writes the statements of a profile page: the graph's description, its lines and arrows, and the
// movements of the time bars. write_export_profile runs these groups in that order and needs
// context.profile to be set. Line and arrow coordinates are converted to time and altitude through
// the profile's layout, while the graph's limits and the band limits come from its scale record.
// Each statement ends with a "/" on its last piece, so the order of the pieces matters.
void write_lesson_info(WriteContext& context) {
  const ProfileScaleRecord& s = context.profile->scale;
  const ProfAttrib& attrib = context.settings.PROF_ATTRIB;
  const ProfileArea& area = attrib.AREA;
  std::int32_t maximum = graph_y_maximum(s);
  context.out.write("!\n!\n");
  context.line(sfmt<"/LESSON_INFO \n AREA = (STROW=%hd,ENDROW=%hd,">(area.STROW, area.ENDROW) +
               sfmt<"STCOL=%hd,ENDCOL=%hd)">(area.STCOL, area.ENDCOL));
  context.line(",BCKGRDCOLOR=" + attrib.BCKGRD_COLOR);
  context.line(",BORDERCOLOR=" + attrib.BORDER_COLOR);
  context.line(",GRIDCOLOR=" + attrib.GRID_COLOR);
  // The written type is one above the stored kind: kind 2 becomes GRAPHTYPE=3.
  context.linef<",GRAPHTYPE=%hd">(s.kind + 1);
  if (s.flags & 1) context.line(",DRAW_GRID");
  if (context.settings.profile_mode == 2) context.line(",VERT_PROFILE");
  context.line(",YTITLE='" + s.altitude_label.str() + "'");
  context.line(",XTITLE='" + s.time_label.str() + "'");
  context.linef<",YMINIMUM=%ld">(s.normalised_start);
  // Kind 2 has two altitude ranges with a gap between them. With a start of 0, breaks at 100 and
  // 500 and a maximum of 1000, Y runs from 0 to 100 and Y2 from 500 to 1000; other kinds run
  // straight to the maximum.
  context.linef<",YMAXIMUM=%ld">(s.kind == 2 ? s.break_low : maximum);
  context.linef<",YINCREMENT=%hd">(s.altitude_step);
  if (s.kind == 2) {
    context.linef<",Y2MINIMUM=%ld">(s.break_high);
    context.linef<",Y2MAXIMUM=%ld">(maximum);
  }
  context.linef<",YSCALE=%hd">(s.label_step);
  // The stored times are multiplied by 60 for the X axis, so a step of 5 is written as 300.
  context.linef<",XMINIMUM=%ld">(60 * s.time_start);
  context.linef<",XMAXIMUM=%ld">(60 * s.time_span);
  context.linef<",XINCREMENT=%ld">(60 * s.time_step);
  context.linef<",XSCALE=%hd/">(s.stored);
}

void write_line_type(WriteContext& context, int width, const std::string& color) {
  context.line("/LINETYPE ");
  context.linef<" WIDTH=%hd">(width);
  context.line(",COLOR=" + color + "/ ");
}

template <format_detail::FormatText F>
std::string point_text(const ProfileLayout& layout, int x, int y) {
  // The casts match the two %ld that each format passed in must hold.
  return sfmt<F>(static_cast<long>(x_to_time(layout, x)),
                 static_cast<long>(y_to_altitude(layout, y)));
}

// A new statement wherever a segment does not start at the previous end.
void write_polylines(WriteContext& context, const LineList& list, std::string_view head) {
  const ProfileLayout& layout = context.profile->layout;
  context.out.write("!\n!\n");
  const LINE_STRUCT* previous = nullptr;
  // Segments A-B, B-C and D-E give two statements: head, A, B, C with "/", then head, D, E with
  // "/". A shared point is written once, as the end of the earlier segment.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (previous == nullptr || !connects(*previous, *it)) {
      context.line(head);
      context.line(point_text<" (%ld, %ld) ">(layout, it->x1, it->y1));
    }
    auto next = std::next(it);
    // The "/" belongs on the last point of a polyline, so the following segment is checked before
    // this one's end is written. The end of the list is tested first because it must not be
    // dereferenced.
    bool continues = next != list.end() && connects(*it, *next);
    context.line(point_text<",(%ld, %ld)">(layout, it->x2, it->y2) + (continues ? "" : "/"));
    previous = &*it;
  }
}

void write_lines_and_arrows(WriteContext& context) {
  const ProfAttrib& attrib = context.settings.PROF_ATTRIB;
  const ProfileModel& model = *context.profile;
  // An empty list writes nothing at all, not even its line type.
  if (!model.lines.empty()) {
    context.line("\n!\n!");
    write_line_type(context, attrib.LINE_WIDTH, attrib.LINE_COLOR);
    write_polylines(context, model.lines, "/LINEA ");
  }
  if (!model.arrows.empty()) {
    write_line_type(context, attrib.ARROW_WIDTH, attrib.ARROW_COLOR);
    write_polylines(context, model.arrows, "/ARROWA ");
  }
}

// Each band of a Split Grid shows the bar only while the altitude is in it.
void write_band_condition(WriteContext& context, const TimeBarMovement& m) {
  const ProfileScaleRecord& s = context.profile->scale;
  const char* label = m.altitude_label.c_str();
  auto low = static_cast<long>(s.break_low);
  auto high = static_cast<long>(s.break_high);
  const std::string head = ",CONDITION=(COLOR=TRANSPARENT,EXPRESSION='";
  // The condition makes the bar transparent, so each expression describes where it is hidden. With
  // breaks at 100 and 500, an altitude of 300 hides bands 1 and 3 and shows band 2; exactly 100
  // still shows band 1, and exactly 500 shows band 3.
  switch (m.band) {
    case 1:
      context.line(head + sfmt<"%s .GT. %ld')/">(label, low));
      break;
    case 2:
      context.line(head + sfmt<"%s .LE. %ld ">(label, low));
      context.linef<".OR. %s .GE. %ld')/ ">(label, high);
      break;
    case 3:
      context.line(head + sfmt<"%s .LT. %ld')/">(label, high));
      break;
    default:
      // Without a band there is no condition, but the movement statement still needs its end.
      context.line("/");
      break;
  }
}

void write_movement(WriteContext& context, const TimeBarMovement& m) {
  context.out.write("!\n!\n!\n");
  context.line("/MOVEMENT ");
  std::string color = "COLOR=(INACTIVE=" + m.color + ",ACTIVE=" + m.color + ")";
  context.line(m.bar == 1 ? " " + color : color);
  context.line(",CONDITION=(COLOR=TRANSPARENT,EXPRESSION='TLPAGE.NE.TAPAGERC(1,XDSGINOF)')");
  // An icon follows the altitude as well as the time, so it gets a label and limits for both axes;
  // a drawn line gets only its width and the time axis.
  if (m.icon) {
    context.line(",ICON=(NAME=" + m.icon_name + ")");
    context.linef<",%cLABEL=%s">(m.altitude_axis, m.altitude_label.c_str());
    context.linef<",%cLIMIT=(%ld,%ld)">(m.altitude_axis, static_cast<long>(m.altitude_low),
                                        static_cast<long>(m.altitude_high));
  } else {
    context.linef<",DRAW_LINE\n,LINEWIDTH=%hd">(m.line_width);
  }
  context.linef<",%cLABEL=%s">(m.time_axis, m.time_label.c_str());
  context.linef<",%cLIMIT=(%ld,%ld)">(m.time_axis, static_cast<long>(m.time_low),
                                      static_cast<long>(m.time_high));
  // Has to come last, since it writes the closing "/" in every case.
  write_band_condition(context, m);
}

}  // namespace

void write_export_profile(WriteContext& context) {
  write_lesson_info(context);
  write_lines_and_arrows(context);
  for (const TimeBarMovement& m : time_bar_movements(context.settings, context.profile->scale)) {
    write_movement(context, m);
  }
}

}  // namespace lp

/*
 * Writes the profile part of a page source: the lesson's scale and graph area, the lines, the
 * arrows, and then a movement for each time bar. Scale, lines and arrows go out twice, first as
 * records of the model's values and then as statements that add colours and widths from the
 * settings. Lines and arrows share one polyline writer, which turns drawing positions back into
 * times and altitudes. The model comes from context.profile, which must be set before the entry
 * point is called.
 */
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "profile/time_bars.h"
#include "source/directive_records.h"
#include "source/source_format.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

void write_lesson_records(WriteContext& context) {
  const ProfileScaleRecord& s = context.profile->scale;
  const ProfileLayout& layout = context.profile->layout;
  context.line(format_lesinfo(s.time_label.str(), s.altitude_label.str()));
  context.line(format_lesy(s.altitude_min, s.altitude_max, s.break_low, s.break_high));
  context.line(format_lesx(s.time_start, s.time_span, s.time_step, s.stored));
  context.line(format_lesm(s.altitude_step, s.label_step, s.flags, s.kind));
  context.line(
      format_lesp(layout.height, layout.time_pixels, layout.altitude_pixels, layout.band_top));
}

void write_lesson_statement(WriteContext& context) {
  const ProfileScaleRecord& s = context.profile->scale;
  const ProfAttrib& attrib = context.settings.PROF_ATTRIB;
  const ProfileArea& area = attrib.AREA;
  std::int32_t maximum = graph_y_maximum(s);
  context.linef<"      /LESSON_INFO AREA = (STROW=%hd,ENDROW=%hd,">(area.STROW, area.ENDROW);
  context.linef<"                           STCOL=%hd,ENDCOL=%hd),">(area.STCOL, area.ENDCOL);
  context.line("       BCKGRDCOLOR=" + attrib.BCKGRD_COLOR + ",");
  context.line("       BORDERCOLOR=" + attrib.BORDER_COLOR + ",");
  context.line("       GRIDCOLOR=" + attrib.GRID_COLOR + ",");
  // The kind is counted from 0 in the model and from 1 in the statement, so kind 2 is written as
  // GRAPHTYPE=3.
  context.linef<"       GRAPHTYPE=%hd,">(s.kind + 1);
  if (s.flags & 1) context.line("       DRAW_GRID,");
  if (context.settings.profile_mode == 2) context.line("       VERT_PROFILE,");
  context.line("       YTITLE='" + s.altitude_label.str() + "',");
  context.line("       XTITLE='" + s.time_label.str() + "',");
  context.linef<"       YMINIMUM=%ld,">(s.normalised_start);
  // Kind 2 has a broken axis with two ranges. With breaks at 1000 and 5000 and a maximum of 9000,
  // the first range ends at 1000 and the second runs from 5000 to 9000; other kinds have one range
  // up to the maximum.
  context.linef<"       YMAXIMUM=%ld,">(s.kind == 2 ? s.break_low : maximum);
  context.linef<"       YINCREMENT=%hd,">(s.altitude_step);
  if (s.kind == 2) {
    context.linef<"       Y2MINIMUM=%ld,">(s.break_high);
    context.linef<"       Y2MAXIMUM=%ld,">(maximum);
  }
  context.linef<"       YSCALE=%hd,">(s.label_step);
  // The statement's times are 60 times the stored ones, so a time_start of 5 gives XMINIMUM=300,
  // while the lesson record above keeps the 5.
  context.linef<"       XMINIMUM=%ld,">(60 * s.time_start);
  context.linef<"       XMAXIMUM=%ld,">(60 * s.time_span);
  context.linef<"       XINCREMENT=%ld,">(60 * s.time_step);
  context.linef<"       XSCALE=%hd/">(s.stored);
  context.line(kLesInfoEnd);
}

void write_line_type(WriteContext& context, int width, const std::string& color) {
  context.line("      /LINETYPE ");
  context.linef<"       WIDTH=%hd,">(width);
  context.line("       COLOR=" + color + "/ ");
}

std::string point_text(const ProfileLayout& layout, int x, int y) {
  return sfmt<"       (%ld, %ld)">(static_cast<long>(x_to_time(layout, x)),
                                   static_cast<long>(y_to_altitude(layout, y)));
}

// The polylines of a list: a new statement wherever a segment does not
// start at the previous one's end.
void write_polylines(WriteContext& context, const LineList& list, std::string_view head) {
  // Segments A-B, B-C and D-E give two statements: A, B, C and then D, E. Only the end point of a
  // joined segment is written, since its start is already there.
  const ProfileLayout& layout = context.profile->layout;
  const LINE_STRUCT* previous = nullptr;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (previous == nullptr || !connects(*previous, *it)) {
      context.line(head);
      context.line(point_text(layout, it->x1, it->y1) + ", ");
    }
    auto next = std::next(it);
    // Looks one segment ahead because the last point of a statement ends in "/" and the others in
    // a comma. This is the same test that opens a new statement on the next turn, so the two
    // cannot disagree.
    bool continues = next != list.end() && connects(*it, *next);
    context.line(point_text(layout, it->x2, it->y2) + (continues ? ", " : "/ "));
    previous = &*it;
  }
}

void write_lines(WriteContext& context) {
  const ProfAttrib& attrib = context.settings.PROF_ATTRIB;
  const LineList& lines = context.profile->lines;
  // Without lines the line type is left out too.
  if (lines.empty()) return;
  context.line(format_linetype(attrib.LINE_WIDTH, attrib.LINE_COLOR));
  write_line_type(context, attrib.LINE_WIDTH, attrib.LINE_COLOR);
  context.line(kLineTypeEnd);
  for (const LINE_STRUCT& line : lines) {
    // The records take the stored times and altitudes of a line, whereas the polylines below work
    // from its drawing coordinates.
    context.line(format_lines(60 * line.time_start, line.altitude_start, 60 * line.time_end,
                              line.altitude_end, line.phase));
  }
  write_polylines(context, lines, "      /LINEA ");
  context.line(kLineEnd);
}

void write_arrows(WriteContext& context) {
  const ProfAttrib& attrib = context.settings.PROF_ATTRIB;
  const LineList& arrows = context.profile->arrows;
  const ProfileLayout& layout = context.profile->layout;
  if (arrows.empty()) return;
  context.line(format_arrtype(attrib.ARROW_WIDTH, attrib.ARROW_COLOR));
  write_line_type(context, attrib.ARROW_WIDTH, attrib.ARROW_COLOR);
  context.line(kArrowTypeEnd);
  for (const LINE_STRUCT& arrow : arrows) {
    // Arrow records are converted from the drawing coordinates, as the polylines are, so both give
    // the same points.
    context.line(format_arrow(x_to_time(layout, arrow.x1), y_to_altitude(layout, arrow.y1),
                              x_to_time(layout, arrow.x2), y_to_altitude(layout, arrow.y2)));
  }
  write_polylines(context, arrows, "      /ARROWA ");
  context.line(kArrowEnd);
}

std::string band_condition(const TimeBarMovement& m, const ProfileScaleRecord& s) {
  const char* label = m.altitude_label.c_str();
  auto y3 = static_cast<long>(s.break_low);
  auto y4 = static_cast<long>(s.break_high);
  // The condition hides a bar whose altitude is outside its band. With breaks at 1000 and 5000,
  // band 1 turns transparent above 1000, band 2 at 1000 and below or 5000 and above, and band 3
  // below 5000. Every case supplies the "/" that closes the statement, so its text must come last.
  switch (m.band) {
    case 1:
      return sfmt<",\n       CONDITION=(COLOR=TRANSPARENT,EXPRESSION='%s .GT. %ld')/">(label, y3);
    case 2:
      return sfmt<",\n       CONDITION=(COLOR=TRANSPARENT,EXPRESSION='%s .LE. %ld \n">(label, y3) +
             sfmt<"       .OR. %s .GE. %ld')/ ">(label, y4);
    case 3:
      return sfmt<",\n       CONDITION=(COLOR=TRANSPARENT,EXPRESSION='%s .LT. %ld')/">(label, y4);
    default:
      return "/";
  }
}

void write_movement(WriteContext& context, const TimeBarMovement& m) {
  context.line(kMovement);
  context.line("      /MOVEMENT ");
  // Only an icon moves along the altitude axis and needs its label and limits; a line has a width
  // instead. The axis letter is put in front of the keyword, so 'Y' gives YLABEL and YLIMIT.
  if (m.icon) {
    context.line("       ICON=(NAME=" + m.icon_name + "), ");
    context.linef<"       %cLABEL=%s,">(m.altitude_axis, m.altitude_label.c_str());
    context.linef<"       %cLIMIT=(%ld,%ld),">(m.altitude_axis, static_cast<long>(m.altitude_low),
                                               static_cast<long>(m.altitude_high));
  } else {
    context.linef<"       DRAW_LINE, LINEWIDTH=%hd, ">(m.line_width);
  }
  context.linef<"       %cLABEL=%s,">(m.time_axis, m.time_label.c_str());
  context.linef<"       %cLIMIT=(%ld,%ld),">(m.time_axis, static_cast<long>(m.time_low),
                                             static_cast<long>(m.time_high));
  context.line("       COLOR=(INACTIVE=" + m.color + ",ACTIVE=" + m.color + ")" +
               band_condition(m, context.profile->scale));
  context.line(kMovementEnd);
}

}  // namespace

void write_profile_blocks(WriteContext& context) {
  write_lesson_records(context);
  write_lesson_statement(context);
  write_lines(context);
  write_arrows(context);
  // The movements are worked out from the settings and the scale on each write rather than kept in
  // the model.
  for (const TimeBarMovement& m : time_bar_movements(context.settings, context.profile->scale)) {
    write_movement(context, m);
  }
}

}  // namespace lp

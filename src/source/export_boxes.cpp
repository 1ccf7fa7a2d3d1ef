// Statements of the text boxes of an exported page, with absolute 1-based
// coordinates: boolean texts, static texts and popup links.
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/export_parts.h"
#include "source/source_format.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

// An area of a box and the column it starts at.
struct PlacedArea {
  // Points into the box, which keeps ownership; it is null when the box lacks that side, so test
  // before use.
  const TEXTAREA* area = nullptr;
  int column = 0;
};

PlacedArea left_of(const TEXTBOX& box) {
  return {box.left.get(), box.col};
}

PlacedArea right_of(const TEXTBOX& box) {
  // One column is left free between the areas: a box at column 10 with a left area 20 wide puts
  // the right one at 31. Without a left area the width counts as 0 and the right one starts at 11.
  int left_width = box.left ? box.left->width : 0;
  return {box.right.get(), box.col + left_width + 1};
}

bool row_in_grid(const WriteContext& context, int row) {
  // Rows are 0-based here; the 1 is added only when a statement is written.
  return row >= 0 && row < context.geometry.grid_rows;
}

// "/BOOLEAN" over rows first .. last (0-based) from `column`, up to VOLPOS.
std::string boolean_head(const WriteContext& context, int first, int last, int column, int width,
                         const std::string& color) {
  // The last row and column are inclusive. Rows 2 to 4, column 4 and width 10 become rows 3 to 5
  // and columns 5 to 14, and VOLPOS below takes column 15, just past the area.
  std::string rows = sfmt<"(STROW= %hd ,ENDROW=%hd,STCOL=%hd,ENDCOL=%hd)">(
      first + 1, last + 1, column + 1, column + width);
  return "!\n!\n/BOOLEAN LABEL= " + context.settings.ATIS_ATTRIB.LABEL + ",AREA=" + rows +
         sfmt<",SIZE=%hd">(context.settings.CHARSIZE) + ",COLOR=(ACTIVE=" + color +
         ", INACTIVE=" + color + ")" + ",DISPCODE=21" + ",TBLOCK=" + rows +
         sfmt<",VOLPOS=(ROW=%hd,COLUMN=%hd)">(last + 1, column + width + 1);
}

// One boolean statement per line, each covering the rows from its line to
// the box's last row.
void write_boolean_lines(WriteContext& context, const TEXTBOX& box, PlacedArea placed,
                         const std::string& color) {
  // The height counts the rows after the first. Row 3 with height 2 ends at row 5, so three lines
  // give statements over rows 3-5, 4-5 and 5-5.
  int last = box.row + box.height;
  int row = box.row;
  for (const TEXTLINE* line = placed.area->lines.get(); line; line = line->next.get(), ++row) {
    // Skips the line but not the count: the loop still advances row, so a box that starts above
    // the grid gets its later lines in the right place.
    if (!row_in_grid(context, row)) continue;
    context.line(boolean_head(context, row, last, placed.column, box.width, color) + "\n,TEXT='" +
                 export_text(line_text(*line)) + "'/");
  }
}

void write_static_text(WriteContext& context, int row, int column, const std::string& text) {
  // The end column follows the size of the text as passed in, after export_text, and not the width
  // of the area.
  context.line("!\n!\n/STATIC_TEXT TEXT='" + text + "'" +
               sfmt<"\n,AREA=(STROW=%hd, ENDROW=%hd, STCOL=%hd, ENDCOL=%hd)/">(
                   row + 1, row + 1, column + 1, column + static_cast<int>(text.size()) + 1));
}

void write_static_lines(WriteContext& context, const TEXTBOX& box, PlacedArea placed,
                        bool skip_empty) {
  int row = box.row;
  for (const TEXTLINE* line = placed.area->lines.get(); line; line = line->next.get(), ++row) {
    if (!row_in_grid(context, row)) continue;
    std::string_view text = line_text(*line);
    // Finds no non-blank character in an empty line as well as in one of blanks only. The row
    // still advances, so the lines below keep their places.
    if (skip_empty && text.find_first_not_of(' ') == std::string_view::npos) continue;
    write_static_text(context, row, placed.column, export_text(text));
  }
}

// A coloured text box: one statement for all its rows.
void write_text_area(WriteContext& context, const TEXTBOX& box, PlacedArea placed) {
  // Only the first row is tested, since one statement carries the whole box: it is written
  // entirely or not at all.
  if (!row_in_grid(context, box.row)) return;
  const std::string& color = context.settings.TEXT_COLOR;
  context.line(
      boolean_head(context, box.row, box.row + box.height, placed.column, box.width, color) +
      "\n,TEXT='" + joined_export_lines(placed.area) + "'/");
}

std::string popup_rectangle(const char* name, int row, int end_row, int column, int end_column) {
  return sfmt<",%s=(STROW=%hd,ENDROW=%hd,STCOL=%hd,ENDCOL=%hd)">(name, row, end_row, column,
                                                                 end_column);
}

void write_popup_link(WriteContext& context, const TEXTBOX& box) {
  PopupFields popup = popup_fields(box);
  const PopupAttrib& attrib = context.settings.POPUP_ATTRIB;
  std::string text = "!\n!\n/POPUP";
  if (popup.help != nullptr) {
    if (popup.page < 0)
      show_error(context.ui, msg::kDetailOnly, "Invalid pagenumber for popup, help text lost");
    text += ",HLP_TEXT = '" + export_help_text(popup.help) + "'";
  }
  // Both ends are 1-based: a box at row 2 with height 1 covers rows 3 to 4, so end_row is 4. AREA,
  // TBLOCK and VOLPOS share these two values and must agree.
  int end_row = box.row + box.height + 1;
  int end_column = box.col + box.width + 1;
  std::string area = popup_rectangle("AREA", box.row + 1, end_row, box.col + 1, end_column);
  text += sfmt<" MENU=%hd">(popup.page) + area;
  text += ",COLOR=(ACTIVE=" + attrib.ACTIVE + ", INACTIVE=" + attrib.INACTIVE + ")";
  // Popup inputs are numbered after the page's steps: with a step count of 4 the first popup gets
  // 5 and the next 6. The counter moves here, so this must run exactly once for each popup
  // written.
  text += sfmt<",INPUT=%hd">(context.step_count + 1 + context.popups_written++);
  text += popup_rectangle("TBLOCK", box.row + 1, end_row, box.col + 1, end_column);
  text += sfmt<",TTYPE=%hd">(attrib.TYPE);
  // The window has its own position and size from the popup, whereas the rectangles above describe
  // the link box.
  text += popup_rectangle("WAREA", popup.y + 1, popup.y + popup.height + 1, popup.x + 1,
                          popup.x + popup.width + 1);
  text += sfmt<",VOLPOS=(ROW=%hd,COLUMN=%hd)">(end_row, end_column);
  context.line(text + ",TEXT='" + joined_export_lines(box.left.get()) + "'/");
}

void write_step_box(WriteContext& context, const TEXTBOX& box) {
  if (box.exercise) write_export_step(context, *box.exercise);
  // The right area is written as static text without its blank lines; write_export_step gets the
  // exercise, not the box.
  if (box.right) write_static_lines(context, box, right_of(box), true);
}

// Each area of the box, left then right, through `write`.
template <class Write>
void for_each_area(const TEXTBOX& box, Write write) {
  // A missing side is skipped here, which is why the writers called through this function use
  // placed.area without a test.
  if (box.left) write(left_of(box));
  if (box.right) write(right_of(box));
}

}  // namespace

void write_export_box(WriteContext& context, const TEXTBOX& box) {
  // Must come first: a box that is not written also uses up no popup number.
  if (!box_written(context, box)) return;
  const InitSettings& s = context.settings;
  // The two lambdas capture by reference and are used only within this call; they differ in the
  // statement each line becomes.
  auto boolean = [&](const std::string& color) {
    for_each_area(box,
                  [&](PlacedArea placed) { write_boolean_lines(context, box, placed, color); });
  };
  auto statics = [&] {
    for_each_area(box, [&](PlacedArea placed) { write_static_lines(context, box, placed, false); });
  };
  switch (box.kind) {
    case object_kind::kAtcClear:
    case object_kind::kAtcItem:
      boolean(s.ATIS_ATTRIB.COLOR);
      break;
    case object_kind::kTitle:
      // The same title is a coloured boolean on a text page and plain static text elsewhere.
      if (context.text_page()) {
        boolean(s.TITLE_COLOR);
      } else {
        statics();
      }
      break;
    case object_kind::kPlanTitle:
    case object_kind::kSourceNumber:
      statics();
      break;
    case object_kind::kPopupLink:
      write_popup_link(context, box);
      break;
    case object_kind::kExercise:
      write_step_box(context, box);
      break;
    case object_kind::kText:
      // Without a text colour, boxes of this kind produce no statement.
      if (s.TEXT_COLOR.empty()) break;
      for_each_area(box, [&](PlacedArea placed) { write_text_area(context, box, placed); });
      break;
    default:
      // An unknown kind is reported and writes nothing, and the function then returns normally.
      show_error(context.ui, msg::kDetailOnly, "Invalid textbox type");
      break;
  }
}

}  // namespace lp

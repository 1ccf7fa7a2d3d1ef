// Statements of the text objects of a page: ATIS, title, source-number and
// coloured text boxes, and popup links.
#include <algorithm>

#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/directive_records.h"
#include "source/source_format.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

// Opens a statement that write_color_end closes; the caller writes the AREA line between the two.
void write_boolean_head(WriteContext& context) {
  context.line("      /BOOLEAN LABEL= " + context.settings.ATIS_ATTRIB.LABEL + ",");
  context.line("       DISPCODE=21,");
}

// Gives both states the same colour, and its slash ends the statement, so it has to come last.
void write_color_end(WriteContext& context, std::string_view color) {
  std::string c(color);
  context.line("       COLOR=(ACTIVE=" + c + ", INACTIVE=" + c + ")/");
}

const TEXTBOX* plan_title_after(const TEXTBOX& title) {
  for (const TEXTBOX* box = &title; box; box = box->next.get()) {
    if (box->kind == object_kind::kPlanTitle) return box;
  }
  return nullptr;
}

// The area spans the title and, if one follows in the chain, the plan title below it. Title at
// column 10, width 20, height 1, and plan title at column 5, width 40, height 1, row 2: end row 1
// + 1 + 2 = 4, start column 5 + 1 = 6, and since 45 is past 30 the end column is 45.
std::string title_area(const TEXTBOX& title) {
  const TEXTBOX* plan = plan_title_after(title);
  int end_row = title.height + (plan ? plan->height + plan->row : 0);
  int start = (plan ? std::min(title.col, plan->col) : title.col) + 1;
  std::string rows = sfmt<"       AREA=(STROW=CURR,ENDROW=CURR+%hd,">(end_row);
  if (plan && plan->col + plan->width > title.col + title.width) {
    return rows + sfmt<"STCOL=%hd,ENDCOL=%hd),">(start, plan->col + plan->width);
  }
  return rows + sfmt<"STCOL=%hd,ENDCOL=CURR),">(start);
}

}  // namespace

// The help pointer is borrowed from the box, so the result must not outlive it. A box without a
// popup gives default fields.
PopupFields popup_fields(const TEXTBOX& box) {
  if (!box.popup) return {};
  const POPUP& p = *box.popup;
  return {p.page, p.x, p.y, p.width, p.height, p.help_text.get()};
}

void write_text_statement(WriteContext& context, const TEXTBOX& box, std::string_view color) {
  write_boolean_head(context);
  context.linef<"       AREA=(STROW=CURR,ENDROW=CURR+%hd,STCOL=CURR-%hd,ENDCOL=CURR),">(box.height,
                                                                                        box.width);
  write_color_end(context, color);
}

void write_title_statement(WriteContext& context, const TEXTBOX& title) {
  write_boolean_head(context);
  context.line(title_area(title));
  write_color_end(context, context.settings.TITLE_COLOR);
}

// Joins the lines of the chain without a separator and drops their carriage returns. A null chain
// gives an empty quoted text.
void write_help_text(WriteContext& context, const TEXTLINE* help) {
  std::string text = "        HLP_TEXT = '";
  for (const TEXTLINE* line = help; line; line = line->next.get()) {
    for (char c : line_text(*line)) {
      if (c != '\r') text += c;
    }
  }
  context.out.write(text);
  context.line("'");
}

void write_popup_statement(WriteContext& context, const TEXTBOX& box) {
  PopupFields popup = popup_fields(box);
  const PopupAttrib& attrib = context.settings.POPUP_ATTRIB;
  context.line(kPopup);
  context.line("      /POPUP");
  if (popup.help != nullptr) {
    if (popup.page < 0)
      show_error(context.ui, msg::kDetailOnly, "Invalid pagenumber for popup, help text lost");
    context.line(format_popup_help(popup.page));
    write_help_text(context, popup.help);
    context.line(",");
  }
  // Popup inputs are numbered on from the steps: with 12 steps and two popups already written this
  // one gets 12 + 1 + 2 = 15, and the counter moves to 3 for the next.
  int input = context.step_count + 1 + context.popups_written++;
  context.linef<"         MENU=%hd, TTYPE=%hd, INPUT=%hd,">(popup.page, attrib.TYPE, input);
  context.line("         COLOR=(ACTIVE=" + attrib.ACTIVE + ", INACTIVE=" + attrib.INACTIVE + "),");
  // All four bounds are shifted by one: y 4 and height 10 give rows 5 to 15.
  context.linef<"         WAREA=(STROW=%hd,ENDROW=%hd,STCOL=%hd,ENDCOL=%hd),">(
      popup.y + 1, popup.y + popup.height + 1, popup.x + 1, popup.x + popup.width + 1);
  context.linef<"         AREA=(STROW=CURR,ENDROW=CURR+%hd,STCOL=CURR-%hd,ENDCOL=CURR),">(
      box.height, box.width);
  context.linef<"         TBLOCK=(STROW=CURR,ENDROW=CURR+%hd,STCOL=CURR-%hd,ENDCOL=CURR)/">(
      box.height, box.width);
  context.line(kPopupEnd);
}

}  // namespace lp

/*
 * Turns one typed character into an edit at the cursor. The report's counts are cleared first,
 * then printable characters are inserted unless reserved, and Backspace, Tab and Enter go to their
 * own operations; other codes do nothing and answer kOk. Backspace closes a row when no box is
 * current, joins lines at the start of a line, and otherwise deletes a character.
 */
#include "page/text_edit.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Characters of the C locale's print class: letters, digits, punctuation
// and the blank.
bool printable(int character) {
  return character >= 0x20 && character <= 0x7E;
}

TEXTBOX* first_box_below(PageRecord& page, int row) {
  for (TEXTBOX& box : boxes_of(page)) {
    if (box.row > row) return &box;
  }
  return nullptr;
}

// Backspace on the empty grid closes the gap below the cursor row and moves
// the cursor up.
StatusWord close_row(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageView& view = page.view;
  bool text_page = page_kind(ws) == PageKind::Text;
  if (text_page) shift_rows(ws, first_box_below(page, view.absolute_y()), -1, &report);
  // The cursor moves up within the view while it can; at the top row a text page scrolls by one
  // row instead.
  if (view.cursor_y > 0) {
    --view.cursor_y;
  } else if (text_page && view.top_row > 0) {
    --view.top_row;
    report.scrolled = 1;
  }
  return pick_box(ws, false, report);
}

StatusWord backspace(Workspace& ws, ChangeReport& report) {
  PageRecord& page = ws.page();
  PageContext& context = page.context;
  PageView& view = page.view;
  if (!context.current_box) return close_row(ws, report);
  if (view.cursor_x == 0) return join_line(ws, report);
  TEXTBOX& box = *context.current_box;
  if (view.absolute_x() < box.col) return kOk;
  if (!context.cursor_line) locate_cursor_line(ws, box);
  // Generated step lines carry this flag, so they cannot be edited by hand.
  if (!context.cursor_line || (context.cursor_line->flags & kLineProtected))
    return msg::kItemProtected;
  if (context.cursor_column == 0) return join_line(ws, report);
  // The column in the line and the column on the screen step back together, so that delete_char
  // removes the character before the old cursor place.
  --context.cursor_column;
  --view.cursor_x;
  return delete_char(ws, report);
}

}  // namespace

bool reserved_character(const Workspace& ws, char character) {
  if (character == '!' || character == ';' || character == '@') return true;
  return character == '/' && ws.settings.flags.SLASH_DISABLE;
}

StatusWord handle_text_key(Workspace& ws, int character, ChangeReport& report) {
  clear_counts(report);
  const TEXTBOX* box = ws.page().context.current_box;
  // Tab still passes, so the user can leave a countdown box.
  if (character != key::kTab && box && box->kind == object_kind::kTimeCountdown)
    return msg::kItemProtected;
  if (printable(character)) {
    auto c = static_cast<char>(character);
    if (reserved_character(ws, c)) return msg::kReservedCharacter;
    return insert_char(ws, c, report);
  }
  switch (character) {
    case key::kBackspace:
      return backspace(ws, report);
    case key::kTab:
      return next_box(ws, report);
    case key::kEnter:
      return split_line(ws, report);
    default:
      return kOk;
  }
}

}  // namespace lp

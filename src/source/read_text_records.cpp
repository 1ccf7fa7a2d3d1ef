/*
 * Turns TEXT records into boxes on the page, each with the popup, step and text areas its kind and
 * fields call for. read_text_records parses a record, add_box places it, and area_from takes the
 * text from reader.grid, so the grid must be filled before this runs. Titles outside profile pages
 * are fitted first, because the box and its left area both use the adjusted numbers. End of file
 * before the end directive is reported as corrupt.
 */
#include <cstdint>
#include <string>

#include "page/text_grid.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/directive_fields.h"
#include "source/reader_context.h"

// The TEXT records between "!VAD:TEXT_START" and "!VAD:TEXT_END": one box
// each, with its text taken from the rows.
namespace lp::pgsread {

namespace {

// Keeps the low eight bits, so 256 becomes 0.
constexpr std::uint8_t u8(std::int16_t value) {
  return static_cast<std::uint8_t>(value);
}

// Four zero fields mean that the record has no such area, and add_box then leaves the box's
// pointer alone.
bool any_set(const std::array<std::int16_t, 4>& fields) {
  for (auto v : fields) {
    if (v != 0) return true;
  }
  return false;
}

// The rows hold markers ("@"), row ends (";") and whatever control
// characters a file may carry; none of them is text.
std::string_view clean_cells(RowGrid::Cells& cells, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    // Through unsigned char, bytes from 0x80 up are not taken for negative numbers below 0x20, so
    // accented letters stay.
    auto code = static_cast<unsigned char>(cells[i]);
    if (code == '@' || code == ';' || code < 0x20 || code == 0x7F) cells[i] = ' ';
  }
  return {cells.data(), length};
}

// Fields: kind, width, last line, protection.
std::unique_ptr<TEXTAREA> area_from(Reader& reader, const std::array<std::int16_t, 4>& f,
                                    int column, int row) {
  auto area = new_text_area(reader.pool(), u8(f[3]));
  area->kind = u8(f[0]);
  area->width = u8(f[1]);
  area->last_line = u8(f[2]);
  // Such an area is returned without lines; for a step, mark_user_lines adds the empty ones later.
  if (area->width == 0 && area->last_line == 0) return area;
  RowGrid::Cells cells;
  // The last line is an index, so 2 reads three rows. The int counter also lets the loop end when
  // last_line is 255, which an eight-bit one could not pass.
  for (int i = 0; i <= area->last_line; ++i) {
    reader.grid.cells(row + i, column, area->width, cells);
    append_line(*area, new_text_line(reader.pool(), clean_cells(cells, area->width)));
  }
  return area;
}

// A title keeps clear of the source-number corner and of the marker columns.
void fit_title(Reader& reader, TextRecordFields& f) {
  std::int16_t width = f.width;
  if (f.column < 5) {
    show_warning(reader.ui(), msg::kTitleTooLong, "RUV truncates text in SRC_NUM text box");
    // The right edge stays where it was: column 2 with width 30 becomes column 5 with width 27,
    // and the three characters before column 5 are lost.
    f.width = static_cast<std::int16_t>(f.width - (5 - f.column));
    f.column = 5;
  }
  int limit = reader.settings().COLUMN - 10;
  if (f.column + f.width > limit) {
    show_warning(reader.ui(), msg::kTitleTooLong, "RUV truncates it");
    f.width = static_cast<std::int16_t>(limit - f.column);
  }
  if (f.width < 0) f.width = 0;
  // The left area has its own width field, which must follow the box or area_from would read past
  // the title's new end.
  if (f.width != width) f.left[1] = f.width;
}

void add_popup(Reader& reader, TEXTBOX& box, const TextRecordFields& f) {
  POPUP& popup = attach_popup(box, new_popup());
  popup.page = f.popup_page;
  popup.x = f.popup_column;
  popup.y = f.popup_row;
  popup.width = f.popup_width;
  popup.height = f.popup_height;
  // The popup is already attached to its box, so a full table costs only the table entry. The
  // error is shown once per read.
  if (reader.popups.full()) {
    if (!reader.popup_table_overflow_shown) {
      show_error(reader.ui(), msg::kDetailOnly,
                 "More than 50 popups on the page: popup page " + std::to_string(popup.page) +
                     " and later ones are left out of the popup table");
      reader.popup_table_overflow_shown = true;
    }
    return;
  }
  reader.popups.entries[static_cast<std::size_t>(reader.popups.count++)] =
      PopupTableEntry{popup.page, popup.x, popup.y, popup.width, popup.height, popup.page_level};
}

// The fields come by value because fit_title changes them.
void add_box(Reader& reader, TextRecordFields f) {
  auto made = new_text_box(reader.pool());
  TEXTBOX& box = append_box(reader, std::move(made));
  box.kind = u8(f.kind);
  box.step_phase = f.step_phase;
  box.step_time = f.step_time;
  // A box not placed on a profile is locked whatever its flag byte says.
  bool locked = f.step_phase == kNoPhase || (f.box_flags & box_flag::kLocked) != 0;
  box.flags = locked ? box_flag::kLocked : 0;
  if (box.kind == object_kind::kTitle && reader.kind != PageKind::Profile) fit_title(reader, f);
  box.col = f.column;
  box.row = f.row;
  box.width = u8(f.width);
  box.height = u8(f.extra_rows);
  if (box.kind == object_kind::kPopupLink) add_popup(reader, box, f);
  if (box.kind == object_kind::kExercise) attach_new_step(reader, box).number = u8(f.step_number);
  if (any_set(f.left)) box.left = area_from(reader, f.left, box.col, box.row);
  if (any_set(f.right)) {
    // One column separates the areas: a box at column 2 with a left width of 2 has its right text
    // at column 5. The width is narrowed just as in area_from, so both agree.
    box.right = area_from(reader, f.right, box.col + u8(f.left[1]) + 1, box.row);
  }
}

}  // namespace

bool read_text_records(Reader& reader) {
  while (const DirectiveLine* line = reader.next_named_directive_line(kLongLine)) {
    if (line->names.has(Directive::TextEnd)) return true;
    if (!line->names.has(Directive::Text)) continue;
    TextRecordFields f = parse_text_record(line->line.text);
    // Only a record with neither width nor extra rows is dropped; one with width 0 and extra rows
    // still makes a box.
    if (f.width == 0 && f.extra_rows == 0) continue;
    add_box(reader, f);
  }
  return corrupt(reader, reader.path);
}

}  // namespace lp::pgsread

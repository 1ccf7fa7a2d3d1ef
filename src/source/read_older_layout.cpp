/*
 * Rebuilds a page from plain text rows: the header comes first, then two title rows, then line
 * after line until the file ends or a step fails. An OlderReader carries the current page row
 * through the body, and text, ATIS and step boxes are placed at that row before it is advanced
 * past them, so swapping those two calls would shift the boxes. They share gather_rows, which
 * collects trimmed rows up to an end line; a step then passes on to read_step_records for its
 * directives. End of file is a failure in the header and inside a step, but elsewhere it just ends
 * the reading.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "page/text_grid.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/reader_context.h"
#include "source/source_fields.h"

// Files of the older layout hold no TEXT records: their boxes are rebuilt
// from the text rows, and their steps from "!VAD:STEP" lines among them.
namespace lp::pgsread {

namespace {

constexpr int kTitleColumn = 5;

// A row's text: up to the row's ";", without the blanks and markers that
// end it; an empty row stands as four blanks.
std::string row_text(std::string_view line) {
  // Without a ";" rfind gives npos and the whole line is kept. Otherwise the last ";" ends the
  // text, so an earlier one survives: "SET A; B @ ;" gives "SET A; B".
  std::string_view text = line.substr(0, line.rfind(';'));
  std::size_t last = text.find_last_not_of(" @");
  std::string out(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
  return out.empty() ? std::string(4, ' ') : out;
}

std::string without_leading_blanks(std::string text) {
  // On an all-blank text the search gives npos, which min turns into the text's size, so
  // everything is erased and four blanks take its place.
  text.erase(0, std::min(text.size(), text.find_first_not_of(' ')));
  return text.empty() ? std::string(4, ' ') : text;
}

// The row is zero-based and tells where the next box goes; it stands at 2 once both title rows
// have been read.
struct OlderReader {
  Reader& reader;
  int row = 0;
  bool row_limit_shown = false;

  void advance(int rows) {
    row += rows;
    // Reaching the limit is reported once per file and does not stop the read: later boxes are
    // still placed, at rows beyond it.
    if (!row_limit_shown && row >= reader.settings().ROW) {
      show_error(reader.ui(), msg::kMaxRowsExceeded,
                 "Current processing row = " + std::to_string(row) + "\n");
      row_limit_shown = true;
    }
  }
};

TEXTBOX& add_area_box(Reader& reader, ObjectKind kind, int column, int row,
                      std::unique_ptr<TEXTAREA> area, std::uint8_t area_kind) {
  auto box = new_text_box();
  area->kind = area_kind;
  box->kind = kind;
  box->col = static_cast<std::int16_t>(column);
  box->row = static_cast<std::int16_t>(row);
  box->width = area->width;
  // The height is the index of the area's last row, not a count of rows, which is why
  // read_step_box advances by the height plus one. Both sizes are taken before the move below
  // gives the area away.
  box->height = area->last_line;
  box->left = std::move(area);
  return append_box(reader, std::move(box));
}

bool read_older_header(Reader& reader) {
  while (auto line = reader.next_line(kLongLine)) {
    // Both tests run on the same line, so a level that shares the "/NOMARKER/" line is still
    // taken. The line after that one is the first title row.
    if (contains(line->text, "/PAGELEVEL")) {
      reader.info.page_level = static_cast<std::int16_t>(number_at(line->text, "/PAGELEVEL", 11));
    }
    if (contains(line->text, "/NOMARKER/")) return true;
  }
  return corrupt(reader, "/NOMARKER/ not found, file " + reader.path);
}

// A row that starts with "P" gives its first four characters. Otherwise the file name is used:
// five characters are passed over from "page" on and up to three taken, so "page_012.txt" gives
// "P012". A name without "page" leaves just "P".
std::string source_number_text(const Reader& reader, std::string_view row) {
  if (!row.empty() && row.front() == 'P') return std::string(row.substr(0, 4));
  std::string name = std::filesystem::path(reader.path).filename().string();
  std::size_t at = name.find("page");
  return "P" + (at == std::string::npos ? std::string()
                                        : std::string(from_offset(name, at + 5).substr(0, 3)));
}

// A title row's text from column 5, no wider than the page allows.
std::string title_text(Reader& reader, std::string_view row) {
  std::string text = row_text(from_offset(row, kTitleColumn));
  // With COLUMN at 80 the limit is 65 characters. The max matters for narrow settings: a negative
  // limit would become a huge size in the cast before resize.
  int limit = std::max(0, reader.settings().COLUMN - 10 - kTitleColumn);
  if (static_cast<int>(text.size()) > limit) {
    show_warning(reader.ui(), msg::kTitleTooLong, "RUV truncates it");
    text.resize(static_cast<std::size_t>(limit));
  }
  return text;
}

// The first row feeds two boxes, the source number at column 0 and the title at column 5. A file
// that ends here gets fewer boxes and no error, and the row moves only for lines that were read.
void read_title_rows(OlderReader& older) {
  Reader& reader = older.reader;
  auto first = reader.next_line(kLongLine);
  if (!first) return;
  add_area_box(reader, object_kind::kSourceNumber, 0, 0,
               make_text_area({source_number_text(reader, first->text)}), area_kind::kFixed);
  add_area_box(reader, object_kind::kTitle, kTitleColumn, 0,
               make_text_area({title_text(reader, first->text)}), area_kind::kFixed);
  older.advance(1);
  auto second = reader.next_line(kLongLine);
  if (!second) return;
  add_area_box(reader, object_kind::kPlanTitle, kTitleColumn, 1,
               make_text_area({title_text(reader, second->text)}), area_kind::kFixed);
  older.advance(1);
}

// Lines up to one for which `ends` holds; that line is left to be read
// next, or consumed when `consume_end` is set.
template <class Ends>
std::vector<std::string> gather_rows(Reader& reader, Ends ends, bool consume_end, bool& found) {
  std::vector<std::string> rows;
  found = false;
  for (;;) {
    // The position is noted before each read, since seek needs it to put the end line back.
    std::size_t start = reader.position();
    auto line = reader.next_line(kLongLine);
    // End of file returns the rows gathered so far with `found` still false; read_step_box treats
    // that as corrupt, while the text and ATIS boxes accept it.
    if (!line) return rows;
    if (ends(line->text)) {
      if (!consume_end) reader.seek(start);
      found = true;
      return rows;
    }
    rows.push_back(row_text(line->text));
  }
}

// The caller has already consumed the first line, so it goes ahead of the gathered ones. The end
// line stays unread because read_older_line must act on it: a ";" line counts as a row of its own,
// and a "!VAD" line may open a step.
void read_text_box(OlderReader& older, std::string_view first) {
  Reader& reader = older.reader;
  bool found = false;
  std::vector<std::string> rows{row_text(first)};
  auto more = gather_rows(
      reader,
      [](std::string_view t) { return (!t.empty() && t.front() == ';') || contains(t, "!VAD"); },
      false, found);
  rows.insert(rows.end(), more.begin(), more.end());
  add_area_box(reader, object_kind::kText, 0, older.row, make_text_area(rows), area_kind::kTyped);
  older.advance(static_cast<int>(rows.size()));
}

// Rows before the "BOOLEAN" line become the box, and none is made if there are none. Everything
// from that line to "!VAD:ATISEND" is passed over without moving the row.
void read_atis_box(OlderReader& older) {
  Reader& reader = older.reader;
  bool found = false;
  auto rows = gather_rows(
      reader, [](std::string_view t) { return contains(t, "BOOLEAN"); }, true, found);
  if (!rows.empty()) {
    add_area_box(reader, object_kind::kAtcClear, kTitleColumn, older.row, make_text_area(rows),
                 area_kind::kAtis);
    older.advance(static_cast<int>(rows.size()));
  }
  while (auto line = reader.next_line(kLongLine)) {
    if (contains(line->text, "!VAD:ATISEND")) return;
  }
}

std::unique_ptr<TEXTAREA> touch_block(const Reader& reader, int number) {
  bool touch = sim_touch(reader.ws);
  int width = touch ? reader.settings().TOUCH_BLOCK.WIDTH : 2;
  // At least one row is needed because the number is written to lines[0] below.
  int rows = touch ? std::max(1, static_cast<int>(reader.settings().TOUCH_BLOCK.HEIGHT)) : 1;
  char digits[8];
  std::snprintf(digits, sizeof digits, "%2d", number);
  std::vector<std::string> lines(static_cast<std::size_t>(rows));
  lines[0] = digits;
  auto area = make_text_area(lines);
  // Replaces the width make_text_area gave the area, as a touch block may be wider than its
  // number.
  area->width = static_cast<std::uint8_t>(width);
  return area;
}

bool read_step_box(OlderReader& older, std::string_view line) {
  Reader& reader = older.reader;
  int number = field_short(after(line, "!VAD:STEP").value_or(""));
  bool found = false;
  auto text = gather_rows(
      reader, [](std::string_view t) { return contains(t, "/INPUT="); }, true, found);
  if (!found) return corrupt(reader, "Step terminated char not found");
  for (auto& row : text) row = without_leading_blanks(row);
  auto box = new_text_box();
  box->kind = object_kind::kExercise;
  box->col =
      static_cast<std::int16_t>(sim_touch(reader.ws) ? reader.settings().TOUCH_BLOCK.STCOL - 1 : 2);
  box->row = static_cast<std::int16_t>(older.row);
  box->left = touch_block(reader, number);
  box->right = make_text_area(text);
  for (TEXTAREA* area : {box->left.get(), box->right.get()}) {
    area->kind = area_kind::kStep;
    area->protection = 1;
  }
  box->width = static_cast<std::uint8_t>(box->left->width + box->right->width + 2);
  // The number block and the text stand side by side, so the taller one sets the height. A block
  // whose last row is 2 beside a single line of text gives 2, and the row then moves on by 3.
  box->height = std::max(box->left->last_line, box->right->last_line);
  TEXTBOX& placed = append_box(reader, std::move(box));
  EXERCISE& step = attach_new_step(reader, placed);
  step.number = static_cast<std::uint8_t>(number);
  step.kind = contains(line, "TOGGLE") ? step_kind::kToggle : step_kind::kSet;
  older.advance(placed.height + 1);
  // The count of 999 makes mark_user_lines treat the step's text as typed: it protects only lines
  // from index 999 on.
  return read_step_records(reader, step, 999);
}

// A line with "@" or some other "!VAD:" directive is skipped and takes up no row. Only a failed
// step answers false, which ends the whole read.
bool read_older_line(OlderReader& older, std::string_view line) {
  if (!line.empty() && line.front() == ';') {
    older.advance(1);
  } else if (contains(line, "!VAD:STEP")) {
    return read_step_box(older, line);
  } else if (contains(line, "!VAD:ATIS")) {
    read_atis_box(older);
  } else if (!contains(line, "@") && !contains(line, "!VAD:")) {
    read_text_box(older, line);
  }
  return true;
}

}  // namespace

bool read_older_layout(Reader& reader) {
  if (!read_older_header(reader)) return false;
  OlderReader older{reader};
  read_title_rows(older);
  while (auto line = reader.next_line(kLongLine)) {
    if (!read_older_line(older, line->text)) return false;
  }
  return true;
}

}  // namespace lp::pgsread

/*
 * Builds the text of the "!VAD:" records from plain field values, and flattens a TEXTBOX into a
 * TextRecord for the longest of them. The append functions write into a TextBuffer the caller
 * supplies; where a record has both forms, the format function fills a fresh buffer through the
 * append function and copies it into a string, so the two cannot differ. Separators, field order
 * and fixed constants are the file format that the parsers of directive_fields.h take apart, so a
 * change here needs the matching change there.
 */
#include "source/directive_records.h"

#include <string>

#include "page/step_records.h"
#include "page/text_records.h"
#include "source/source_format.h"

namespace lp {
namespace {

// A box without this area still yields four zeros, because the record has no way to leave fields
// out and later ones are found by position.
AreaFields area_fields(const TEXTAREA* area) {
  if (area == nullptr) return {};
  return {area->kind, area->width, area->last_line, area->protection};
}

}  // namespace

TextRecord text_record_of(const TEXTBOX& box, int step_number) {
  TextRecord record;
  record.kind = box.kind;
  record.column = box.col;
  record.row = box.row;
  record.width = box.width;
  // The height counts the rows after the first, so a one-row box writes 0.
  record.extra_rows = box.height;
  record.left = area_fields(box.left.get());
  record.right = area_fields(box.right.get());
  // Any other kind of box writes -1, whatever number the caller passes.
  record.step_number = box.kind == object_kind::kExercise ? step_number : -1;
  // Both the kind and the popup itself are required; otherwise the five popup fields keep their 0.
  if (box.kind == object_kind::kPopupLink && box.popup) {
    record.popup_page = box.popup->page;
    record.popup_column = box.popup->x;
    record.popup_row = box.popup->y;
    record.popup_width = box.popup->width;
    record.popup_height = box.popup->height;
  }
  record.step_phase = box.step_phase;
  record.step_time = box.step_time;
  record.flags = box.flags;
  return record;
}

std::string format_text_record(const TextRecord& r) {
  TextBuffer out;
  append_text_record(out, r);
  return std::string(out.view());
}

void append_text_record(TextBuffer& out, const TextRecord& r) {
  // Fourteen fields padded to three characters come first (five for the box, four for each area,
  // the step number), then the five popup fields without padding, then phase, time and flags, each
  // after a "$". The arguments must stay in exactly this order.
  sfmt_to<
      "!VAD:TEXT %3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,%3hd,"
      "%hd,%hd,%hd,%hd,%hd$%3hd$%3hd$%3hd">(
      out, r.kind, r.column, r.row, r.width, r.extra_rows, r.left.kind, r.left.width,
      r.left.last_line, r.left.protection, r.right.kind, r.right.width, r.right.last_line,
      r.right.protection, r.step_number, r.popup_page, r.popup_column, r.popup_row, r.popup_width,
      r.popup_height, r.step_phase, r.step_time, r.flags);
}

std::string_view step_kind_word(int kind, bool button_toggle) {
  switch (kind) {
    case step_kind::kToggle:
      return "TOGGLE";
    case step_kind::kSet:
      return "SET";
    case step_kind::kIc:
      return "IC";
    case step_kind::kButton:
      // The toggle flag matters for this kind only; the others ignore it.
      return button_toggle ? "T_BUTT" : "BUTTON";
    default:
      // An unknown kind leaves the word empty but keeps its commas, as in "!VAD:STEP 3, , 5, ...",
      // so the later fields stay in place.
      return "";
  }
}

std::string format_step_record(int number, std::string_view kind_word, int row, int column,
                               int extra_rows, int width, int user_lines) {
  // Number 3, "SET", row 5, column 10, no extra rows, width 20 and 999 user lines give "!VAD:STEP
  // 3, SET, 5, 10, 0, 20 $$999".
  return sfmt<"!VAD:STEP %hd, %s, %hd, %hd, %hd, %hd $$%hd">(number, kind_word, row, column,
                                                             extra_rows, width, user_lines);
}

std::string format_auto_seq_record(int number) {
  return sfmt<"!VAD:AUTO_SEQ  %hd">(number);
}

std::string format_crit_record(const CritRecord& r) {
  TextBuffer out;
  append_crit_record(out, r);
  return std::string(out.view());
}

void append_crit_record(TextBuffer& out, const CritRecord& r) {
  std::string_view value = r.value;
  // The length written after the value is measured here, which lets the reader cut out exactly the
  // value's characters. Label A, relation =, type 0, value 12 and node N give "!VAD:CRIT
  // A,=,0,12,2,'N',0,0".
  sfmt_to<"!VAD:CRIT %s,%c,%hd,%s,%hd,'%s',%hd,%hd">(out, r.label, r.relation, r.data_type, value,
                                                     static_cast<int>(value.size()), r.node_name,
                                                     r.connective, r.relative);
}

char show_mark(int show_on_page) {
  // Exactly 1 gives the star; any other number, 2 or -1 included, gives a blank.
  return show_on_page == 1 ? '*' : ' ';
}

std::string format_node_v(std::string_view name, int data_type, std::string_view value,
                          int value_length, int delay, int show_on_page) {
  TextBuffer out;
  append_node_v(out, name, data_type, value, value_length, delay, show_on_page);
  return std::string(out.view());
}

void append_node_v(TextBuffer& out, std::string_view name, int data_type, std::string_view value,
                   int value_length, int delay, int show_on_page) {
  // The length is the caller's number and is not measured from the value, unlike in the CRIT,
  // NODE_C and NODE_L records. The mark has to stay last, since the reader looks for it in the
  // last non-blank character.
  sfmt_to<"!VAD:NODE_V '%s', %hd, %s, %hd, %hd %c">(out, name, data_type, value, value_length,
                                                    delay, show_mark(show_on_page));
}

std::string format_node_p(std::string_view name, std::string_view value, int delay,
                          int show_on_page) {
  // At most four characters of the value are kept; a shorter or empty one passes whole, as substr
  // clips the count. The type and length fields are fixed at 0.
  return sfmt<"!VAD:NODE_P '%s', %hd, %s, %hd, %hd %c">(name, 0, value.substr(0, 4), 0, delay,
                                                        show_mark(show_on_page));
}

std::string format_node_c(std::string_view name, std::string_view value, int show_on_page) {
  // The type is fixed at 1 and there is no delay field, so this record must be parsed with
  // with_delay false.
  return sfmt<"!VAD:NODE_C '%s', %hd, %s, %hd %c">(name, 1, value, static_cast<int>(value.size()),
                                                   show_mark(show_on_page));
}

std::string format_node_l(std::string_view label, std::string_view value, int data_type, int delay,
                          int show_on_page) {
  TextBuffer out;
  append_node_l(out, label, value, data_type, delay, show_on_page);
  return std::string(out.view());
}

void append_node_l(TextBuffer& out, std::string_view label, std::string_view value, int data_type,
                   int delay, int show_on_page) {
  // Label and value are padded on the left to 16 characters, while the length counts the value
  // alone: "ON" stands after 14 blanks of padding but is written with length 2.
  sfmt_to<"!VAD:NODE_L %16s, %16s,%2hd,%2hd,%hd %c">(
      out, label, value, data_type, static_cast<int>(value.size()), delay, show_mark(show_on_page));
}

std::string format_node_n(int next_set) {
  return sfmt<"!VAD:NODE_N %hd ">(next_set);
}

std::string format_node_m(std::string_view label, std::string_view name, int magnitude, int time,
                          int amplitude, int period) {
  // The number after the name is fixed at 4, and the four values follow it.
  return sfmt<"!VAD:NODE_M %s,'%s', %hd, %hd, %hd, %hd, %hd">(label, name, 4, magnitude, time,
                                                              amplitude, period);
}

std::string format_popup_help(int page) {
  return sfmt<"!VAD:POPUP_HLP  %d">(page);
}

std::string format_lesinfo(std::string_view x_title, std::string_view y_title) {
  return sfmt<"!VAD:LESINFO '%s', '%s' ">(x_title, y_title);
}

std::string format_lesy(std::int32_t y1, std::int32_t y2, std::int32_t y3, std::int32_t y4) {
  // int32_t need not be the same type as long, so each value is cast to fit %ld.
  return sfmt<"!VAD:LESY %ld, %ld, %ld, %ld ">(static_cast<long>(y1), static_cast<long>(y2),
                                               static_cast<long>(y3), static_cast<long>(y4));
}

std::string format_lesx(int start, int end, int increment, int scale) {
  return sfmt<"!VAD:LESX %hd, %hd, %hd, %hd ">(start, end, increment, scale);
}

std::string format_lesm(int increment, int scale, int flags, int kind) {
  return sfmt<"!VAD:LESM %hd, %hd, %hd, %hd ">(increment, scale, flags, kind);
}

std::string format_lesp(int height, int time_pixels, int altitude_pixels, int band_top) {
  return sfmt<"!VAD:LESP %hd, %hd, %hd, %hd ">(height, time_pixels, altitude_pixels, band_top);
}

std::string format_linetype(int width, std::string_view color) {
  return sfmt<"!VAD:LINETYPE %hd, %s">(width, color);
}

std::string format_arrtype(int width, std::string_view color) {
  // The first number is fixed at 0 and the width comes second, whereas LINETYPE starts with the
  // width.
  return sfmt<"!VAD:ARRTYPE %hd, %hd, %s">(0, width, color);
}

std::string format_lines(std::int32_t t1, std::int32_t a1, std::int32_t t2, std::int32_t a2,
                         int label) {
  // The label goes after the "$", which is where the reader looks for it.
  return sfmt<"!VAD:LINES %ld, %ld, %ld, %ld$ %d">(static_cast<long>(t1), static_cast<long>(a1),
                                                   static_cast<long>(t2), static_cast<long>(a2),
                                                   label);
}

std::string format_arrow(std::int32_t t1, std::int32_t a1, std::int32_t t2, std::int32_t a2) {
  // No "$" and no label are written, so the reader keeps its default label of -100.
  return sfmt<"!VAD:ARROW %ld, %ld, %ld, %ld">(static_cast<long>(t1), static_cast<long>(a1),
                                               static_cast<long>(t2), static_cast<long>(a2));
}

std::string format_prof_text(int value) {
  return sfmt<"!VAD:PROF_TEXT %hd">(value);
}

}  // namespace lp

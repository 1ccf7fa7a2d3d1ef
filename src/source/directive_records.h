/*
 * Declares the fixed directive lines and the functions that format the variable ones, shared by
 * the writer and by tests that need the expected text. A TextRecord is normally filled by
 * text_record_of and then formatted, while a CritRecord is filled by the caller; the other records
 * take their fields as arguments. The functions return or append the text only, and sending it to
 * the file is left to the caller.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "source/text_buffer.h"

namespace lp {

// A declaration is enough here because text_record_of takes the box by reference; only code that
// looks inside a box needs its full definition.
struct TEXTBOX;

// The "!VAD:" directive records of a source file, each formatted from its
// fields. The writer sends each through SourceFile::line; the reader's tests
// build expected lines with the same functions.

inline constexpr std::string_view kTextStart = "!VAD:TEXT_START";
inline constexpr std::string_view kTextEnd = "!VAD:TEXT_END";
inline constexpr std::string_view kNextSet = "!VAD:NEXTSET";
inline constexpr std::string_view kComputation = "!VAD:COMPUTATION";
inline constexpr std::string_view kNodeEnd = "!VAD:NODEND";
inline constexpr std::string_view kHelpText = "!VAD:HLP_TEXT";
inline constexpr std::string_view kStepEnd = "!VAD:STEPEND";
inline constexpr std::string_view kNodeE = "!VAD:NODE_E";
inline constexpr std::string_view kAtis = "!VAD:ATIS";
inline constexpr std::string_view kAtisEnd = "!VAD:ATISEND";
inline constexpr std::string_view kTitle = "!VAD:TITLE";
// This is also the beginning of kTextStart and kTextEnd, so a prefix test against it matches those
// lines too.
inline constexpr std::string_view kTextBlock = "!VAD:TEXT";
// Likewise a prefix of kPopupEnd and of the POPUP_HLP record.
inline constexpr std::string_view kPopup = "!VAD:POPUP";
inline constexpr std::string_view kPopupEnd = "!VAD:POPUPEND";
inline constexpr std::string_view kLesInfoEnd = "!VAD:LESINEND";
// The blank before the closing quote belongs to the line here and in the constants below, so an
// exact comparison must include it.
inline constexpr std::string_view kLineTypeEnd = "!VAD:LINETYEND ";
inline constexpr std::string_view kLineEnd = "!VAD:LINEND ";
inline constexpr std::string_view kArrowTypeEnd = "!VAD:ARRTYEND ";
inline constexpr std::string_view kArrowEnd = "!VAD:ARROWEND ";
inline constexpr std::string_view kMovement = "!VAD:MOV ";
inline constexpr std::string_view kMovementEnd = "!VAD:MOVEND ";

// One text area's four fields of a TEXT record (all 0 without the area).
struct AreaFields {
  int kind = 0;
  int width = 0;
  int last_line = 0;
  int protection = 0;
};

// The fields of a TEXT record in order.
struct TextRecord {
  int kind = 0;
  int column = 0;
  int row = 0;
  int width = 0;
  // Rows below the first: a box on rows 3 to 5 has 2.
  int extra_rows = 0;
  AreaFields left;
  AreaFields right;
  // Stays -1 unless the box is an exercise.
  int step_number = -1;
  int popup_page = 0;
  int popup_column = 0;
  int popup_row = 0;
  int popup_width = 0;
  int popup_height = 0;
  // The same default as in TextRecordFields; text_record_of replaces it with the box's own phase.
  int step_phase = -100;
  int step_time = 0;
  int flags = 0;
};

// The record of a box; `step_number` is written for step boxes only.
TextRecord text_record_of(const TEXTBOX& box, int step_number);
std::string format_text_record(const TextRecord& record);
// For callers that already hold a buffer; it avoids the string that format_text_record makes.
void append_text_record(TextBuffer& out, const TextRecord& record);

// "TOGGLE", "SET", "IC", "BUTTON", "T_BUTT" or empty.
std::string_view step_kind_word(int kind, bool button_toggle);
// kind_word is meant to come from step_kind_word. user_lines ends the record after "$$"; 999 is
// what the reader's fields start with.
std::string format_step_record(int number, std::string_view kind_word, int row, int column,
                               int extra_rows, int width, int user_lines);
std::string format_auto_seq_record(int number);

// Holds views and owns no text, so the label, value and node name must live until the record has
// been formatted.
struct CritRecord {
  std::string_view label;
  char relation = '=';
  // Written between relation and value; CritRecordFields has no counterpart for it.
  int data_type = 0;
  // Its length is no separate field, because the formatter measures it.
  std::string_view value;
  std::string_view node_name;
  int connective = 0;
  int relative = 0;
};
std::string format_crit_record(const CritRecord& record);
void append_crit_record(TextBuffer& out, const CritRecord& record);

// The character that ends a node record: "*" for show-on-page, else a blank. shows_on_page reads
// it back.
char show_mark(int show_on_page);
// value_length is written as given, so the caller must keep it in step with the value.
std::string format_node_v(std::string_view name, int data_type, std::string_view value,
                          int value_length, int delay, int show_on_page);
void append_node_v(TextBuffer& out, std::string_view name, int data_type, std::string_view value,
                   int value_length, int delay, int show_on_page);
std::string format_node_p(std::string_view name, std::string_view value, int delay,
                          int show_on_page);
std::string format_node_c(std::string_view name, std::string_view value, int show_on_page);
// Label and value stand without quotes, unlike the quoted node name of NODE_V, NODE_P and NODE_C.
std::string format_node_l(std::string_view label, std::string_view value, int data_type, int delay,
                          int show_on_page);
void append_node_l(TextBuffer& out, std::string_view label, std::string_view value, int data_type,
                   int delay, int show_on_page);
std::string format_node_n(int next_set);
std::string format_node_m(std::string_view label, std::string_view name, int magnitude, int time,
                          int amplitude, int period);
std::string format_popup_help(int page);

std::string format_lesinfo(std::string_view x_title, std::string_view y_title);
std::string format_lesy(std::int32_t y1, std::int32_t y2, std::int32_t y3, std::int32_t y4);
std::string format_lesx(int start, int end, int increment, int scale);
std::string format_lesm(int increment, int scale, int flags, int kind);
std::string format_lesp(int height, int time_pixels, int altitude_pixels, int band_top);
std::string format_linetype(int width, std::string_view color);
std::string format_arrtype(int width, std::string_view color);
// The values are start time, start altitude, end time and end altitude, in the order
// LineRecordFields lists them.
std::string format_lines(std::int32_t t1, std::int32_t a1, std::int32_t t2, std::int32_t a2,
                         int label);
std::string format_arrow(std::int32_t t1, std::int32_t a1, std::int32_t t2, std::int32_t a2);
std::string format_prof_text(int value);

}  // namespace lp

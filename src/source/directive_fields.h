#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The fields of the "!VAD:" directive records, taken apart as the reader
// needs them. Each parser works on one line; a field that is missing reads as
// 0 (or the default the record gives it), so any bytes give some fields.
namespace lp {

struct TextRecordFields {
  std::int16_t kind = 0;
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t width = 0;
  std::int16_t extra_rows = 0;
  // Per area: kind, width, last line, protection.
  std::array<std::int16_t, 4> left{};
  std::array<std::int16_t, 4> right{};
  std::int16_t step_number = -1;
  std::int16_t popup_page = 0;
  std::int16_t popup_column = 0;
  std::int16_t popup_row = 0;
  std::int16_t popup_width = 0;
  std::int16_t popup_height = 0;
  std::int16_t step_phase = -100;
  std::int16_t step_time = 0;
  std::int16_t box_flags = 0;
};
TextRecordFields parse_text_record(std::string_view line);

struct StepRecordFields {
  std::int16_t number = 0;
  std::int16_t row = 0;  // of the step box, as written
  std::int16_t column = 0;
  std::uint8_t kind = 1;
  bool button_toggle = false;
  std::int16_t user_lines = 999;
};
StepRecordFields parse_step_record(std::string_view line);

struct CritRecordFields {
  std::string_view label;
  char relation = 0;
  std::string_view value_field;  // from the start of the value to the line end
  bool has_length = false;
  std::string_view value_text;  // exactly the length's characters; empty without length
  std::optional<std::string_view> node_name;  // at most 40 characters
  std::int16_t connective = 0;
  std::int16_t relative = 0;
};
CritRecordFields parse_crit_record(std::string_view line);

// NODE_V, NODE_P (with delay) and NODE_C (without).
struct NodeRecordFields {
  std::optional<std::string_view> node_name;
  std::string_view value_field;  // from the start of the value to the line end
  std::string_view value_text;   // the length's characters
  std::int16_t delay = -1;
};
NodeRecordFields parse_node_record(std::string_view line, bool with_delay);

struct NodeLRecordFields {
  std::string_view label;  // at most 20 characters
  std::string_view value;
  std::int16_t data_type = 1;
  std::int16_t delay = -1;
  bool current = false;  // more than three commas
};
NodeLRecordFields parse_node_l_record(std::string_view line);

struct NodeMRecordFields {
  std::string_view label;  // at most 20 characters
  std::optional<std::string_view> node_name;
  std::array<std::int16_t, 4> values{};  // magnitude, time, amplitude, period
};
NodeMRecordFields parse_node_m_record(std::string_view line);

// Older layout: "!VAD:NODE_V %6hd,%2hd,%16s,%2hd,%2hd" (node number, older
// type code, value, length, unused): its type code. The node number names
// no node of today's catalogue.
std::int16_t older_node_type_code(std::string_view line);

// The show-on-page mark: the record's last non-blank character is "*".
bool shows_on_page(std::string_view line);

// The numbers after a directive name and after each following comma.
std::array<std::int32_t, 4> four_numbers(std::string_view fields);

struct LineRecordFields {
  std::array<std::int32_t, 4> values{};  // start seconds, altitude, end seconds, altitude
  std::int32_t label = -100;
};
// "!VAD:LINES" and "!VAD:ARROW": the values 10 characters in, the label after "$".
LineRecordFields parse_line_record(std::string_view line);

}  // namespace lp

#include "source/directive_fields.h"

#include <algorithm>

#include "source/source_fields.h"

namespace lp {

namespace {

constexpr std::size_t kNodeNameLimit = 40;
constexpr std::size_t kLabelLimit = 20;
constexpr auto npos = std::string_view::npos;

// Walks a record from field to field.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view text) : text_(text) {}

  // The field after the next `separator`; none once there is none.
  // Fields are a few characters long: a plain loop beats a library search.
  // The search runs on copies: a member would be stored at every step,
  // since any character read might alias it.
  std::optional<std::string_view> find_next(char separator) {
    if (pos_ == npos) return std::nullopt;
    const std::string_view text = text_;
    std::size_t pos = pos_;
    while (pos < text.size() && text[pos] != separator) ++pos;
    if (pos == text.size()) {
      pos_ = npos;
      return std::nullopt;
    }
    pos_ = pos + 1;
    return text.substr(pos_);
  }
  std::string_view next(char separator) {
    return find_next(separator).value_or(std::string_view{});
  }
  // The number after the next `separator`, 0 without one. Reading goes on
  // from where the number ends: a separator is never a character of a
  // number, so no character is looked at twice.
  std::int32_t next_number(char separator) {
    auto field = find_next(separator);
    if (!field) return 0;
    std::size_t used = 0;
    std::int32_t value = field_number(*field, used);
    pos_ += used;
    return value;
  }
  std::int16_t next_short(char separator) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(next_number(separator) & 0xFFFF));
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

std::string_view cut(std::string_view text, std::size_t limit) {
  return text.substr(0, limit);
}

// The fields after a directive name; the whole line when it is missing.
// Given as a literal, the directive's length is known where it is
// compared, so the common case (the line begins with it) needs no call.
template <std::size_t N>
std::string_view body_after(std::string_view line, const char (&directive)[N]) {
  return after(line, std::string_view(directive, N - 1)).value_or(line);
}

std::optional<std::string_view> limited(std::optional<std::string_view> name) {
  if (name) name = cut(*name, kNodeNameLimit);
  return name;
}

// The places of the last `N` commas, the last one first; npos where the
// text holds fewer. One pass from the end serves every count a record needs.
template <std::size_t N>
std::array<std::size_t, N> commas_from_end(std::string_view text) {
  std::array<std::size_t, N> at;
  at.fill(npos);
  std::size_t found = 0;
  for (std::size_t i = text.size(); i > 0 && found < N; --i) {
    if (text[i - 1] == ',') at[found++] = i - 1;
  }
  return at;
}

// `length` characters from `start`, within the text.
std::string_view span_at(std::string_view text, std::size_t start, std::int32_t length) {
  if (start > text.size() || length <= 0) return {};
  return text.substr(start, static_cast<std::size_t>(length));
}

}  // namespace

TextRecordFields parse_text_record(std::string_view line) {
  TextRecordFields f;
  std::string_view body = body_after(line, "!VAD:TEXT");
  FieldCursor c(body);
  f.kind = field_short(body);
  f.column = c.next_short(',');
  f.row = c.next_short(',');
  f.width = c.next_short(',');
  f.extra_rows = c.next_short(',');
  for (auto& v : f.left) v = c.next_short(',');
  for (auto& v : f.right) v = c.next_short(',');
  f.step_number = c.next_short(',');
  if (f.kind == 27) {
    f.popup_page = c.next_short(',');
    f.popup_column = c.next_short(',');
    f.popup_row = c.next_short(',');
    f.popup_width = c.next_short(',');
    f.popup_height = c.next_short(',');
  }
  if (auto phase = c.find_next('$')) f.step_phase = field_short(*phase);
  f.step_time = c.next_short('$');
  if (auto flags = c.find_next('$')) f.box_flags = field_short(*flags);
  return f;
}

StepRecordFields parse_step_record(std::string_view line) {
  StepRecordFields f;
  std::string_view body = body_after(line, "!VAD:STEP");
  f.number = field_short(body);
  FieldCursor c(body);
  c.next(',');  // the kind word
  f.row = c.next_short(',');
  f.column = c.next_short(',');
  if (auto count = after(line, "$$")) f.user_lines = field_short(*count);
  if (contains(line, "TOGGLE")) {
    f.kind = 0;
  } else if (contains(line, "BUTTON")) {
    f.kind = 28;
  } else if (contains(line, "T_BUTT")) {
    f.kind = 28;
    f.button_toggle = true;
  } else if (contains(line, "IC")) {
    f.kind = 2;
  }
  return f;
}

CritRecordFields parse_crit_record(std::string_view line) {
  CritRecordFields f;
  std::string_view body = skip_blanks(body_after(line, "!VAD:CRIT"));
  std::size_t label_end = comma_outside_parens(body);
  f.label = body.substr(0, label_end);
  if (label_end == npos) return f;
  if (label_end + 1 < body.size()) f.relation = body[label_end + 1];
  std::size_t type_comma = find_near(body, ',', label_end + 2);
  if (type_comma == npos) return f;
  std::size_t value_comma = find_near(body, ',', type_comma + 1);
  if (value_comma == npos) return f;
  std::size_t value_start = value_comma + 1;
  f.value_field = body.substr(value_start);
  // The quoted node name is the last quoted text; the length stands right
  // before it, so a value holding commas is still read whole.
  std::size_t close = body.rfind('\'');
  std::size_t open = close == npos || close == 0 ? npos : body.rfind('\'', close - 1);
  if (open != npos && open >= value_start) {
    f.node_name = cut(body.substr(open + 1, close - open - 1), kNodeNameLimit);
  }
  if (occurs_more_than(f.value_field, ',', 1)) {
    std::size_t length_comma = find_near(body, ',', value_start);
    if (open != npos && open > value_start + 1 && body[open - 1] == ',') {
      std::size_t before = body.rfind(',', open - 2);
      if (before != npos && before >= value_start) length_comma = before;
    }
    f.has_length = true;
    f.value_text = span_at(body, value_start, field_number(body.substr(length_comma + 1)));
    if (value_start + f.value_text.size() > length_comma) {
      f.value_text = body.substr(value_start, length_comma - value_start);
    }
  }
  if (close != npos && open != npos) {
    FieldCursor tail(body.substr(close));
    f.connective = tail.next_short(',');
    f.relative = tail.next_short(',');
  }
  return f;
}

NodeRecordFields parse_node_record(std::string_view line, bool with_delay) {
  NodeRecordFields f;
  constexpr std::string_view kNode = "!VAD:NODE_";
  // The directive holds neither quote nor comma: the search starts after it.
  std::size_t at = line.starts_with(kNode) ? 0 : line.find(kNode);
  std::size_t pos = at == npos ? 0 : at + kNode.size();
  f.node_name = limited(next_quoted(line, pos));
  std::size_t type_comma = find_near(line, ',', pos);
  if (type_comma == npos) return f;
  std::size_t value_comma = find_near(line, ',', type_comma + 1);
  if (value_comma == npos) return f;
  std::size_t value_start = value_comma + 2;
  f.value_field = from_offset(line, value_start);
  // Length and delay are the last fields: counted from the end, a value
  // holding commas is still read whole.
  auto last = commas_from_end<2>(line);
  std::size_t length_comma = last[with_delay ? 1 : 0];
  if (length_comma == npos || length_comma <= value_comma) return f;
  f.value_text = span_at(line, value_start, field_number(line.substr(length_comma + 1)));
  if (value_start + f.value_text.size() > length_comma) {
    f.value_text = length_comma > value_start ? line.substr(value_start, length_comma - value_start)
                                              : std::string_view{};
  }
  if (with_delay) f.delay = field_short(line.substr(last[0] + 1));
  return f;
}

NodeLRecordFields parse_node_l_record(std::string_view line) {
  NodeLRecordFields f;
  std::string_view body = body_after(line, "!VAD:NODE_L");
  std::string_view text = skip_blanks(body);
  std::size_t label_end = comma_outside_parens(text);
  f.label = cut(text.substr(0, label_end), kLabelLimit);
  if (label_end == npos) return f;
  // More than three commas: the current layout, with type and delay. A
  // label's comma before the third last one makes the fourth; only short
  // of that is the text before it searched.
  auto last = commas_from_end<3>(text);
  f.current =
      last[2] != npos && (last[2] > label_end || find_near(text.substr(0, last[2]), ',') != npos);
  std::size_t value_comma = last[f.current ? 2 : 0];
  if (value_comma == npos || value_comma <= label_end) return f;
  std::size_t length_comma = f.current ? last[1] : value_comma;
  std::int32_t length = field_number(text.substr(length_comma + 1));
  std::size_t room = value_comma - label_end - 1;
  std::size_t take = length <= 0 ? 0 : static_cast<std::size_t>(length);
  if (take > room) take = room;
  f.value = text.substr(value_comma - take, take);
  if (!f.current) return f;
  char digit = value_comma + 2 < text.size() ? text[value_comma + 2] : '0';
  f.data_type = static_cast<std::int16_t>(digit >= '0' && digit <= '9' ? digit - '0' : 0);
  if (f.data_type == 0) f.data_type = 1;
  f.delay = field_short(text.substr(last[0] + 1));
  return f;
}

NodeMRecordFields parse_node_m_record(std::string_view line) {
  NodeMRecordFields f;
  std::string_view body = skip_blanks(body_after(line, "!VAD:NODE_M"));
  std::size_t label_end = comma_outside_parens(body);
  f.label = cut(body.substr(0, label_end), kLabelLimit);
  if (label_end == npos) return f;
  std::size_t pos = label_end;
  f.node_name = limited(next_quoted(body, pos));
  FieldCursor c(body.substr(pos));
  c.next(',');  // the kind, always 4
  for (auto& v : f.values) v = c.next_short(',');
  return f;
}

std::int16_t older_node_type_code(std::string_view line) {
  FieldCursor c(line.substr(std::min(line.size(), line.find("!VAD:NODE_"))));
  return c.next_short(',');
}

bool shows_on_page(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return !line.empty() && line.back() == '*';
}

std::array<std::int32_t, 4> four_numbers(std::string_view fields) {
  std::array<std::int32_t, 4> values{};
  FieldCursor c(fields);
  values[0] = field_number(fields);
  for (std::size_t i = 1; i < values.size(); ++i) values[i] = c.next_number(',');
  return values;
}

LineRecordFields parse_line_record(std::string_view line) {
  LineRecordFields f;
  f.values = four_numbers(from_offset(line, 10));
  if (auto label = after(line, "$")) f.label = field_number(*label);
  return f;
}

}  // namespace lp

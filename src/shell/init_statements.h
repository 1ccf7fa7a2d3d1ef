#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "shell/init_parser.h"
#include "shell/init_settings.h"

namespace lp {

// What the statement handlers remember between statements: which
// first-statement-wins groups have been seen, and the next slot of each
// range statement.
struct StatementMarks {
  bool page_attrib_seen = false;
  bool step_attrib_seen = false;
  bool atis_attrib_seen = false;
  bool prof_attrib_seen = false;
  bool popup_attrib_seen = false;
  int validpage_next = 0;
  int profile_page_next = 1;
  int text_page_next = 2;
  int popup_page_next = 0;
  int prof_popup_page_next = 0;
};

struct InitReadContext {
  InitParser& parser;
  InitSettings& settings;
  StatementMarks marks;
};

// Reads statements until the end of the file.
void read_statements(InitReadContext& context);

// One handler per statement keyword, called after the keyword has been
// consumed; each returns once its ";" has been consumed or the file ended.
void read_path_statement(InitReadContext& context, Keyword keyword);
void read_newstep(InitReadContext& context);
void read_no_use_freepage(InitReadContext& context);
void read_malf_frame(InitReadContext& context);
void read_range_statement(InitReadContext& context, Keyword keyword);
void read_page_attrib(InitReadContext& context);
void read_step_attrib(InitReadContext& context);
void read_atis_attrib(InitReadContext& context);
void read_touch_block(InitReadContext& context);
void read_prof_attrib(InitReadContext& context);
void read_popup_attrib(InitReadContext& context);
void read_help_attrib(InitReadContext& context);

// An unknown option is reported and skipped to the next "," or ";". A ";" or
// the start of the next statement in its place is left for the list to end
// on, so that one mistake never swallows the following statement.
void skip_unknown_option(InitParser& parser);

// Option lists: options separated by "," and ended by ";". A list whose ";"
// is missing ends before the next statement.
template <typename TryOption>
void read_option_list(InitParser& parser, TryOption try_option) {
  for (;;) {
    if (!try_option()) skip_unknown_option(parser);
    if (parser.at_eof() || parser.accept(TokenKind::Semicolon)) return;
    if (parser.begins_statement()) {
      parser.report("; expected");
      return;
    }
    parser.expect(TokenKind::Comma);
  }
}

// "= number" and "= name" arguments of options.
inline std::optional<std::uint16_t> number_argument(InitParser& parser) {
  parser.expect(TokenKind::Equals);
  return parser.expect_number();
}

inline std::optional<std::string> name_argument(InitParser& parser) {
  parser.expect(TokenKind::Equals);
  return parser.read_value();
}

// Values longer than their field are cut to its capacity.
inline void store_text(std::string& field, const std::string& value, std::size_t capacity) {
  field = value.substr(0, capacity);
}

// One option of a list: true when the current token was its keyword.
inline bool name_option(InitParser& parser, Keyword keyword, std::string& field,
                        std::size_t capacity) {
  if (!parser.accept(keyword)) return false;
  if (auto value = name_argument(parser)) store_text(field, *value, capacity);
  return true;
}

inline bool number_option(InitParser& parser, Keyword keyword, std::int16_t& field) {
  if (!parser.accept(keyword)) return false;
  if (auto number = number_argument(parser)) field = static_cast<std::int16_t>(*number);
  return true;
}

inline bool flag_option(InitParser& parser, Keyword keyword, bool& field) {
  if (!parser.accept(keyword)) return false;
  field = true;
  return true;
}

}  // namespace lp

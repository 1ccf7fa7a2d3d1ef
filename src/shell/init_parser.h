#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "shell/init_lexer.h"
#include "shell/ui_port.h"

namespace lp {

inline constexpr std::size_t kValueLimit = 504;

// The parsing primitives the statement handlers use, over a one-token
// look-ahead. Errors are reported at most once per line and never stop
// the reading.
class InitParser {
 public:
  InitParser(std::istream& in, UiPort& ui);

  const InitToken& current() const { return current_; }
  bool at_eof() const { return current_.kind == TokenKind::EndOfFile; }
  bool is(TokenKind kind) const { return current_.kind == kind; }
  bool is(Keyword keyword) const {
    return current_.kind == TokenKind::Keyword && current_.keyword == keyword;
  }
  bool begins_statement() const {
    return current_.kind == TokenKind::Keyword && is_statement_keyword(current_.keyword);
  }
  UiPort& ui() { return ui_; }

  void advance();
  bool accept(TokenKind kind);
  bool accept(Keyword keyword);
  bool expect(TokenKind kind);
  bool expect(Keyword keyword);
  // expect(number), giving the number's value when it was there.
  std::optional<std::uint16_t> expect_number();
  // expect(quoted string), giving the string with its quotes.
  std::optional<std::string> expect_string();
  // An attribute value: a word or quoted string as written, with a following
  // bracketed part kept as it stands. Empty when the value token was wrong.
  std::optional<std::string> read_value();
  void report(std::string_view text);
  // Reports the current token and reads on to the next "," or ";" (which
  // stays current), or to the next statement keyword, so that a skip never
  // swallows the statement that follows.
  void skip_unknown();

 private:
  InitLexer lexer_;
  UiPort& ui_;
  InitToken current_;
  std::int64_t last_reported_line_ = -1;
  bool expectation_failed_ = false;

  bool matched_expectation();
  void failed_expectation(std::string_view name);
  void append_bracket_part(std::string& value);
};

}  // namespace lp

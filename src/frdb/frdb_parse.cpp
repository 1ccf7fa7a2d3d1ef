/*
 * Turns the lexer's one token of lookahead into the small reading steps a statement parser is
 * built from. Accepting a token advances the lexer, while a mismatch normally leaves it in place,
 * so callers can try one token after another. Values are not returned as text: they stay behind as
 * the lexer's last word and must be fetched before another word replaces it.
 */
#include "frdb/frdb_parse.h"

#include <string>

namespace lp {

bool frdb_accept(FrdbLexer& lexer, FrdbToken token) {
  if (lexer.token() != token) return false;
  lexer.next_token();
  return true;
}

bool frdb_expect(FrdbLexer& lexer, FrdbToken token) {
  if (frdb_accept(lexer, token)) {
    lexer.recovering = false;
    return true;
  }
  std::string message(token_name(token));
  message += " expected";
  lexer.report(message);
  // The first mismatch keeps the token, since only the expected one may be missing: in "SCALE 5"
  // the "=" is reported, yet 5 is still read as the number and clears the flag.
  if (lexer.recovering) {
    lexer.recovering = false;
    lexer.next_token();
  } else {
    lexer.recovering = true;
  }
  return false;
}

void read_identifier(FrdbLexer& lexer) {
  const FrdbToken token = lexer.token();
  if (token != FrdbToken::Identifier && token != FrdbToken::Number && !is_keyword(token)) {
    lexer.report("identifier expected");
    return;
  }
  if (auto bracketed = lexer.take_bracketed()) {
    // The word is copied here because its view ends with the next token.
    std::string value(lexer.token_text());
    value += '(';
    value += bracketed->inner;
    if (bracketed->closed) {
      value += ')';
    } else {
      lexer.report("no matching right bracket ')'");
    }
    lexer.set_last_word(value);
  }
  lexer.next_token();
}

bool frdb_read_value(FrdbLexer& lexer) {
  frdb_expect(lexer, FrdbToken::Equals);
  if (frdb_accept(lexer, FrdbToken::String)) return true;
  read_identifier(lexer);
  return false;
}

std::optional<std::int16_t> read_number_value(FrdbLexer& lexer) {
  frdb_expect(lexer, FrdbToken::Equals);
  const bool is_number = lexer.token() == FrdbToken::Number;
  // Taken before the token is consumed, as reading on may replace the lexer's number.
  const std::int32_t value = lexer.number();
  if (!frdb_expect(lexer, FrdbToken::Number) || !is_number) return std::nullopt;
  // Values outside 16 bits wrap around: 40000 becomes -25536.
  return static_cast<std::int16_t>(value);
}

ListStep after_attribute(FrdbLexer& lexer, FrdbToken closing) {
  if (frdb_accept(lexer, FrdbToken::Comma)) return ListStep::Next;
  if (frdb_accept(lexer, closing)) return ListStep::Closed;
  return ListStep::Abandoned;
}

ListStep pass_non_attribute(FrdbLexer& lexer, FrdbToken closing) {
  const FrdbToken token = lexer.token();
  if (token == closing) {
    lexer.next_token();
    return ListStep::Closed;
  }
  if (token == FrdbToken::EndOfFile) return ListStep::Abandoned;
  if (token == FrdbToken::Slash) return ListStep::Abandoned;  // closing is ")" here
  if (token != FrdbToken::Comma) lexer.report(", expected");
  lexer.next_token();
  return ListStep::Next;
}

}  // namespace lp

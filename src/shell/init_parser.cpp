#include "shell/init_parser.h"

#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// How a token kind is named in "%s expected".
std::string_view kind_name(TokenKind kind) {
  switch (kind) {
    case TokenKind::Identifier:
      return "IDENTIFIER";
    case TokenKind::Comma:
      return ",";
    case TokenKind::Semicolon:
      return ";";
    case TokenKind::Colon:
      return ":";
    case TokenKind::Equals:
      return "=";
    case TokenKind::LeftParen:
      return "(";
    case TokenKind::RightParen:
      return ")";
    default:
      return " ";
  }
}

}  // namespace

InitParser::InitParser(std::istream& in, UiPort& ui) : lexer_(in), ui_(ui) {
  advance();
}

void InitParser::advance() {
  current_ = lexer_.next();
  if (current_.unclosed_quote) report("no maching ending string quote");
}

bool InitParser::accept(TokenKind kind) {
  if (!is(kind)) return false;
  advance();
  return true;
}

bool InitParser::accept(Keyword keyword) {
  if (!is(keyword)) return false;
  advance();
  return true;
}

bool InitParser::matched_expectation() {
  advance();
  expectation_failed_ = false;
  return true;
}

// The first failure keeps the token, so the handler can go on expecting the
// parts that follow it; a second failure in a row skips it.
void InitParser::failed_expectation(std::string_view name) {
  std::string text(name);
  text += " expected";
  report(text);
  if (expectation_failed_) {
    expectation_failed_ = false;
    advance();
  } else {
    expectation_failed_ = true;
  }
}

bool InitParser::expect(TokenKind kind) {
  if (is(kind)) return matched_expectation();
  failed_expectation(kind_name(kind));
  return false;
}

bool InitParser::expect(Keyword keyword) {
  if (is(keyword)) return matched_expectation();
  failed_expectation(keyword_name(keyword));
  return false;
}

std::optional<std::uint16_t> InitParser::expect_number() {
  std::uint16_t value = current_.value;
  if (!expect(TokenKind::Number)) return std::nullopt;
  return value;
}

std::optional<std::string> InitParser::expect_string() {
  std::string text = current_.text;
  if (!expect(TokenKind::String)) return std::nullopt;
  return text;
}

// A "," or ";" in place of the value is left for the option list, which it
// ends; any other wrong token is taken as the value would have been.
std::optional<std::string> InitParser::read_value() {
  bool valid = is(TokenKind::Identifier) || is(TokenKind::Keyword) || is(TokenKind::String);
  if (!valid) {
    expect(TokenKind::Identifier);
    if (at_eof() || is(TokenKind::Comma) || is(TokenKind::Semicolon)) return std::nullopt;
  }
  std::string value = current_.text;
  advance();
  if (is(TokenKind::LeftParen)) {
    append_bracket_part(value);
    advance();
  }
  if (value.size() > kValueLimit) value.resize(kValueLimit);
  if (!valid) return std::nullopt;
  return value;
}

void InitParser::append_bracket_part(std::string& value) {
  InitLexer::BracketText bracket = lexer_.take_bracket_text();
  value += '(';
  value += bracket.text;
  if (bracket.closed) {
    value += ')';
  } else {
    report("no matching right bracket ')'");
  }
}

void InitParser::report(std::string_view text) {
  std::int64_t line = lexer_.line_number();
  if (line != last_reported_line_) {
    std::string detail(text);
    detail += " (line " + std::to_string(line) + ")";
    show_error(ui_, msg::kErrorParsingSourceFile, detail);
  }
  last_reported_line_ = line;
}

void InitParser::skip_unknown() {
  report("unregconize keyword " + current_.text);
  do {
    advance();
  } while (!at_eof() && !is(TokenKind::Comma) && !is(TokenKind::Semicolon) && !begins_statement());
}

}  // namespace lp

#pragma once
#include <cstdint>
#include <string>

#include "shell/keyword_table.h"

namespace lp {

enum class TokenKind {
  EndOfFile,
  Keyword,
  Identifier,
  Number,
  String,  // quoted, the text keeps its quotes
  Comma,
  Semicolon,
  Colon,
  Equals,
  LeftParen,
  RightParen,
};

struct InitToken {
  TokenKind kind = TokenKind::EndOfFile;
  Keyword keyword{};            // for TokenKind::Keyword
  std::string text;             // as written
  std::uint16_t value = 0;      // for TokenKind::Number: the digits, kept in 16 bits
  bool unclosed_quote = false;  // a String cut short by the end of its line
};

}  // namespace lp

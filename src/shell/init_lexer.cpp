/*
 * Splits the initialization text into tokens, one buffered piece at a time. The position in the
 * current piece is shared by the token reader, the quoted string reader and the bracket reader, so
 * each continues where the last one stopped. A new piece is fetched only when the next token is
 * asked for, which keeps the line number on the line of the token just returned. Words never run
 * across two pieces.
 */
#include "shell/init_lexer.h"

#include <algorithm>

namespace lp {
namespace {

constexpr int kEof = std::char_traits<char>::eof();

bool is_separator(unsigned char c) {
  return c <= ' ' || c == 127;
}

std::optional<TokenKind> punctuation_kind(char c) {
  switch (c) {
    case ',':
      return TokenKind::Comma;
    case ';':
      return TokenKind::Semicolon;
    case ':':
      return TokenKind::Colon;
    case '=':
      return TokenKind::Equals;
    case '(':
      return TokenKind::LeftParen;
    case ')':
      return TokenKind::RightParen;
    default:
      return std::nullopt;
  }
}

// An empty word would count as digits too; next() only classifies words that hold at least one
// character.
bool all_digits(const std::string& word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Kept in 16 bits as the digits are read, so any length of digits is safe.
std::uint16_t digits_value(const std::string& word) {
  // Larger numbers wrap around: "65537" reaches 6553 * 10 + 7 and is stored as 1.
  std::uint16_t value = 0;
  for (char c : word) value = static_cast<std::uint16_t>(value * 10 + (c - '0'));
  return value;
}

}  // namespace

InitToken classify_word(std::string word) {
  InitToken token;
  // Keywords are looked up first, so a word is an identifier only when it is neither a keyword nor
  // all digits.
  if (auto keyword = find_keyword(word)) {
    token.kind = TokenKind::Keyword;
    token.keyword = *keyword;
  } else if (all_digits(word)) {
    token.kind = TokenKind::Number;
    token.value = digits_value(word);
  } else {
    token.kind = TokenKind::Identifier;
  }
  token.text = std::move(word);
  return token;
}

// A piece ends after a newline or when it holds 199 characters; a newline
// right after a full piece still belongs to it, so a line of exactly 199
// characters counts once. The carriage return of "\r\n" is dropped.
bool InitLexer::read_line() {
  std::streambuf* buf = in_.rdbuf();
  line_.clear();
  line_ended_by_newline_ = false;
  int c = buf->sbumpc();
  if (c == kEof) return false;
  while (c != kEof && c != '\n') {
    line_ += static_cast<char>(c);
    // Leaves c at the last stored character, neither newline nor end of file, which is how the
    // code below recognizes a full piece.
    if (line_.size() == kInitLineLimit) break;
    c = buf->sbumpc();
  }
  if (c == '\n') {
    line_ended_by_newline_ = true;
  } else if (c != kEof) {
    int after = buf->sgetc();
    if (after == '\r') {
      buf->sbumpc();
      after = buf->sgetc();
    }
    if (after == '\n') {
      buf->sbumpc();
      line_ended_by_newline_ = true;
    }
  }
  if (line_ended_by_newline_ && !line_.empty() && line_.back() == '\r') line_.pop_back();
  return true;
}

bool InitLexer::at_line_end() const {
  // A "!" starts a comment that runs to the end of the piece. Inside quotes or brackets it is
  // kept, since those readers search the piece themselves.
  return pos_ >= line_.size() || line_[pos_] == '!';
}

InitToken InitLexer::next() {
  std::string word;
  for (;;) {
    if (need_line_) {
      if (!read_line()) return InitToken{};
      ++line_number_;
      need_line_ = false;
      pos_ = 0;
    }
    if (at_line_end()) {
      need_line_ = true;
      if (!word.empty()) return classify_word(std::move(word));
      continue;
    }
    char c = line_[pos_];
    if (is_separator(static_cast<unsigned char>(c))) {
      ++pos_;
      if (!word.empty()) return classify_word(std::move(word));
      continue;
    }
    auto mark = punctuation_kind(c);
    if (mark || c == '"' || c == '\'') {
      // The mark or quote is not consumed yet, so the next call starts with it: "A=B" gives A,
      // then "=", then B.
      if (!word.empty()) return classify_word(std::move(word));
      if (!mark) return quoted_string();
      ++pos_;
      return InitToken{*mark, {}, std::string(1, c), 0, false};
    }
    word += c;
    ++pos_;
  }
}

InitToken InitLexer::quoted_string() {
  InitToken token;
  token.kind = TokenKind::String;
  // Only the same quote character closes the string, so "it's" in double quotes stays whole.
  std::size_t close = line_.find(line_[pos_], pos_ + 1);
  if (close == std::string::npos) {
    token.text = line_.substr(pos_);
    // Set only when a real newline ended the piece; a string cut off by the length limit or the
    // end of the file is not flagged.
    token.unclosed_quote = line_ended_by_newline_;
    pos_ = line_.size();
  } else {
    token.text = line_.substr(pos_, close + 1 - pos_);
    pos_ = close + 1;
  }
  return token;
}

// Call it while "(" is the latest token read, because the text starts at the position just behind
// it. Blanks and punctuation are returned unchanged.
InitLexer::BracketText InitLexer::take_bracket_text() {
  BracketText bracket;
  std::size_t close = line_.find(')', pos_);
  if (close == std::string::npos) {
    bracket.text = line_.substr(std::min(pos_, line_.size()));
    pos_ = line_.size();
  } else {
    bracket.text = line_.substr(pos_, close - pos_);
    bracket.closed = true;
    pos_ = close + 1;
  }
  return bracket;
}

}  // namespace lp

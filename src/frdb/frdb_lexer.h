#pragma once
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "frdb/frdb_token.h"
#include "shell/ui_port.h"

namespace lp {

// Tokenizer of one frame database file, always one token ahead. Lines are
// read in pieces of at most 1999 characters (a longer line goes on as the
// next piece, and every piece counts as a line); token texts hold at most
// 4999 characters.
class FrdbLexer {
 public:
  static constexpr std::size_t kLineBuffer = 2000;
  static constexpr std::size_t kTokenBuffer = 5000;

  explicit FrdbLexer(UiPort& ui);

  // Opens the file and reads the first token; false when it cannot be read.
  bool open(const std::string& path);
  FrdbToken next_token();

  FrdbToken token() const { return token_; }
  // Valid until the next token is read.
  std::string_view token_text() const { return token_text_; }
  // The most recent word or string; punctuation leaves it as it was.
  std::string_view last_word() const { return last_word_; }
  void set_last_word(std::string_view text);
  std::int32_t number() const { return number_; }
  int line() const { return line_; }

  // The parenthesised text that directly follows the current word on its
  // line, nested brackets counted, and consumes it. None when no "(" follows
  // the word; `closed` is false when the line ended before the match.
  struct Bracketed {
    std::string_view inner;
    bool closed = true;
  };
  std::optional<Bracketed> take_bracketed();

  // Shows "MESSAGE (line N)" unless a message was shown for this line.
  void report(std::string_view message);

  // Set by a failed expectation, cleared by a successful one.
  bool recovering = false;

 private:
  bool read_piece();
  bool refill();
  FrdbToken finish_word(std::size_t start);
  FrdbToken read_string(char quote);
  FrdbToken set_token(FrdbToken token) { return token_ = token; }

  UiPort& ui_;
  std::ifstream file_;
  std::array<char, 64 * 1024> chunk_;  // filled before it is read
  std::size_t chunk_size_ = 0;
  std::size_t chunk_pos_ = 0;

  std::array<char, kLineBuffer> line_buffer_;  // filled before it is read
  std::size_t line_size_ = 0;
  std::size_t cursor_ = 0;
  bool need_line_ = true;
  bool at_end_ = false;
  int line_ = 0;
  int last_error_line_ = -1;

  // Words and punctuation are read in place in the line buffer; strings,
  // which may span lines, are gathered in string_text_. The last word is
  // copied to last_word_text_ only when the line it stands in is about to
  // be replaced, or when it is set from outside.
  void keep_last_word();
  FrdbToken token_ = FrdbToken::EndOfFile;
  std::string_view token_text_;
  std::string string_text_;
  std::string_view last_word_;
  std::string last_word_text_;
  std::int32_t number_ = 0;
};

}  // namespace lp

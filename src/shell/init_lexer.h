#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "shell/init_token.h"

namespace lp {

inline constexpr std::size_t kInitLineLimit = 199;

// Turns the initialization file into tokens. The file is read in pieces of
// at most 199 characters; each piece is a line of its own for numbering.
class InitLexer {
 public:
  explicit InitLexer(std::istream& in) : in_(in) {}

  InitToken next();

  // The rest of the current line up to the next ")", which is consumed.
  // Without a ")" the whole rest is returned and `closed` is false.
  struct BracketText {
    std::string text;
    bool closed = false;
  };
  BracketText take_bracket_text();

  std::int64_t line_number() const { return line_number_; }

 private:
  std::istream& in_;
  std::string line_;
  bool line_ended_by_newline_ = false;
  std::size_t pos_ = 0;
  bool need_line_ = true;
  std::int64_t line_number_ = 0;

  bool read_line();
  bool at_line_end() const;
  InitToken quoted_string();
};

// Keyword, number (digits only) or identifier.
InitToken classify_word(std::string word);

}  // namespace lp

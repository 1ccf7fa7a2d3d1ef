/*
 * Turns a frame database file into tokens. Data goes from the file to chunk_, then piece by piece
 * to line_buffer_, where next_token scans from cursor_. Token texts are views into line_buffer_ or
 * the string buffer, so they hold only until the next read; only the last word is rescued when the
 * line is replaced. need_line_ asks for a new piece before the next token, and at_end_ makes
 * EndOfFile permanent. open already reads the first token, so callers start by looking at token().
 */
#include "frdb/frdb_lexer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "cdb/number_text.h"
#include "shell/boxes.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Word must stay first: make_classes value-initialises its table, so every byte not set explicitly
// gets the zero value.
enum class CharClass : std::uint8_t { Word, Blank, LineEnd, Punctuation, Quote };

// Blanks and control characters separate words; bytes above 127 are word
// characters.
constexpr std::array<CharClass, 256> make_classes() {
  std::array<CharClass, 256> classes{};
  for (int c = 0; c < 32; ++c) classes[static_cast<std::size_t>(c)] = CharClass::Blank;
  classes[127] = CharClass::Blank;
  classes[' '] = CharClass::Blank;
  // Must come after the loop above, which has marked the newline as a blank. "!" starts a comment,
  // so it ends the line just as a newline does.
  classes['\n'] = CharClass::LineEnd;
  classes['!'] = CharClass::LineEnd;
  for (char c : {'=', ',', '(', ')', ';', '>', '<', '/'}) {
    classes[static_cast<unsigned char>(c)] = CharClass::Punctuation;
  }
  classes['\''] = CharClass::Quote;
  classes['"'] = CharClass::Quote;
  return classes;
}
constexpr std::array<CharClass, 256> kClasses = make_classes();

CharClass class_of(char c) {
  // Where char is signed, bytes above 127 are negative and would index before the table without
  // the cast.
  return kClasses[static_cast<unsigned char>(c)];
}

FrdbToken punctuation_token(char c) {
  switch (c) {
    case '=':
      return FrdbToken::Equals;
    case ',':
      return FrdbToken::Comma;
    case '(':
      return FrdbToken::LeftParen;
    case ')':
      return FrdbToken::RightParen;
    case ';':
      return FrdbToken::Semicolon;
    case '>':
      return FrdbToken::Greater;
    case '<':
      return FrdbToken::Less;
    default:
      return FrdbToken::Slash;
  }
}

// Looks only at the characters: "-" and "1-2" pass, while "1.5" and "+3" do not and become
// identifiers. An empty word would pass too, but finish_word is entered with at least one word
// character.
bool is_number_word(std::string_view word) {
  return std::all_of(word.begin(), word.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

constexpr std::size_t kTokenLimit = FrdbLexer::kTokenBuffer - 1;

}  // namespace

FrdbLexer::FrdbLexer(UiPort& ui) : ui_(ui) {
  // Reserved in full so that filling the buffers up to kTokenLimit needs no reallocation, which
  // would leave the views into them dangling.
  string_text_.reserve(kTokenBuffer);
  last_word_text_.reserve(kTokenBuffer);
}

// Copies the last word only if it lies in line_buffer_, which is about to be overwritten; a word
// in one of the string buffers is left alone. std::less is used because < on pointers into
// different objects has no specified result.
void FrdbLexer::keep_last_word() {
  const char* begin = line_buffer_.data();
  std::less<const char*> before;
  if (!before(last_word_.data(), begin) && before(last_word_.data(), begin + line_buffer_.size())) {
    last_word_text_.assign(last_word_);
    last_word_ = last_word_text_;
  }
}

bool FrdbLexer::open(const std::string& path) {
  if (!open_input_file(path, file_)) return false;
  next_token();
  return true;
}

// The last read of a file usually comes up short and puts the stream in a failed state, yet its
// bytes still count. The next call then stops at the first test.
bool FrdbLexer::refill() {
  if (!file_) return false;
  file_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
  chunk_size_ = static_cast<std::size_t>(file_.gcount());
  chunk_pos_ = 0;
  return chunk_size_ > 0;
}

// One piece: up to and including a newline, at most 1999 characters. A
// carriage return before the newline is dropped, so files with either line
// end read alike.
bool FrdbLexer::read_piece() {
  keep_last_word();
  line_size_ = 0;
  // Loops because a line may straddle two chunks.
  while (line_size_ < kLineBuffer - 1) {
    if (chunk_pos_ == chunk_size_ && !refill()) break;
    std::size_t n = std::min(kLineBuffer - 1 - line_size_, chunk_size_ - chunk_pos_);
    const char* start = chunk_.data() + chunk_pos_;
    const void* newline = std::memchr(start, '\n', n);
    bool ends = newline != nullptr;
    if (ends) n = static_cast<std::size_t>(static_cast<const char*>(newline) - start) + 1;
    std::memcpy(line_buffer_.data() + line_size_, start, n);
    line_size_ += n;
    chunk_pos_ += n;
    if (ends) break;
  }
  if (line_size_ == 0) return false;
  // "ab\r\n" (4 characters) becomes "ab\n" (3).
  if (line_size_ >= 2 && line_buffer_[line_size_ - 1] == '\n' &&
      line_buffer_[line_size_ - 2] == '\r') {
    line_buffer_[line_size_ - 2] = '\n';
    --line_size_;
  }
  // Counts pieces, not newlines: a line of 4500 characters, newline included, comes as 1999, 1999
  // and 502 and adds 3 to the number shown in reports.
  ++line_;
  cursor_ = 0;
  return true;
}

FrdbToken FrdbLexer::next_token() {
  for (;;) {
    if (need_line_) {
      // at_end_ is tested first, so calls after the end return EndOfFile again without touching
      // the file.
      if (at_end_ || !read_piece()) {
        at_end_ = true;
        token_text_ = {};
        return set_token(FrdbToken::EndOfFile);
      }
      need_line_ = false;
    }
    while (cursor_ < line_size_ && class_of(line_buffer_[cursor_]) == CharClass::Blank) ++cursor_;
    // Drops the rest of the piece, comment included, and tries the next one.
    if (cursor_ == line_size_ || class_of(line_buffer_[cursor_]) == CharClass::LineEnd) {
      need_line_ = true;
      continue;
    }
    const char c = line_buffer_[cursor_];
    switch (class_of(c)) {
      case CharClass::Punctuation:
        token_text_ = std::string_view(line_buffer_.data() + cursor_, 1);
        ++cursor_;
        return set_token(punctuation_token(c));
      case CharClass::Quote:
        return read_string(c);
      default:
        return finish_word(cursor_);
    }
  }
}

FrdbToken FrdbLexer::finish_word(std::size_t start) {
  while (cursor_ < line_size_ && class_of(line_buffer_[cursor_]) == CharClass::Word) ++cursor_;
  std::string_view word(line_buffer_.data() + start, cursor_ - start);
  token_text_ = word;
  // Set for keywords and numbers as well as identifiers. Punctuation leaves the last word as it
  // was.
  last_word_ = word;
  // A word that ends the line, or runs into a comment, ends the line.
  if (cursor_ == line_size_ || class_of(line_buffer_[cursor_]) == CharClass::LineEnd)
    need_line_ = true;
  // Keywords are tried first, so number_ changes only for words that are not keywords.
  if (auto keyword = keyword_of(word)) return set_token(*keyword);
  if (is_number_word(word)) {
    number_ = leading_integer(word);
    return set_token(FrdbToken::Number);
  }
  return set_token(FrdbToken::Identifier);
}

// A string runs to the same quote character, over as many lines as it
// takes, or to the end of the file. Characters beyond the token buffer are
// read but not kept.
FrdbToken FrdbLexer::read_string(char quote) {
  // Only the opening quote character closes the string; the other kind is plain text inside it.
  // Doubling does not escape: 'it''s' gives two strings, "it" and "s".
  ++cursor_;
  string_text_.clear();
  bool cut = false;
  for (;;) {
    // Worked out anew on each pass, since read_piece refills the buffer and resets cursor_. The
    // newline of each piece crossed becomes part of the string.
    const char* start = line_buffer_.data() + cursor_;
    const std::size_t left = line_size_ - cursor_;
    const void* end = std::memchr(start, quote, left);
    std::size_t n =
        end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - start) : left;
    // Once the buffer is full, room is 0 and the rest is consumed without being stored, so
    // scanning resumes after the closing quote.
    std::size_t room = kTokenLimit - string_text_.size();
    if (n > room) cut = true;
    string_text_.append(start, std::min(n, room));
    cursor_ += n;
    if (end != nullptr) {
      ++cursor_;
      break;
    }
    if (!read_piece()) {
      // An unclosed string is still returned as a String; the next call gives EndOfFile.
      at_end_ = true;
      need_line_ = true;
      break;
    }
  }
  // Reported once, after the string has ended, and so with the line number of its end.
  if (cut) report("string longer than 4999 characters");
  token_text_ = string_text_;
  last_word_ = string_text_;
  return set_token(FrdbToken::String);
}

void FrdbLexer::set_last_word(std::string_view text) {
  last_word_text_.assign(text.substr(0, kTokenLimit));
  last_word_ = last_word_text_;
}

// Works on the raw characters right after the current token: the "(" must stand exactly at
// cursor_, with no blank before it, or nothing is consumed. From "(A(1),B)" it returns "A(1),B"
// with true, depth going 1, 2, 1, 0. Quotes and "!" have no special meaning inside. The view
// points into line_buffer_, so it must be used before another piece is read, and token() stays
// unchanged.
std::optional<FrdbLexer::Bracketed> FrdbLexer::take_bracketed() {
  if (need_line_ || cursor_ >= line_size_ || line_buffer_[cursor_] != '(') return std::nullopt;
  const std::size_t start = ++cursor_;
  int depth = 1;
  while (cursor_ < line_size_ && line_buffer_[cursor_] != '\n') {
    char c = line_buffer_[cursor_];
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) {
      std::string_view inner(line_buffer_.data() + start, cursor_ - start);
      ++cursor_;
      return Bracketed{inner, true};
    }
    ++cursor_;
  }
  // No matching ")" on this line: the rest is returned with false and scanning goes on with the
  // next piece.
  need_line_ = true;
  return Bracketed{std::string_view(line_buffer_.data() + start, cursor_ - start), false};
}

void FrdbLexer::report(std::string_view message) {
  // At most one message per line, so the errors that follow from a first one do not each open a
  // box.
  if (line_ == last_error_line_) return;
  last_error_line_ = line_;
  std::string text(message);
  text += " (line ";
  text += std::to_string(line_);
  text += ')';
  show_error(ui_, msg::kDetailOnly, text);
}

}  // namespace lp

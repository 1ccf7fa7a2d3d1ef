#include "frdb/frdb_token.h"

namespace lp {
namespace {

constexpr std::size_t kLongestKeyword = 12;

constexpr bool keywords_sorted() {
  for (std::size_t i = 1; i < kFrdbKeywords.size(); ++i) {
    if (!(kFrdbKeywords[i - 1] < kFrdbKeywords[i])) return false;
  }
  return true;
}
static_assert(keywords_sorted(), "the keywords of a letter follow one another in ASCII order");

// The keywords that begin with each letter: [first, end) in the table.
struct LetterRange {
  std::uint8_t first = 0;
  std::uint8_t end = 0;
};

constexpr std::array<LetterRange, 26> make_letter_ranges() {
  std::array<LetterRange, 26> ranges{};
  for (std::size_t i = 0; i < kFrdbKeywords.size(); ++i) {
    auto& range = ranges[static_cast<std::size_t>(kFrdbKeywords[i].front() - 'A')];
    if (range.first == range.end) range.first = static_cast<std::uint8_t>(i);
    range.end = static_cast<std::uint8_t>(i + 1);
  }
  return ranges;
}
constexpr std::array<LetterRange, 26> kLetterRanges = make_letter_ranges();

constexpr char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The keyword begins with the word, upper-cased, whose first character is
// known to match.
inline bool begins_with(std::string_view keyword, std::string_view word) {
  if (word.size() > keyword.size()) return false;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (upper(word[i]) != keyword[i]) return false;
  }
  return true;
}

}  // namespace

// Only the keywords of the word's first letter are looked at, without
// copying the word. Every keyword that begins with the word sorts at or
// after it and they follow one another, so the first of them in the table
// is the one the bisection of the whole table finds; an exact match is
// that first one.
std::optional<FrdbToken> keyword_of(std::string_view word) {
  if (word.empty() || word.size() > kLongestKeyword) return std::nullopt;
  char first = upper(word.front());
  if (first < 'A' || first > 'Z') return std::nullopt;
  const LetterRange& range = kLetterRanges[static_cast<std::size_t>(first - 'A')];
  // Most words part from the keywords at their second character.
  const char second = word.size() > 1 ? upper(word[1]) : '\0';
  for (std::size_t i = range.first; i < range.end; ++i) {
    std::string_view keyword = kFrdbKeywords[i];
    if (second != '\0' && keyword[1] != second) continue;
    if (begins_with(keyword, word)) return static_cast<FrdbToken>(i + 1);
  }
  return std::nullopt;
}

std::string_view token_name(FrdbToken token) {
  if (is_keyword(token)) return kFrdbKeywords[static_cast<std::size_t>(token) - 1];
  switch (token) {
    case FrdbToken::Equals:
      return "=";
    case FrdbToken::Comma:
      return ",";
    case FrdbToken::LeftParen:
      return "(";
    case FrdbToken::RightParen:
      return ")";
    case FrdbToken::Semicolon:
      return ";";
    case FrdbToken::Greater:
      return ">";
    case FrdbToken::Less:
      return "<";
    case FrdbToken::Slash:
      return "/";
    default:
      return " ";
  }
}

}  // namespace lp

#include "frdb/frdb_token.h"

#include <algorithm>

namespace lp {
namespace {

constexpr std::size_t kLongestKeyword = 12;

constexpr bool keywords_sorted() {
  for (std::size_t i = 1; i < kFrdbKeywords.size(); ++i) {
    if (!(kFrdbKeywords[i - 1] < kFrdbKeywords[i])) return false;
  }
  return true;
}
static_assert(keywords_sorted(), "keyword lookup bisects the table");

}  // namespace

std::optional<FrdbToken> keyword_of(std::string_view word) {
  if (word.empty() || word.size() > kLongestKeyword) return std::nullopt;
  std::array<char, kLongestKeyword> buffer{};
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    buffer[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  std::string_view upper(buffer.data(), word.size());
  // Every keyword that begins with the word sorts at or after it, and they
  // follow one another, so the first of them is the lower bound.
  auto found = std::lower_bound(kFrdbKeywords.begin(), kFrdbKeywords.end(), upper);
  if (found == kFrdbKeywords.end() || !found->starts_with(upper)) return std::nullopt;
  return static_cast<FrdbToken>(found - kFrdbKeywords.begin() + 1);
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

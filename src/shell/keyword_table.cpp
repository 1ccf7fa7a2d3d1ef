#include "shell/keyword_table.h"

#include <string>

namespace lp {
namespace {

// ASCII only: bytes above 127 are word characters with no case.
char ascii_upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::optional<Keyword> find_keyword(std::string_view word) {
  if (word.size() > kKeywordNameLimit) return std::nullopt;
  std::string upper(word);
  for (char& c : upper) c = ascii_upper(c);
  for (const KeywordEntry& entry : kKeywordTable) {
    if (!entry.name.starts_with(upper)) continue;
    if (upper.size() < entry.min_length) return std::nullopt;
    return entry.keyword;
  }
  return std::nullopt;
}

}  // namespace lp

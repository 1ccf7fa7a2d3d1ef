#include "source/source_fields.h"

#include <algorithm>
#include <limits>

namespace lp {

namespace {

bool is_blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::int32_t field_number(std::string_view text) {
  const char* at = text.data();
  const char* end = at + text.size();
  while (at < end && is_blank(*at)) ++at;
  bool negative = false;
  if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
  // Kept at 2^31 once past it: the magnitude of the lowest 32-bit number.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (; at < end; ++at) {
    auto digit = static_cast<unsigned>(static_cast<unsigned char>(*at) - '0');
    if (digit > 9) break;
    value = std::min(value * 10 + digit, kLimit);
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, kLimit - 1));
}

std::string_view from_offset(std::string_view line, std::size_t offset) {
  return offset < line.size() ? line.substr(offset) : std::string_view{};
}

std::optional<std::string_view> after(std::string_view line, std::string_view needle) {
  // Records begin with their directive: that case needs no search.
  if (line.starts_with(needle)) return line.substr(needle.size());
  std::size_t at = line.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  return line.substr(at + needle.size());
}

bool contains(std::string_view line, std::string_view needle) {
  return line.find(needle) != std::string_view::npos;
}

std::size_t comma_outside_parens(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && depth > 0) --depth;
    if (text[i] == ',' && depth == 0) return i;
  }
  return std::string_view::npos;
}

bool occurs_more_than(std::string_view text, char c, std::size_t n) {
  std::size_t at = text.find(c);
  for (std::size_t found = 0; at != std::string_view::npos; at = text.find(c, at + 1)) {
    if (++found > n) return true;
  }
  return false;
}

std::optional<std::string_view> next_quoted(std::string_view text, std::size_t& pos) {
  std::size_t open = text.find('\'', pos);
  if (open == std::string_view::npos) return std::nullopt;
  std::size_t close = text.find('\'', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  pos = close + 1;
  return text.substr(open + 1, close - open - 1);
}

std::int32_t number_at(std::string_view line, std::string_view directive, std::size_t offset) {
  std::size_t at = line.find(directive);
  if (at == std::string_view::npos) return 0;
  return field_number(from_offset(line, at + offset));
}

}  // namespace lp

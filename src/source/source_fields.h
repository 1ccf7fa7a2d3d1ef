#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Taking the fields of a source line apart. Numbers are read the way the
// records were always read: blanks first, an optional sign, then digits up to
// the first other character; no digits is 0.
namespace lp {

// Kept in the header: the reader takes thousands of short fields a page.
// `used` is where the number ends.
inline std::int32_t field_number(std::string_view text, std::size_t& used) {
  const char* begin = text.data();
  const char* at = begin;
  const char* end = at + text.size();
  while (at < end && (*at == ' ' || (*at >= '\t' && *at <= '\r'))) ++at;
  bool negative = false;
  if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
  // Kept at 2^31 once past it: the magnitude of the lowest 32-bit number.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t value = 0;
  for (; at < end; ++at) {
    auto digit = static_cast<unsigned>(static_cast<unsigned char>(*at)) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
    if (value > kLimit) value = kLimit;
  }
  used = static_cast<std::size_t>(at - begin);
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(value < kLimit ? value : kLimit - 1);
}
inline std::int32_t field_number(std::string_view text) {
  std::size_t used = 0;
  return field_number(text, used);
}
// The same number kept in 16 bits, as a "%hd" field holds it.
inline std::int16_t field_short(std::string_view text) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(field_number(text) & 0xFFFF));
}

// The text from `offset` on; empty when the line is shorter.
std::string_view from_offset(std::string_view line, std::size_t offset);
// The text after the first `needle`; none when it does not occur.
// Records begin with their directive: that case needs no search.
std::optional<std::string_view> after_search(std::string_view line, std::string_view needle);
inline std::optional<std::string_view> after(std::string_view line, std::string_view needle) {
  if (line.starts_with(needle)) return line.substr(needle.size());
  return after_search(line, needle);
}
// The first `c` at or after `from`, or npos. Fields are a few characters
// long: a plain loop finds their separator sooner than a library search.
inline std::size_t find_near(std::string_view text, char c, std::size_t from = 0) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == c) return i;
  }
  return std::string_view::npos;
}
bool contains(std::string_view line, std::string_view needle);

// Index of the first comma not inside parentheses, or npos.
inline std::size_t comma_outside_parens(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // '(', ')' and ',' lie within five codes: one test passes the others.
    if (static_cast<unsigned char>(c - '(') > ',' - '(') continue;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c == ',' && depth == 0) return i;
  }
  return std::string_view::npos;
}
// Whether `c` occurs more than `n` times; the search stops there.
bool occurs_more_than(std::string_view text, char c, std::size_t n);

// The text between the first single quote at or after `pos` and the next
// one; `pos` moves past the closing quote. None (and `pos` unchanged) when
// there is no such pair.
std::optional<std::string_view> next_quoted(std::string_view text, std::size_t& pos);

// The number `offset` characters after the start of `directive`; 0 when the
// directive is not in the line.
std::int32_t number_at(std::string_view line, std::string_view directive, std::size_t offset);

}  // namespace lp

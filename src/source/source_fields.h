#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Taking the fields of a source line apart. Numbers are read the way the
// records were always read: blanks first, an optional sign, then digits up to
// the first other character; no digits is 0.
namespace lp {

std::int32_t field_number(std::string_view text);
// The same number kept in 16 bits, as a "%hd" field holds it.
inline std::int16_t field_short(std::string_view text) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(field_number(text) & 0xFFFF));
}

// The text from `offset` on; empty when the line is shorter.
std::string_view from_offset(std::string_view line, std::size_t offset);
// The text after the first `needle`; none when it does not occur.
std::optional<std::string_view> after(std::string_view line, std::string_view needle);
bool contains(std::string_view line, std::string_view needle);

// Index of the first comma not inside parentheses, or npos.
std::size_t comma_outside_parens(std::string_view text);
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

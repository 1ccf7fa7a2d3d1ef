/*
 * Reads numbers from the start of a text and formats numbers as text. A real goes first through
 * the quick short_fixed_real; forms it declines are measured by number_length and handed to
 * std::from_chars. Whole numbers in base 10 and base 8 share leading_whole. The narrowing helpers
 * saturate instead of wrapping, and the writers format into stack buffers sized for their longest
 * result.
 */
#include "cdb/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "shell/narrow.h"

namespace lp {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
std::uint64_t digit_of(char c) {
  return static_cast<std::uint64_t>(c - '0');
}
bool is_blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');  // \t \n \v \f \r
}

std::size_t skip_blanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  return i;
}

std::size_t skip_digits(std::string_view text, std::size_t i) {
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

// Length of the decimal number that starts the text (sign, digits, point,
// digits, exponent), 0 when there is none.
std::size_t number_length(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t int_end = skip_digits(text, i);
  std::size_t end = int_end;
  if (end < text.size() && text[end] == '.') end = skip_digits(text, end + 1);
  // Two cases hold no digit: nothing after the sign, or a lone point. ".5" and "5." both pass.
  if (end - i == 0 || (end - i == 1 && int_end == i)) return 0;  // no digit at all
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    std::size_t e_end = skip_digits(text, e);
    // An exponent counts only when it has digits, so "12e" has length 2 and "12e+5" has length 5.
    if (e_end > e) end = e_end;
  }
  return end;
}

// Digits in `base` after an optional sign, saturating at 32 bits.
std::int32_t leading_whole(std::string_view text, int base) {
  std::size_t i = skip_blanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  // The base test ends an octal read at 8 or 9: "128" in base 8 stops after "12" and gives 10.
  for (; i < text.size() && is_digit(text[i]) && text[i] - '0' < base; ++i) {
    value = value * base + (text[i] - '0');
    // Such a value is already far outside 32 bits, so more digits cannot change the saturated
    // result, and stopping here keeps the multiplication from overflowing 64 bits.
    if (value > (std::int64_t{1} << 40)) break;
  }
  return saturate32(negative ? -value : value);
}

// The short fixed forms values are written in ("12.5", "-0.25", "300"):
// at most 15 digits and no exponent. The digits make an exact whole number
// and the power of ten is exact, so one division rounds as a full decimal
// conversion does. None for any other form.
std::optional<double> short_fixed_real(std::string_view text) {
  static constexpr std::array<double, 16> kPowers = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint64_t digits = 0;  // wraps harmlessly past 15 digits, then unused
  std::size_t start = i;
  for (; i < text.size() && is_digit(text[i]); ++i) digits = digits * 10 + digit_of(text[i]);
  std::size_t count = i - start;
  std::size_t decimals = 0;
  if (i < text.size() && text[i] == '.') {
    std::size_t first = ++i;
    for (; i < text.size() && is_digit(text[i]); ++i) digits = digits * 10 + digit_of(text[i]);
    decimals = i - first;
    count += decimals;
  }
  // Past 15 digits the whole number may not be exact: the full conversion
  // takes over.
  if (count == 0 || count > 15) return std::nullopt;
  // Any exponent letter is left to the full conversion, which also decides whether digits follow
  // it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) return std::nullopt;
  // "-12.50" arrives here as 1250 with two decimals, giving 1250 / 100 = 12.5 before the sign is
  // applied. The limit of 15 digits above also keeps the index inside the table.
  double value = static_cast<double>(digits) / kPowers[decimals];
  return negative ? -value : value;
}

}  // namespace

std::optional<double> leading_real(std::string_view text) {
  text.remove_prefix(skip_blanks(text));
  if (auto value = short_fixed_real(text)) return value;
  std::size_t length = number_length(text);
  if (length == 0) return std::nullopt;
  std::string_view number = text.substr(0, length);
  // std::from_chars accepts a leading minus but not a plus.
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // std::from_chars leaves the value unmodified when it is out of range, so the result is chosen
  // from the exponent's sign: "1e-400" becomes 0 and "1e400" becomes infinity.
  if (result.ec == std::errc::result_out_of_range) {
    bool negative = number.front() == '-';
    std::size_t e = number.find_first_of("eE");
    bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
  }
  return value;
}

double real_or_zero(std::string_view text) {
  return leading_real(text).value_or(0.0);
}

std::int32_t leading_integer(std::string_view text) {
  return leading_whole(text, 10);
}

std::int32_t leading_octal(std::string_view text) {
  return leading_whole(text, 8);
}

std::int32_t truncate_to_int32(double value) {
  // NaN and values at or beyond the ends are settled before the cast, because converting a double
  // that does not fit is undefined behaviour. In between, 1.9 gives 1 and -1.9 gives -1.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

float to_float(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Infinities are caught by these comparisons too; a NaN fails both and stays a NaN.
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return std::numeric_limits<float>::lowest();
  return static_cast<float>(value);
}

std::string fixed_text(double value, int decimals) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The largest double has 309 digits before the point, which leaves room for a sign, the point
  // and 89 decimals.
  std::array<char, 400> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

std::string integer_text(std::int64_t value) {
  // A 64-bit number needs at most 20 characters, its sign included.
  std::array<char, 24> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string octal_text(std::int32_t value) {
  std::array<char, 16> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                              static_cast<std::uint32_t>(value), 8);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace lp

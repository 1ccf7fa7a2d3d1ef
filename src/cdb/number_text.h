#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number reading and writing shared by the frame database and the value
// conversions. They never depend on the C locale, so a host program that sets
// one cannot change what a file means.
namespace lp {

// The leading decimal number of a text, after blanks ("12abc" is 12); none
// when the text does not start with a number.
std::optional<double> leading_real(std::string_view text);
// The same, 0 when there is none (the C library's atof).
double real_or_zero(std::string_view text);

// The leading whole number with an optional sign ("12.5" is 12), kept within
// 32 bits; 0 when there is none (atol).
std::int32_t leading_integer(std::string_view text);
// The leading base 8 number; reading stops at the first non-octal digit.
std::int32_t leading_octal(std::string_view text);

// A whole number within 32 bits from a real (truncated towards zero).
std::int32_t truncate_to_int32(double value);
// A real as a 32-bit float; values beyond its range become its largest.
float to_float(double value);

// printf's "%.Nf", "%ld" and "%o" (of the 32-bit pattern) in the C locale.
std::string fixed_text(double value, int decimals);
std::string integer_text(std::int64_t value);
std::string octal_text(std::int32_t value);

}  // namespace lp

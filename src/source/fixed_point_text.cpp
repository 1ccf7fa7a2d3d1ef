#include "source/fixed_point_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "cdb/number_text.h"

namespace lp {
namespace {

constexpr int kMaxDecimals = 19;

// 10^0 to 10^kMaxDecimals, looked up rather than multiplied out per number.
constexpr std::array<std::uint64_t, kMaxDecimals + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxDecimals + 1> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// The magnitude times 10^decimals rounded to an integer, when it and the
// exact product fit in 64 bits.
bool scaled_magnitude(double value, int decimals, std::uint64_t& scaled) {
  auto bits = std::bit_cast<std::uint64_t>(value);
  int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) return false;  // infinity or NaN
  if (biased == 0) {
    if (mantissa != 0) return false;  // subnormal
    scaled = 0;
    return true;
  }
  mantissa |= std::uint64_t{1} << 52;
  int exponent = biased - 1075;  // value = mantissa * 2^exponent
  int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  exponent += zeros;
  std::uint64_t ten = kPowersOfTen[static_cast<std::size_t>(decimals)];
  if (mantissa > std::numeric_limits<std::uint64_t>::max() / ten) return false;
  std::uint64_t product = mantissa * ten;
  if (exponent >= 0) {
    if (exponent >= 64 || product > (std::numeric_limits<std::uint64_t>::max() >> exponent)) {
      return false;
    }
    scaled = product << exponent;
    return true;
  }
  int shift = -exponent;
  if (shift >= 64) return false;
  std::uint64_t quotient = product >> shift;
  std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
  std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (quotient & 1) != 0)) ++quotient;
  scaled = quotient;
  return true;
}

}  // namespace

void append_fixed(std::string& out, double value, int decimals) {
  std::uint64_t scaled = 0;
  if (decimals < 0 || decimals > kMaxDecimals || !scaled_magnitude(value, decimals, scaled)) {
    out += fixed_text(value, decimals);
    return;
  }
  // The digits right-aligned in the buffer, zeros before them up to one
  // digit before the point, the sign in front.
  char text[48];
  char* end = text + sizeof text;
  char* digits = std::to_chars(text + 24, end, scaled).ptr;
  std::size_t count = static_cast<std::size_t>(digits - (text + 24));
  std::size_t needed = static_cast<std::size_t>(decimals) + 1;
  char* first = text + 24;
  for (; count < needed; ++count) *--first = '0';
  // Room for the point: the whole part moves one place left.
  std::size_t whole = count - static_cast<std::size_t>(decimals);
  char* start = first;
  if (decimals > 0) {
    --start;
    std::memmove(start, first, whole);
    start[whole] = '.';
  }
  if (std::signbit(value)) *--start = '-';
  out.append(start, static_cast<std::size_t>(digits - start));
}

}  // namespace lp

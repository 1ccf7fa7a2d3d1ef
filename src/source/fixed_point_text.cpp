#include "source/fixed_point_text.h"

#include <array>
#include <bit>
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

// "00" to "99", so that digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

char* write_pair(char* p, std::uint64_t& value) {
  std::size_t pair = 2 * static_cast<std::size_t>(value % 100);
  value /= 100;
  *--p = kDigitPairs[pair + 1];
  *--p = kDigitPairs[pair];
  return p;
}

char* write_digit(char* p, std::uint64_t& value) {
  *--p = static_cast<char>('0' + value % 10);
  value /= 10;
  return p;
}

// Writes `scaled` / 10^decimals backwards from `end`, the decimals, the
// point, then at least one digit before it; returns the first character.
char* write_scaled(char* end, std::uint64_t scaled, int decimals) {
  char* p = end;
  int left = decimals;
  for (; left >= 2; left -= 2) p = write_pair(p, scaled);
  if (left == 1) p = write_digit(p, scaled);
  if (decimals > 0) *--p = '.';
  while (scaled >= 100) p = write_pair(p, scaled);
  return scaled >= 10 ? write_pair(p, scaled) : write_digit(p, scaled);
}

}  // namespace

FixedText::FixedText(double value, int decimals) {
  std::uint64_t scaled = 0;
  if (decimals < 0 || decimals > kMaxDecimals || !scaled_magnitude(value, decimals, scaled)) {
    general_ = fixed_text(value, decimals);
    text_ = general_;
    return;
  }
  // Blanks first: a field is then padded by moving its start.
  std::memset(buffer_, ' ', kRoom);
  char* end = buffer_ + kRoom;
  char* start = write_scaled(end, scaled, decimals);
  if (std::signbit(value)) *--start = '-';
  text_ = std::string_view(start, static_cast<std::size_t>(end - start));
}

void FixedText::pad_to(std::size_t width) {
  if (text_.size() >= width) return;
  std::size_t blanks = width - text_.size();
  if (general_.empty() && width <= kRoom) {
    text_ = std::string_view(text_.data() - blanks, width);
    return;
  }
  if (general_.empty()) general_.assign(text_);
  general_.insert(0, blanks, ' ');
  text_ = general_;
}

void append_fixed(std::string& out, double value, int decimals) {
  out.append(FixedText(value, decimals).view());
}

void append_trimmed_real(std::string& out, double value) {
  constexpr std::size_t kMaxTrimmed = 5;
  FixedText fixed(value, 6);
  // The width counts the zeros that are then trimmed.
  fixed.pad_to(10);
  std::string_view text = fixed.view();
  std::size_t kept = text.size();
  std::size_t shortest = kept > kMaxTrimmed ? kept - kMaxTrimmed : 0;
  while (kept > shortest && text[kept - 1] == '0') --kept;
  out.append(text.data(), kept);
}

}  // namespace lp

#pragma once
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "source/format_pieces.h"

namespace lp {

// The writers of single fields, each into room made for it beforehand.
namespace format_detail {

// The text of a "%s" field: "(null)" for a null text, cut to the precision.
[[gnu::always_inline]] inline std::string_view text_of(const Spec& spec, const Arg& arg) {
  std::string_view text =
      arg.text != nullptr ? std::string_view(arg.text, arg.length) : std::string_view("(null)");
  if (spec.precision >= 0 && static_cast<std::size_t>(spec.precision) < text.size()) {
    text = text.substr(0, static_cast<std::size_t>(spec.precision));
  }
  return text;
}

// The most characters the field can take: for an integer, a sign and
// the digits of the largest value of its size.
[[gnu::always_inline]] inline std::size_t field_bound(const Spec& spec, const Arg& arg) {
  std::size_t body = 1;
  if (spec.conversion == 's') {
    body = text_of(spec, arg).size();
  } else if (spec.conversion == 'd') {
    int digits = spec.size == 'h' ? 5 : spec.size == 'l' ? 20 : 10;
    body = 1 + static_cast<std::size_t>(std::max(digits, spec.precision));
  }
  return std::max(body, static_cast<std::size_t>(spec.width));
}

// Texts of up to this many characters are made on the stack, so that a
// new string takes no more room than they need.
inline constexpr std::size_t kShortText = 64;

[[gnu::always_inline]] inline int digit_count(unsigned long value) {
  int count = 1;
  for (;; value /= 10000, count += 4) {
    if (value < 10) return count;
    if (value < 100) return count + 1;
    if (value < 1000) return count + 2;
    if (value < 10000) return count + 3;
  }
}

// The digits of `value`, two at a time, ending at `end`.
[[gnu::always_inline]] inline void put_digits(char* end, unsigned long value) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (; value >= 100; value /= 100) {
    end -= 2;
    std::memcpy(end, kPairs + 2 * (value % 100), 2);
  }
  if (value >= 10) {
    std::memcpy(end - 2, kPairs + 2 * value, 2);
  } else {
    end[-1] = static_cast<char>('0' + value);
  }
}

// The room of the field's width, filled: the body then goes at its start
// (left-justified or after the sign of a zero-filled field) or at its end.
// With the width a constant, the fill is a store of constant length.
[[gnu::always_inline]] inline std::size_t put_width(char* p, const Spec& spec, char fill,
                                                    std::size_t length) {
  auto width = static_cast<std::size_t>(spec.width);
  if (width > 0) std::memset(p, fill, width);
  return width > length ? width - length : 0;
}

// The integer with its sign, zeros and padding, as printf writes it.
[[gnu::always_inline]] inline char* put_integer(char* p, const Spec& spec, long value) {
  if (spec.size == 'h') {
    value = static_cast<short>(value);
  } else if (spec.size != 'l') {
    value = static_cast<int>(value);
  }
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  // An explicit precision of 0 writes no digits for the value 0.
  int digits = spec.precision == 0 && value == 0 ? 0 : digit_count(magnitude);
  int zeros = spec.precision > digits ? spec.precision - digits : 0;
  char sign = value < 0 ? '-' : spec.plus ? '+' : spec.blank ? ' ' : '\0';
  int length = digits + zeros + (sign != '\0' ? 1 : 0);
  bool zero_fill = !spec.left && spec.zero && spec.precision < 0;
  std::size_t fill = put_width(p, spec, zero_fill ? '0' : ' ', static_cast<std::size_t>(length));
  char* body = spec.left || zero_fill ? p : p + fill;
  if (sign != '\0') *body++ = sign;
  if (zero_fill) body += fill;
  if (zeros > 0) std::memset(body, '0', static_cast<std::size_t>(zeros));
  body += zeros + digits;
  if (digits > 0) put_digits(body, magnitude);
  return p + fill + static_cast<std::size_t>(length);
}

// Characters and texts are padded with blanks only.
[[gnu::always_inline]] inline char* put_text(char* p, const Spec& spec, std::string_view text) {
  std::size_t fill = put_width(p, spec, ' ', text.size());
  char* body = spec.left ? p : p + fill;
  if (!text.empty()) std::memcpy(body, text.data(), text.size());
  return p + fill + text.size();
}

// One field, in room of at least field_bound characters.
[[gnu::always_inline]] inline char* put_field(char* p, const Spec& spec, const Arg& arg) {
  if (spec.conversion == 'd') return put_integer(p, spec, arg.number);
  if (spec.conversion == 'c') {
    char c = static_cast<char>(arg.number);
    return put_text(p, spec, {&c, 1});
  }
  return put_text(p, spec, text_of(spec, arg));
}

}  // namespace format_detail
}  // namespace lp

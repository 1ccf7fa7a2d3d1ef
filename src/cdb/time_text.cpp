/*
 * Converts between seconds and colon-separated clock text. Writing drops the fraction and sends
 * three fields through append_two_digits. Reading takes exactly two digits per field with
 * two_digits, which moves the shared position only when it succeeds.
 */
#include "cdb/time_text.h"

#include <cmath>
#include <cstdint>

namespace lp {
namespace {

void append_two_digits(std::string& text, std::int64_t value) {
  // The remainder keeps the tens to one character, so 123 hours are written as "23".
  text += static_cast<char>('0' + (value / 10) % 10);
  text += static_cast<char>('0' + value % 10);
}

std::optional<int> two_digits(std::string_view text, std::size_t& pos) {
  if (pos + 2 > text.size()) return std::nullopt;
  char a = text[pos];
  char b = text[pos + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  pos += 2;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

std::string format_time_text(double seconds) {
  std::string text;
  if (!std::isfinite(seconds)) seconds = 0;
  // A negative time keeps its sign in front of the magnitude's fields.
  if (seconds <= -1) text += '-';
  double magnitude = std::fabs(seconds);
  std::int64_t total = magnitude < 1e15 ? static_cast<std::int64_t>(magnitude) : 0;
  // 3725 seconds give 01, then 125 / 60 = 02, then 05.
  append_two_digits(text, total / 3600);
  text += ':';
  append_two_digits(text, total % 3600 / 60);
  text += ':';
  append_two_digits(text, total % 60);
  return text;
}

std::optional<float> parse_time_text(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  auto hours = two_digits(text, pos);
  if (!hours || pos >= text.size() || text[pos] != ':') return std::nullopt;
  ++pos;
  auto minutes = two_digits(text, pos);
  if (!minutes) return std::nullopt;
  // The largest input, 99:99:99, is 362439 seconds, which a float holds exactly.
  int value = *hours * 3600 + *minutes * 60;
  if (pos < text.size() && text[pos] == ':') {
    ++pos;
    auto secs = two_digits(text, pos);
    if (!secs) return std::nullopt;
    value += *secs;
  }
  return static_cast<float>(value);
}

}  // namespace lp

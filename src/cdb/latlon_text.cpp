/*
 * Converts angles in seconds of arc to hemisphere-lettered text and back. Formatting splits the
 * magnitude into an Angle, then one of two append functions rounds the last field, carries and
 * writes zero-padded fields. Parsing moves a Cursor from left to right and gives up at the first
 * character that does not fit. Both directions take their letters and degree width from style_of,
 * so they agree on the layout.
 */
#include "cdb/latlon_text.h"

#include <cmath>
#include <cstdint>

#include "cdb/number_text.h"

namespace lp {
namespace {

struct LatLonStyle {
  char positive;
  char negative;
  std::size_t degree_digits;
};

constexpr LatLonStyle style_of(LatLonKind kind) {
  return kind == LatLonKind::Latitude ? LatLonStyle{'N', 'S', 2} : LatLonStyle{'E', 'W', 3};
}

// Appends the separator (none when 0) and the value with leading zeros to
// at least `digits` digits.
void append_field(std::string& text, char separator, std::int64_t value, std::size_t digits) {
  if (separator != '\0') text += separator;
  std::string number = integer_text(value);
  if (number.size() < digits) text.append(digits - number.size(), '0');
  text += number;
}

// Degrees, minutes and the rest of a non-negative angle; a field that
// rounding pushed to its limit carries into the next one.
struct Angle {
  std::int64_t degrees = 0;
  std::int64_t minutes = 0;
  std::int64_t seconds = 0;
  std::int64_t hundredths = 0;

  // Runs from the smallest field upwards so that one carry can set off the next: 59 minutes, 59
  // seconds and 100 hundredths become one more degree with zeros behind it. A single subtraction
  // per field is enough because rounding exceeds a limit by one step at most.
  void carry() {
    if (hundredths >= 100) {
      hundredths -= 100;
      ++seconds;
    }
    if (seconds >= 60) {
      seconds -= 60;
      ++minutes;
    }
    if (minutes >= 60) {
      minutes -= 60;
      ++degrees;
    }
  }
};

// Hundredths of a minute, rounded to the nearest.
void append_decimal_minutes(std::string& text, Angle a, double rest, std::size_t degree_digits) {
  // One hundredth of a minute is 0.6 seconds, so a rest of 15 seconds gives 25.
  double scaled = rest / 0.6;
  double whole = std::floor(scaled);
  a.hundredths = static_cast<std::int64_t>(whole);
  if (scaled - whole >= 0.5) ++a.hundredths;
  // Here the hundredths belong to a minute, so they must be folded before carry(), which would
  // move them into the seconds that this form does not print. A rest of 59.9 scales to 99.83,
  // rounds to 100 and becomes one more minute.
  if (a.hundredths >= 100) {
    a.hundredths -= 100;
    ++a.minutes;
  }
  a.carry();
  append_field(text, '\0', a.degrees, degree_digits);
  append_field(text, ':', a.minutes, 2);
  append_field(text, '.', a.hundredths, 2);
}

// Whole seconds, and hundredths of a second when there are any.
void append_seconds(std::string& text, Angle a, double rest, std::size_t degree_digits) {
  double whole = std::floor(rest);
  a.seconds = static_cast<std::int64_t>(whole);
  // Adding 0.005 before the truncation rounds to the nearest hundredth; a fraction of 0.996 gives
  // 100, which carry() turns into a second.
  a.hundredths = static_cast<std::int64_t>((rest - whole + 0.005) * 100);
  a.carry();
  append_field(text, '\0', a.degrees, degree_digits);
  append_field(text, ':', a.minutes, 2);
  append_field(text, ':', a.seconds, 2);
  if (a.hundredths > 0) append_field(text, '.', a.hundredths, 2);
}

}  // namespace

std::string format_latlon(LatLonKind kind, double seconds, bool decimal_minutes) {
  const LatLonStyle style = style_of(kind);
  std::string text(1, seconds < 0 ? style.negative : style.positive);
  double x = std::fabs(seconds);
  // Keeps the casts to whole numbers below within range. The letter has already been chosen from
  // the original sign.
  if (!std::isfinite(x) || x > 1e15) x = 0;
  Angle a;
  // Traced for 163815: 45 degrees take 162000, 30 minutes take 1800, and 15 seconds are the rest.
  a.degrees = static_cast<std::int64_t>(x / 3600);
  a.minutes = static_cast<std::int64_t>((x - 3600.0 * static_cast<double>(a.degrees)) / 60);
  double rest = x - 3600.0 * static_cast<double>(a.degrees) - 60.0 * static_cast<double>(a.minutes);
  if (decimal_minutes) {
    append_decimal_minutes(text, a, rest, style.degree_digits);
  } else {
    append_seconds(text, a, rest, style.degree_digits);
  }
  return text;
}

namespace {

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  void skip_blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  bool at(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool take(char c) {
    if (!at(c)) return false;
    ++pos_;
    return true;
  }
  // Returns '\0' at the end of the text, which matches no hemisphere letter, so empty input fails
  // the caller's first test.
  char take_upper() {
    if (pos_ >= text_.size()) return '\0';
    char c = text_[pos_++];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  // Exactly `count` digits.
  std::optional<int> digits(std::size_t count) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i, ++pos_) {
      // A failed read leaves the position after the digits already taken, so the caller has to
      // abandon the parse.
      if (pos_ >= text_.size() || text_[pos_] < '0' || text_[pos_] > '9') return std::nullopt;
      value = value * 10 + (text_[pos_] - '0');
    }
    return value;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<float> parse_latlon(LatLonKind kind, std::string_view text) {
  const LatLonStyle style = style_of(kind);
  Cursor in(text);
  in.skip_blanks();
  char letter = in.take_upper();
  if (letter != style.positive && letter != style.negative) return std::nullopt;
  // The width is fixed: a latitude of five degrees must be typed N05, and a longitude E005.
  auto degrees = in.digits(style.degree_digits);
  if (!degrees || !in.take(':')) return std::nullopt;
  auto minutes = in.digits(2);
  if (!minutes) return std::nullopt;
  double value = *degrees * 3600.0 + *minutes * 60.0;
  if (in.take(':')) {
    auto seconds = in.digits(2);
    if (!seconds) return std::nullopt;
    value += *seconds;
    if (in.take('.')) {
      auto hundredths = in.digits(2);
      if (!hundredths) return std::nullopt;
      value += *hundredths * 0.01;
    }
  } else {
    // Without a second colon a point is required, so degrees and minutes alone do not parse.
    if (!in.take('.')) return std::nullopt;
    auto hundredths = in.digits(2);
    if (!hundredths) return std::nullopt;
    value += *hundredths * 0.6;
  }
  if (letter == style.negative) value = -value;
  // Near 180 degrees (648000 seconds) neighbouring floats are 0.0625 apart, so hundredths of a
  // second come back only approximately.
  return static_cast<float>(value);
}

}  // namespace lp

/*
 * Checks the text forms of latitude, longitude and time of day against plain counts of seconds.
 * Formatting and parsing have separate tables: the formatting rows look at rounding and carries,
 * the parsing rows at which shapes are accepted. The sign of the seconds stands for the letter,
 * negative for S and W, and dms builds the expected numbers for both tables.
 */
#include <gtest/gtest.h>

#include "cdb/latlon_text.h"
#include "cdb/time_text.h"

namespace lp {
namespace {

constexpr auto kLat = LatLonKind::Latitude;
constexpr auto kLon = LatLonKind::Longitude;

// Fields are neither limited nor signed, so dms(99, 99, 99) is simply 362439. For south or west
// the whole result is negated, not the degrees alone.
double dms(int d, int m, double s) {
  return d * 3600.0 + m * 60.0 + s;
}

struct FormatCase {
  LatLonKind kind;
  double seconds;
  bool decimal_minutes;
  const char* text;
};

// A carry must happen after rounding: 59.9 seconds are 0.998 minutes, which round to 1.00 and so
// give 31.00, where rounding without a carry would print 30 with a full minute left over. A
// fraction that rounds to zero hundredths, as in 15.004, is left out.
TEST(FormatLatLon, SecondsOrDecimalMinutesWithCarries) {
  const FormatCase cases[] = {
      {kLat, dms(45, 30, 15), false, "N45:30:15"},
      {kLat, -dms(45, 30, 15.5), false, "S45:30:15.50"},
      {kLat, -dms(45, 30, 15.5), true, "S45:30.26"},
      {kLat, dms(45, 30, 15), true, "N45:30.25"},
      {kLon, dms(122, 5, 30.5), false, "E122:05:30.50"},
      {kLon, -dms(4, 27, 1), false, "W004:27:01"},
      {kLat, 0, false, "N00:00:00"},
      {kLat, dms(45, 30, 15.004), false, "N45:30:15"},
      // Rounding that reaches the next unit carries into it.
      {kLat, dms(45, 30, 59.996), false, "N45:31:00"},
      {kLat, dms(45, 59, 59.999), false, "N46:00:00"},
      {kLat, dms(45, 30, 59.9), true, "N45:31.00"},
      {kLon, dms(179, 59, 59.8), true, "E180:00.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_latlon(c.kind, c.seconds, c.decimal_minutes), c.text) << c.text;
  }
}

// An empty `seconds` means the text must be refused.
struct ParseCase {
  LatLonKind kind;
  const char* text;
  std::optional<double> seconds;
};

// Digit counts are strict: two for latitude degrees, three for longitude, and two after a decimal
// point, so 15.50 is read and 15.5 is not. Ranges are not checked, which is why N99:99:99 gives a
// number, and text after a complete value is ignored.
TEST(ParseLatLon, ExactDigitsSignLetterAndSeparators) {
  const ParseCase cases[] = {
      {kLon, "e122:05:30", dms(122, 5, 30)},
      {kLat, "N45:30:00", dms(45, 30, 0)},
      {kLat, "N45:30.00", dms(45, 30, 0)},
      {kLat, "N45:30.25", dms(45, 30, 15)},
      {kLat, "  s45:30:15.50", -dms(45, 30, 15.5)},
      {kLat, "N45:30:15x", dms(45, 30, 15)},
      {kLat, "N99:99:99", dms(99, 99, 99)},
      {kLon, "W180:00:00", -dms(180, 0, 0)},
      {kLat, "N45:30", std::nullopt},
      {kLat, "N45:30:1", std::nullopt},
      {kLat, "N45:30:15.5", std::nullopt},
      {kLat, "N4:30:00", std::nullopt},
      {kLat, "E45:30:00", std::nullopt},
      {kLon, "E12:05:30", std::nullopt},
      {kLat, "", std::nullopt},
      {kLat, "45:30:00", std::nullopt},
  };
  for (const auto& c : cases) {
    auto parsed = parse_latlon(c.kind, c.text);
    // Stops at a mismatch, since the comparison below reads both optionals.
    ASSERT_EQ(parsed.has_value(), c.seconds.has_value()) << c.text;
    if (parsed) {
      EXPECT_FLOAT_EQ(*parsed, static_cast<float>(*c.seconds)) << c.text;
    }
  }
}

// Seconds are cut, not rounded, so 59.9 stays at 59. Hours above 99 lose their leading digits: 123
// becomes 23.
TEST(TimeText, FormatWritesTheLastTwoDigitsOfEachField) {
  EXPECT_EQ(format_time_text(8 * 3600 + 30 * 60 + 15), "08:30:15");
  EXPECT_EQ(format_time_text(59.9), "00:00:59");
  EXPECT_EQ(format_time_text(0), "00:00:00");
  EXPECT_EQ(format_time_text(123 * 3600 + 5), "23:00:05");
  EXPECT_EQ(format_time_text(-90), "-00:01:30");
}

// Seconds count as given once a second colon follows the minutes: "08:30xyz" reads as 08:30, but
// "08:30:1" is refused for its single digit.
TEST(TimeText, ParseHoursMinutesAndOptionalSeconds) {
  EXPECT_EQ(parse_time_text("08:30"), 8 * 3600.0f + 30 * 60.0f);
  EXPECT_EQ(parse_time_text("08:30xyz"), 8 * 3600.0f + 30 * 60.0f);
  EXPECT_EQ(parse_time_text("  08:30:15"), 8 * 3600.0f + 30 * 60.0f + 15);
  EXPECT_EQ(parse_time_text("99:99"), 99 * 3600.0f + 99 * 60.0f);
  EXPECT_EQ(parse_time_text("8:30"), std::nullopt);
  EXPECT_EQ(parse_time_text("08:30:1"), std::nullopt);
  EXPECT_EQ(parse_time_text("08-30"), std::nullopt);
  EXPECT_EQ(parse_time_text(""), std::nullopt);
}

}  // namespace
}  // namespace lp

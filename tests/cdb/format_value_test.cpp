/*
 * Checks how a stored value becomes display text and how a refusal becomes the text of a message
 * box. The first test gives each row of a table its own InitSettings before calling
 * format_cdb_value, so a flag set for one row cannot reach the next. The second sends refusals
 * through show_refusal into a RecordingUiPort, which keeps the texts in the order shown.
 */
#include <gtest/gtest.h>

#include "cdb/cdb_value.h"
#include "shell/recording_ui_port.h"

namespace lp {
namespace {

struct FormatCase {
  DataType type;
  CdbValue value;
  bool latlon_format;
  const char* text;
};

// Angles are held in seconds: 163815 is 45*3600 + 30*60 + 15, and the quarter minute at its end
// gives 30.25 when latlon_format is set. 12.25 has an exact binary form, so one decimal is a tie
// and goes to the even digit, 12.2.
TEST(FormatCdbValue, DisplayFormOfEachType) {
  const FormatCase cases[] = {
      {DataType::UNDEFINED, std::int32_t{42}, false, "42"},
      {DataType::ALPHANUMERIC, std::string("abc  "), false, "abc  "},
      {DataType::DEGREES, 90.0f, false, "90.0"},
      {DataType::DEGREES, 12.25f, false, "12.2"},
      {DataType::BOOLEAN, std::int32_t{0}, false, "OFF"},
      {DataType::BOOLEAN, std::int32_t{5}, false, "ON"},
      {DataType::INTEGER, std::int32_t{-7}, false, "-7"},
      {DataType::LATITUDE, 163815.0f, false, "N45:30:15"},
      {DataType::LATITUDE, 163815.0f, true, "N45:30.25"},
      {DataType::LONGITUDE, -439530.5f, false, "W122:05:30.50"},
      {DataType::REAL, 1.5f, false, "1.500"},
      {DataType::TIME, 30615.0f, false, "08:30:15"},
      {DataType::OCTAL, std::int32_t{4095}, false, "7777"},
      {DataType::Z_FORMAT, std::int32_t{17}, false, "17"},
      // A value held in another form is converted first.
      {DataType::REAL, std::int32_t{2}, false, "2.000"},
      {DataType::INTEGER, std::string("12"), false, "12"},
      {DataType::INTEGER, 3.9f, false, "3"},
  };
  for (const auto& c : cases) {
    InitSettings settings;
    settings.flags.LATLON_FORMAT = c.latlon_format;
    EXPECT_EQ(format_cdb_value(c.type, c.value, settings), c.text) << c.text;
  }
}

// A refusal with a number of its own shows that number; one that is free text shows as number 0
// with the text in brackets.
TEST(Refusal, ShownAsItsMessageOrFreeText) {
  RecordingUiPort ui;
  show_refusal(ui, kOutOfRange);
  show_refusal(ui, kTimeFormat);
  show_refusal(ui, kLatitudeFormat);
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{
                "Error <52> : Input value out of range",
                "Error <0> : [Time must be of format HH:MM:SS or HH:MM]",
                "Error <71> : Latitude format is N or S follow by XX:XX:XX.XX or XX:XX:XX"}));
}

}  // namespace
}  // namespace lp

/*
 * Checks the two ways a typed text is entered into a node with optional limits.
 * enter_value_clamped moves a value that is out of range to the nearest limit, while
 * enter_value_checked refuses it with a message. Both return a ValueEntry, and both sets of rows
 * use the same EntryCase and the same expect_entry, so the tables can be read side by side to see
 * where the two differ.
 */
#include <gtest/gtest.h>

#include "cdb/value_entry.h"

namespace lp {
namespace {

using Outcome = ValueEntry::Outcome;

// One row for either way of entry. `value` counts when the outcome is Value; other rows leave it
// empty.
struct EntryCase {
  const char* name;
  ValueNode node;
  const char* text;
  Outcome outcome;
  CdbValue value;
  std::optional<Refusal> message;
  // GoogleTest finds this by argument lookup and prints the row's name in a failure in place of
  // its raw bytes.
  friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

// Limits are texts for every type, as the entry functions parse them by the node's type: "12:00"
// for a time, "N10:00:00" for a latitude.
ValueNode node(DataType type, std::optional<std::string_view> min = std::nullopt,
               std::optional<std::string_view> max = std::nullopt) {
  return {type, min, max};
}

void expect_entry(const ValueEntry& got, const EntryCase& c) {
  EXPECT_EQ(got.outcome, c.outcome);
  // Compared for each outcome, since a stored value can come with a message too:
  // AlphaShorterThanMinimum stores an empty text and still reports kOutOfRange.
  EXPECT_EQ(got.message, c.message);
  if (c.outcome == Outcome::Value) {
    EXPECT_EQ(got.value, c.value);
  }
}

class ClampedEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ClampedEntryTest, CorrectsSilently) {
  expect_entry(enter_value_clamped(GetParam().node, GetParam().text), GetParam());
}

// Text is padded with blanks or cut to the maximum, and without a maximum its trailing blanks go.
// The value cell limits the padding: a maximum of 200 still gives 81 characters. Numbers are read
// from the start of the text, so "25x" is 25 and is lowered to 20. Octal input is base 8 but its
// limits are decimal: 777 is 511, which is lowered to 100. A limit that does not parse is ignored,
// but text in the wrong format is still refused.
const EntryCase kClampedCases[] = {
    {"EmptyRemoves", node(DataType::INTEGER), "   ", Outcome::Remove, {}, {}},
    {"AlphaPaddedToMaximum",
     node(DataType::ALPHANUMERIC, {}, "8"),
     "abc",
     Outcome::Value,
     std::string("abc     "),
     {}},
    {"AlphaCutToMaximum",
     node(DataType::ALPHANUMERIC, {}, "2"),
     "abc",
     Outcome::Value,
     std::string("ab"),
     {}},
    {"AlphaTrailingBlanksGo",
     node(DataType::ALPHANUMERIC),
     "ab  ",
     Outcome::Value,
     std::string("ab"),
     {}},
    {"AlphaShorterThanMinimum", node(DataType::ALPHANUMERIC, "3"), "ab", Outcome::Value,
     std::string(), kOutOfRange},
    {"AlphaCutToTheValueCell",
     node(DataType::ALPHANUMERIC, {}, "200"),
     "x",
     Outcome::Value,
     std::string("x") + std::string(80, ' '),
     {}},
    {"DegreesAboveTheTop", node(DataType::DEGREES), "400", Outcome::Value, 359.9f, {}},
    {"DegreesBelowZero", node(DataType::DEGREES), "-5", Outcome::Value, 0.0f, {}},
    {"IntegerRaised",
     node(DataType::INTEGER, "10", "20"),
     "5",
     Outcome::Value,
     std::int32_t{10},
     {}},
    {"IntegerLowered",
     node(DataType::INTEGER, "10", "20"),
     "25x",
     Outcome::Value,
     std::int32_t{20},
     {}},
    {"IntegerLeadingNumber", node(DataType::INTEGER), "12.7", Outcome::Value, std::int32_t{12}, {}},
    {"RealLowered", node(DataType::REAL, "0.0", "1.5"), "2", Outcome::Value, 1.5f, {}},
    {"LatitudeParsedAndRaised",
     node(DataType::LATITUDE, "N10:00:00"),
     "n05:00:00",
     Outcome::Value,
     36000.0f,
     {}},
    {"LatitudeLimitThatDoesNotParseIsIgnored",
     node(DataType::LATITUDE, "bad"),
     "S05:00:00",
     Outcome::Value,
     -18000.0f,
     {}},
    {"LatitudeRefused", node(DataType::LATITUDE), "N45:30", Outcome::Refused, {}, kLatitudeFormat},
    {"LongitudeRefused",
     node(DataType::LONGITUDE),
     "E45:30:00",
     Outcome::Refused,
     {},
     kLongitudeFormat},
    {"TimeLowered",
     node(DataType::TIME, "00:00:00", "12:00"),
     "13:00",
     Outcome::Value,
     43200.0f,
     {}},
    {"TimeRefused", node(DataType::TIME), "8:30", Outcome::Refused, {}, kTimeFormat},
    {"OctalDigitsOnly", node(DataType::OCTAL), "9", Outcome::Refused, {}, kOctalInput},
    {"OctalLimitsAreDecimal",
     node(DataType::OCTAL, {}, "100"),
     "777",
     Outcome::Value,
     std::int32_t{100},
     {}},
    {"OctalInBase8", node(DataType::OCTAL), "17", Outcome::Value, std::int32_t{15}, {}},
    {"BooleanNotTyped", node(DataType::BOOLEAN), "ON", Outcome::Unchanged, {}, {}},
    {"ZFormatNotTyped", node(DataType::Z_FORMAT), "1", Outcome::Unchanged, {}, {}},
};

// The row's name becomes part of the test's name, so it must be unique in its table and hold no
// blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Panel, ClampedEntryTest, ::testing::ValuesIn(kClampedCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

class CheckedEntryTest : public ::testing::TestWithParam<EntryCase> {};

// Takes the same arguments as the clamped entry, but a value outside the limits is not stored.
TEST_P(CheckedEntryTest, RefusesOutOfRange) {
  expect_entry(enter_value_checked(GetParam().node, GetParam().text), GetParam());
}

// The limits themselves are allowed: 10 passes a maximum of 10, and 12:00:01 is refused one second
// above 12:00. "129" is read as octal 12, which is 10, because reading stops at the 9; octal 10 is
// 8 and so lies above 7. Unlike the clamped entry, a limit that does not parse refuses the input
// with the message of its format. Short text is still padded to the maximum, but text that is too
// long is refused, not cut.
const EntryCase kCheckedCases[] = {
    {"AlphaPaddedToMaximum",
     node(DataType::ALPHANUMERIC, "1", "8"),
     "abc",
     Outcome::Value,
     std::string("abc     "),
     {}},
    {"AlphaShorterThanMinimum",
     node(DataType::ALPHANUMERIC, "4", "8"),
     "abc",
     Outcome::Refused,
     {},
     kOutOfRange},
    {"AlphaLongerThanMaximum",
     node(DataType::ALPHANUMERIC, {}, "2"),
     "abc",
     Outcome::Refused,
     {},
     kOutOfRange},
    {"DegreesAboveTheTop", node(DataType::DEGREES), "400", Outcome::Refused, {}, kOutOfRange},
    {"DegreesTop", node(DataType::DEGREES), "359.9", Outcome::Value, 359.9f, {}},
    {"IntegerAbove", node(DataType::INTEGER, "0", "10"), "11", Outcome::Refused, {}, kOutOfRange},
    {"IntegerInside",
     node(DataType::INTEGER, "0", "10"),
     "10",
     Outcome::Value,
     std::int32_t{10},
     {}},
    {"OctalStopsAtANonOctalDigit",
     node(DataType::OCTAL, {}, "10"),
     "129",
     Outcome::Value,
     std::int32_t{10},
     {}},
    {"OctalAbove", node(DataType::OCTAL, {}, "7"), "10", Outcome::Refused, {}, kOutOfRange},
    {"LatitudeLimitThatDoesNotParse",
     node(DataType::LATITUDE, "bad"),
     "N01:00:00",
     Outcome::Refused,
     {},
     kLatitudeFormat},
    {"LatitudeBelow",
     node(DataType::LATITUDE, "N10:00:00"),
     "N05:00:00",
     Outcome::Refused,
     {},
     kOutOfRange},
    {"LongitudeBadText", node(DataType::LONGITUDE), "x", Outcome::Refused, {}, kLongitudeFormat},
    {"RealAbove", node(DataType::REAL, "0.0", "1.5"), "1.6", Outcome::Refused, {}, kOutOfRange},
    {"RealInside", node(DataType::REAL, "0.0", "1.5"), "0.25", Outcome::Value, 0.25f, {}},
    {"TimeLimitThatDoesNotParse",
     node(DataType::TIME, {}, "noon"),
     "08:00",
     Outcome::Refused,
     {},
     kTimeFormat},
    {"TimeAbove", node(DataType::TIME, {}, "12:00"), "12:00:01", Outcome::Refused, {}, kOutOfRange},
    {"TimeInside", node(DataType::TIME, {}, "12:00"), "11:59:59", Outcome::Value, 43199.0f, {}},
    {"BooleanAccepted", node(DataType::BOOLEAN), "ON", Outcome::Unchanged, {}, {}},
};

// The prefix keeps these tests apart from the panel's in a filter.
INSTANTIATE_TEST_SUITE_P(Dialog, CheckedEntryTest, ::testing::ValuesIn(kCheckedCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp

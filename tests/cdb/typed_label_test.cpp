/*
 * Checks how typed text becomes a value once the user has chosen a data type. typed_label_value
 * returns a ValueEntry whose outcome says whether `value` or `message` counts, and the table
 * compares them by that rule.
 */
#include <gtest/gtest.h>

#include "cdb/typed_label.h"

namespace lp {
namespace {

using Outcome = ValueEntry::Outcome;

// An integer is cut at the point, 12.5 to 12, but a sign in the middle is refused, and so is the
// exponent in "1e3" for a real. Booleans are matched in any case and kept as the text ON or OFF,
// not as a number.
TEST(TypedLabelValue, ByTheChosenType) {
  struct Case {
    DataType type;
    const char* text;
    Outcome outcome;
    CdbValue value;
    std::optional<Refusal> message;
  };
  const Case cases[] = {
      {DataType::UNDEFINED, "1", Outcome::Refused, {}, kDatatypeNotDefined},
      {DataType::DEGREES, "1", Outcome::Refused, {}, kDatatypeNotDefined},
      {DataType::INTEGER, "12.5", Outcome::Value, std::int32_t{12}, {}},
      {DataType::INTEGER, "-3", Outcome::Value, std::int32_t{-3}, {}},
      {DataType::INTEGER, "1-2", Outcome::Refused, {}, kValueTypeMismatch},
      {DataType::REAL, "1e3", Outcome::Refused, {}, kValueTypeMismatch},
      {DataType::REAL, "-0.25", Outcome::Value, -0.25f, {}},
      {DataType::BOOLEAN, "on", Outcome::Value, std::string("ON"), {}},
      {DataType::BOOLEAN, "Off", Outcome::Value, std::string("OFF"), {}},
      {DataType::BOOLEAN, "yes", Outcome::Refused, {}, kWrongBoolean},
      {DataType::ALPHANUMERIC, "Any Text", Outcome::Value, std::string("Any Text"), {}},
  };
  for (const auto& c : cases) {
    ValueEntry got = typed_label_value(c.type, c.text);
    EXPECT_EQ(got.outcome, c.outcome) << c.text;
    EXPECT_EQ(got.message, c.message) << c.text;
    if (c.outcome == Outcome::Value) {
      EXPECT_EQ(got.value, c.value) << c.text;
    }
  }
}

// Overlong text is accepted and shortened, not refused.
TEST(TypedLabelValue, AlphaIsCutToTheValueCell) {
  ValueEntry got = typed_label_value(DataType::ALPHANUMERIC, std::string(100, 'a'));
  EXPECT_EQ(std::get<std::string>(got.value).size(), kValueTextCapacity);
}

}  // namespace
}  // namespace lp

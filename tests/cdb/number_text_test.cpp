#include <gtest/gtest.h>

#include <limits>

#include "cdb/number_text.h"

namespace lp {
namespace {

TEST(NumberText, LeadingNumbersAsTheCLibraryReadsThem) {
  EXPECT_EQ(leading_real("12abc"), 12.0);
  EXPECT_EQ(leading_real("  -0.5e1x"), -5.0);
  EXPECT_EQ(leading_real("+.25"), 0.25);
  EXPECT_EQ(leading_real("5."), 5.0);
  EXPECT_EQ(leading_real("1e"), 1.0);
  EXPECT_EQ(leading_real("."), std::nullopt);
  EXPECT_EQ(leading_real("-"), std::nullopt);
  EXPECT_EQ(leading_real("abc"), std::nullopt);
  EXPECT_EQ(real_or_zero("abc"), 0.0);
  EXPECT_EQ(leading_real("1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(leading_integer("12.5"), 12);
  EXPECT_EQ(leading_integer(" -42x"), -42);
  EXPECT_EQ(leading_integer("x"), 0);
  EXPECT_EQ(leading_integer("99999999999"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(leading_integer("-99999999999"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(leading_octal("777"), 511);
  EXPECT_EQ(leading_octal("7789"), 63);
}

TEST(NumberText, WritesAsPrintfInTheCLocale) {
  EXPECT_EQ(fixed_text(2.5, 6), "2.500000");
  EXPECT_EQ(fixed_text(0.12345, 3), "0.123");
  EXPECT_EQ(fixed_text(-0.0004, 3), "-0.000");
  EXPECT_EQ(fixed_text(std::numeric_limits<double>::infinity(), 3), "inf");
  EXPECT_EQ(integer_text(-42), "-42");
  EXPECT_EQ(octal_text(8), "10");
  EXPECT_EQ(octal_text(-1), "37777777777");  // the 32-bit pattern, as "%o" of a long
  EXPECT_EQ(truncate_to_int32(-2.9), -2);
  EXPECT_EQ(truncate_to_int32(1e20), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(to_float(1e300), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace lp

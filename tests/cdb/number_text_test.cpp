/*
 * Checks reading a number from the start of a text and writing numbers back as text. Reals are
 * read in two ways and compared: leading_real gives the result under test, and converted gives the
 * expected one through std::from_chars. Both a fixed table and a long run of random texts go
 * through that comparison, in expect_converted. Integers, octal numbers and the conversions that
 * hold a value inside its type are checked against written results.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cdb/number_text.h"

namespace lp {
namespace {

// Text without a number gives nullopt from leading_real but 0 from real_or_zero and
// leading_integer, so a caller who must tell "abc" from "0" needs the first. An exponent without
// digits is left unread, and integers too large for 32 bits stop at the nearest limit. Octal
// reading ends at the first digit above 7: "7789" reads as 77, which is 63.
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

// A full decimal conversion of the number the text starts with, after
// blanks: what every real read must give, however it is read.
std::optional<double> converted(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // std::from_chars takes no leading plus, so it is dropped here. A second sign keeps the plus in
  // place, otherwise "+-1" would be read as -1 instead of being refused.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  double value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number beyond the range of double also ends here, while leading_real gives infinity for
  // 1e999. Texts that overflow therefore cannot go through this comparison.
  if (result.ec != std::errc{}) return std::nullopt;
  return value;
}

// A failed ASSERT leaves this function alone, so the loops that call it still go on to their next
// text.
void expect_converted(const std::string& text) {
  std::optional<double> read = leading_real(text);
  std::optional<double> expected = converted(text);
  ASSERT_EQ(read.has_value(), expected.has_value()) << "'" << text << "'";
  if (!read) return;
  // Compared bit for bit: a sign of zero or a last bit of rounding counts.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected))
      << "'" << text << "'";
}

TEST(NumberText, RealsReadAsAFullDecimalConversionReadsThem) {
  // Besides odd signs and cut-off exponents, the rows hold values where the last bit is easily
  // lost. 9007199254740993 is 2^53 + 1, which no double can hold, so it must round to
  // 9007199254740992; the last row is the largest finite double.
  const std::vector<std::string> table = {"12.5",
                                          " 12.5",
                                          "  99.0",
                                          "-0.25",
                                          "+0.25",
                                          "-0",
                                          "-0.0",
                                          "+.5",
                                          "5.",
                                          "300",
                                          "0.1",
                                          "0.3",
                                          "2.675",
                                          "1.005",
                                          "123456789012345",
                                          "1234567890123456",
                                          "0.000000000000001",
                                          "99999999999999.9",
                                          "9007199254740993",
                                          "1e5",
                                          "-1.5E-3",
                                          "2.5e+2",
                                          "1e",
                                          "1e+",
                                          "3.25x",
                                          "7.5,2",
                                          "12.5.6",
                                          "--1",
                                          "+-1",
                                          "-+1",
                                          ".",
                                          "-.",
                                          "",
                                          "  ",
                                          "abc",
                                          "\t-4.75",
                                          "0000000000000000000001.5",
                                          "1.7976931348623157e308"};
  for (const std::string& text : table) expect_converted(text);
}

TEST(NumberText, ShortRealsOfEveryShapeReadAsAFullConversion) {
  // The fixed seed repeats the same texts on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 random(17);
  // 40 of the 44 characters are digits, so most picks extend a number and signs, points and blanks
  // stay rare. There is no exponent letter, and with 18 characters at most no value can overflow.
  const std::string alphabet = "0123456789012345678901234567890123456789.-+ ";
  std::uniform_int_distribution<std::size_t> length(1, 18);
  // Both bounds of the distribution are inclusive, hence the minus one.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int n = 0; n < 20000; ++n) {
    std::string text(length(random), ' ');
    for (char& c : text) c = alphabet[pick(random)];
    expect_converted(text);
  }
}

// A negative number that rounds to zero keeps its minus sign. The conversions cut toward zero and
// hold what does not fit at the limit of the type, so 1e300 becomes the largest float and not
// infinity.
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

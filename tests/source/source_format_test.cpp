/*
 * Writes the same values through sfmt, sfmt_runtime and append_fixed and through the C library's
 * snprintf, and expects equal texts. The c_ helpers give the expected side; the expect templates
 * run a fixed format over a list of values. Where printf gives no model, as for conversions that
 * are not supported, embedded NULs in appended texts and trimmed reals, the expected text is
 * written out in the test. The template form takes its format while compiling and the run-time
 * form as an argument, and both must follow the same rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "source/fixed_point_text.h"
#include "source/source_format.h"

// The writer's own formatter against the C library's printf on the same
// formats and values: every text of the page files must come out alike.
namespace lp {
namespace {

// The argument must fit the conversion: a long for ld, an int for the rest, where the cast keeps
// the low 32 bits. The count n is that of the whole text even when the buffer is too short, so a
// result must stay under 128 characters.
std::string c_format_int(const char* format, long value) {
  char buffer[128];
  std::string spec(format);
  bool is_long = spec.find("ld") != std::string::npos;
  int n = is_long ? std::snprintf(buffer, sizeof buffer, format, value)
                  : std::snprintf(buffer, sizeof buffer, format, static_cast<int>(value));
  return std::string(buffer, static_cast<std::size_t>(n));
}

TEST(SourceFormat, IntegersAsPrintfWritesThem) {
  const std::vector<const char*> formats = {
      "%hd",  "%3hd",   "%2hd",   "%4hd",   "%2.2hd", "%4.4hd", "%d",     "%02d",
      "%-2d", "%4.4d",  "%ld",    "%c",     "%+d",    "% d",    "%-5hd|", "%05hd",
      "%.0d", "%08.3d", "x=%hd,", "%-3ld;", "%10ld",  "%.3ld",  "%-+6d|",
  };
  // The list goes round the limits of a short, since %hd keeps the low 16 bits: 32768 prints as
  // -32768, 65535 as -1 and 70000 as 4464.
  const std::vector<long> values = {0,     1,      -1,     7,       -7,          42,          99,
                                    100,   12345,  32767,  32768,   -32768,      -32769,      65535,
                                    70000, -40000, 123456, -123456, 2147483647L, -2147483647L};
  for (const char* format : formats) {
    for (long value : values) {
      std::string spec(format);
      // Only printable characters are tried for %c, which leaves 42, 99 and 100 of the values.
      if (spec.find('c') != std::string::npos && (value < 32 || value > 126)) continue;
      // The C formatter takes an int for every size but "l": the value as
      // the argument of sfmt passes it.
      EXPECT_EQ(sfmt_runtime(format, value), c_format_int(format, value))
          << "format " << format << " value " << value;
    }
  }
}

TEST(SourceFormat, TextsAsPrintfWritesThem) {
  const std::string long_text(300, 'Q');
  const std::vector<const char*> formats = {"%s",   "%16s", "%-16s|", "'%s'",         "%.3s",
                                            "%55s", "%60s", "%5.2s",  "[%s] and [%s]"};
  const std::vector<std::string> texts = {
      "", "A", "XZALT(2)", "HELLO WORLD   ", "SIXTEEN_CHARS_XX", long_text};
  for (const char* format : formats) {
    for (const std::string& text : texts) {
      // The first call only measures; the second needs one place more for the closing NUL, which
      // the resize then drops. Formats with one %s ignore the second argument.
      int n = std::snprintf(nullptr, 0, format, text.c_str(), text.c_str());
      std::string expected(static_cast<std::size_t>(n) + 1, '\0');
      std::snprintf(expected.data(), expected.size(), format, text.c_str(), text.c_str());
      expected.resize(static_cast<std::size_t>(n));
      EXPECT_EQ(sfmt_runtime(format, text.c_str(), text.c_str()), expected)
          << "format " << format << " text " << text;
    }
  }
}

// A format given as a template argument is written by code made for its
// flags and width: the same texts as printf, for every value.
template <format_detail::FormatText F>
void expect_integers_as_printf(const std::vector<long>& values) {
  // The value goes to sfmt as a long whatever the format, so the template form must narrow it
  // itself to match the int given to printf.
  for (long value : values) {
    EXPECT_EQ(sfmt<F>(value), c_format_int(F.text, value)) << "format " << F.text;
  }
}

// The text is given once as a string and once as a view, so a format with two %s covers both
// argument types.
template <format_detail::FormatText F>
void expect_texts_as_printf(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    char buffer[1024];
    int n = std::snprintf(buffer, sizeof buffer, F.text, text.c_str(), text.c_str());
    std::string expected(buffer, static_cast<std::size_t>(n));
    EXPECT_EQ(sfmt<F>(text, std::string_view(text)), expected) << "format " << F.text;
  }
}

// The limits of long test the narrowing: where long has 64 bits, the largest prints as -1 under
// %hd and %d and the smallest as 0.
TEST(SourceFormat, StaticFormatsAsPrintfWritesThem) {
  const std::vector<long> values = {0,
                                    1,
                                    -1,
                                    7,
                                    -7,
                                    42,
                                    99,
                                    100,
                                    32767,
                                    32768,
                                    -32768,
                                    -32769,
                                    65535,
                                    70000,
                                    -40000,
                                    123456,
                                    -123456,
                                    2147483647L,
                                    -2147483647L,
                                    std::numeric_limits<long>::min(),
                                    std::numeric_limits<long>::max()};
  expect_integers_as_printf<"%hd">(values);
  expect_integers_as_printf<"%3hd,">(values);
  expect_integers_as_printf<"%2.2hd">(values);
  expect_integers_as_printf<"page%4.4hd.src">(values);
  expect_integers_as_printf<"%d">(values);
  expect_integers_as_printf<"%02d:">(values);
  expect_integers_as_printf<"%-2d|">(values);
  expect_integers_as_printf<"%ld">(values);
  expect_integers_as_printf<"%10ld">(values);
  expect_integers_as_printf<"%-+6d|">(values);
  expect_integers_as_printf<"% d">(values);
  expect_integers_as_printf<"%05hd">(values);
  expect_integers_as_printf<"%.0d">(values);
  // A precision switches off the zero flag, so 7 comes out as five spaces and 007.
  expect_integers_as_printf<"%08.3d">(values);
  const std::vector<std::string> texts = {"", "A", "XZALT(2)", "SIXTEEN_CHARS_XX",
                                          std::string(300, 'Q')};
  expect_texts_as_printf<"%s|%s">(texts);
  expect_texts_as_printf<"'%16s', %-16s|">(texts);
  expect_texts_as_printf<"%.3s%5.2s">(texts);
  expect_texts_as_printf<"%60s%%%s">(texts);
}

// A line whose format takes no text, no character and has no line feed of
// its own cannot break; the others may.
TEST(SourceFormat, FormatsThatMayBreakALine) {
  // Numbers alone cannot bring a line feed. A %s or %c counts as able to, whatever argument it
  // later gets.
  EXPECT_FALSE(format_detail::may_hold_line_feed(format_detail::FormatText("!VAD:LESX %hd, %3hd")));
  EXPECT_TRUE(format_detail::may_hold_line_feed(format_detail::FormatText("       TIME=%s,")));
  EXPECT_TRUE(format_detail::may_hold_line_feed(format_detail::FormatText("!VAD:NODE_V %hd %c")));
  EXPECT_TRUE(format_detail::may_hold_line_feed(format_detail::FormatText("!\n!\n/%hd")));
  EXPECT_EQ(std::string_view(format_detail::joined(format_detail::FormatText("%hd;"), "\r\n").text),
            "%hd;\r\n");
}

// Each form appends to what the string holds, and a format read while the
// program runs writes as the template form does.
TEST(SourceFormat, AppendsKeepWhatIsThere) {
  std::string out = "!VAD:";
  sfmt_to<"CRIT %s,%c,%3hd">(out, "XZALT", '>', 70000);
  out += sfmt_runtime("|%s,%c,%3hd", "XZALT", '>', 70000);
  EXPECT_EQ(out, "!VAD:CRIT XZALT,>,4464|XZALT,>,4464");
  // A text buffer grows past the room it started with and keeps its text.
  TextBuffer buffer(4);
  // These four characters fill the starting room, so the next append has to grow the buffer.
  buffer.append("ITEM");
  // The view has its length given as 7 so that its NUL is part of it; append_texts copies by
  // length, while %s would stop there.
  append_texts(buffer, "=(LABEL=", std::string_view("XZ\0DOOR", 7), std::string(),
               ",VALUE=", std::string("ON"));
  EXPECT_EQ(buffer.view(), std::string_view("ITEM=(LABEL=XZ\0DOOR,VALUE=ON", 28))
      << "texts are kept whole";
  buffer.cut(4);
  sfmt_to<"%5hd|%-3s|%c">(buffer, 70000, "AB", '*');
  EXPECT_EQ(buffer.view(), "ITEM 4464|AB |*");
  EXPECT_EQ(sfmt<"[%s]">(static_cast<const char*>(nullptr)), "[(null)]");
  EXPECT_EQ(sfmt_runtime("[%6s]", static_cast<const char*>(nullptr)), "[(null)]");
  // Short texts are made on the stack, longer ones in the string: both whole.
  EXPECT_EQ(sfmt_runtime("%70s|", "A"), std::string(69, ' ') + "A|");
  EXPECT_EQ(sfmt<"%70s|">("A"), std::string(69, ' ') + "A|");
  // The smallest long takes 20 characters with its sign, just the width asked for, so no space
  // comes before the bar.
  EXPECT_EQ(sfmt<"%-20ld|%ld">(std::numeric_limits<long>::min(), std::numeric_limits<long>::max()),
            "-9223372036854775808|9223372036854775807");
}

TEST(SourceFormat, MixedRecordLinesAndPercentSigns) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // A conversion that is not supported stays in the text and takes no argument: in "%f and %hd"
  // the 3 goes to %hd. A conversion left without an argument stays too, and so does a lone percent
  // sign at the end.
  const std::vector<Case> cases = {
      {sfmt<"!VAD:CRIT %s,%c,%hd,%s,%hd,'%s',%hd,%hd">("XZALT", '>', 4, "100", 3, "N_INT", 1, 0),
       "!VAD:CRIT XZALT,>,4,100,3,'N_INT',1,0"},
      {sfmt<"!VAD:NODE_L %16s, %16s,%2hd,%2hd,%hd %c">("XZDOOR", "OPEN", 1, 4, -1, '*'),
       "!VAD:NODE_L           XZDOOR,             OPEN, 1, 4,-1 *"},
      {sfmt<"100%% of %d%%">(5), "100% of 5%"},
      {sfmt<"page%4.4hd.src">(7), "page0007.src"},
      {sfmt<"no arguments">(), "no arguments"},
      // A conversion that is not one of ours, or without its argument, stays
      // as it stands.
      {sfmt<"%f and %hd">(3), "%f and 3"},
      {sfmt<"%hd and %hd">(3), "3 and %hd"},
      {sfmt<"%%%hd%%">(5), "%5%"},
      {sfmt<"50%">(), "50%"},
      // A format chosen while the program runs is read by the same rules.
      {sfmt_runtime("%%%hd%%", 5), "%5%"},
      {sfmt_runtime("50%"), "50%"},
      {sfmt_runtime("%f and %hd", 3), "%f and 3"},
      {sfmt_runtime("%hd and %hd", 3), "3 and %hd"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

// Strings and views are written as their C strings would be: up to the
// first NUL.
TEST(SourceFormat, StringsAndViewsEndAtTheirFirstNul) {
  // The length 5 is needed, as a string made from the bare literal would end at the NUL.
  const std::string with_nul("AB\0CD", 5);
  EXPECT_EQ(sfmt<"[%s]">(with_nul), "[AB]");
  // Padding is counted after the cut: AB needs two spaces to fill 4.
  EXPECT_EQ(sfmt<"[%4s]">(std::string_view(with_nul)), "[  AB]");
  EXPECT_EQ(sfmt<"[%s|%s]">(std::string("XZ"), std::string_view("ALT(2)")), "[XZ|ALT(2)]");
  // The view has C behind its end and no NUL, so its length must stop the copy.
  EXPECT_EQ(sfmt<"[%s]">(std::string_view("ABC").substr(0, 2)), "[AB]");
  EXPECT_EQ(sfmt<"['%s']">(std::string_view{}), "['']") << "an empty view is an empty text";
}

std::string c_fixed(double value, int decimals) {
  char buffer[512];
  int n = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return std::string(buffer, static_cast<std::size_t>(n));
}

// The bar put in first makes append_fixed add to a string that is not empty; it is then taken off
// again.
std::string fixed(double value, int decimals) {
  std::string out = "|";
  append_fixed(out, value, decimals);
  return out.substr(1);
}

// Exact halves round to even, values just off a half round to the nearer
// side, and what the integers cannot hold takes the general conversion.
TEST(SourceFormat, RealsAsPrintfRoundsThem) {
  // Exact halves show the rule: 2.5 with no decimals gives 2 and 1.5 gives 2, while 0.125 and
  // 0.375 with two give 0.12 and 0.38. A value such as -1e-9 keeps its minus sign even when every
  // digit written is 0.
  const std::vector<double> values = {0.0,
                                      -0.0,
                                      0.5,
                                      1.5,
                                      2.5,
                                      -2.5,
                                      0.125,
                                      0.375,
                                      12.5,
                                      99.0,
                                      -1e-9,
                                      5e-7,
                                      4.9999999e-7,
                                      0.1,
                                      static_cast<double>(0.1F),
                                      static_cast<double>(12.345678F),
                                      1234567.875,
                                      3.0e9,
                                      1e15,
                                      1e300,
                                      -1e300,
                                      5e-324,
                                      std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity(),
                                      std::numeric_limits<double>::quiet_NaN(),
                                      static_cast<double>(std::numeric_limits<float>::max())};
  for (double value : values) {
    // Ten to the 19th still fits an unsigned 64-bit integer and ten to the 20th does not, so the
    // last two counts lie on either side of that limit.
    for (int decimals : {0, 1, 2, 3, 6, 10, 19, 20}) {
      // The C library may write a sign before nan, so the expected text is fixed here.
      if (std::isnan(value)) {
        EXPECT_EQ(fixed(value, decimals), "nan");
        continue;
      }
      EXPECT_EQ(fixed(value, decimals), c_fixed(value, decimals))
          << "value " << value << " decimals " << decimals;
    }
  }
}

TEST(SourceFormat, RandomFloatsAsPrintfRoundsThem) {
  std::mt19937 random(17);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    // Random bits taken as a float reach sizes from the tiniest to the largest, with either sign;
    // infinities and NaNs are skipped below.
    std::uint32_t word = bits(random);
    float value = 0;
    std::memcpy(&value, &word, sizeof value);
    if (!std::isfinite(value)) continue;
    for (int decimals : {1, 3, 6, 10}) {
      ASSERT_EQ(fixed(value, decimals), c_fixed(value, decimals))
          << "value " << value << " decimals " << decimals;
    }
  }
}

// The part before the point, sign included, is padded to three places and grows when it needs
// more. Zeros at the end go, but one decimal stays, as in 0.0.
TEST(SourceFormat, TrimmedRealsKeepTheirWidthAndOneDecimal) {
  EXPECT_EQ(trimmed_real(12.5), " 12.5");
  EXPECT_EQ(trimmed_real(0.0), "  0.0");
  EXPECT_EQ(trimmed_real(-3.25), " -3.25");
  EXPECT_EQ(trimmed_real(1234567.125), "1234567.125");
  EXPECT_EQ(trimmed_real(0.000001), "  0.000001");
}

TEST(SourceFormat, AppendsToWhatIsThere) {
  std::string out = "head ";
  sfmt_to<"%3hd|%s">(out, 12, "tail");
  EXPECT_EQ(out, "head  12|tail");
}

}  // namespace
}  // namespace lp

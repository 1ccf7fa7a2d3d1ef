/*
 * Checks the two lowest layers of the page source reader: SourceLines, which hands out the bytes
 * line by line up to a limit, and the helpers that take numbers, quoted texts and comma-separated
 * fields out of a line. The inputs are short literals, so no file or workspace is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source/source_fields.h"
#include "source/source_lines.h"

namespace lp {
namespace {

// One piece returned by next. `ended` is true when the piece reached its line end, and false when
// it was cut at the limit or the bytes ran out.
struct ReadLine {
  std::string text;
  bool ended;
  bool operator==(const ReadLine&) const = default;
};

// Reads until next returns nothing. The text is copied into a string of its own, so the result
// does not depend on `lines`, which is gone after the return.
std::vector<ReadLine> all_lines(std::string bytes, std::size_t limit) {
  SourceLines lines(std::move(bytes));
  std::vector<ReadLine> out;
  while (auto line = lines.next(limit)) out.push_back({std::string(line->text), line->ended});
  return out;
}

// The last piece has no line end and so reports false. A final line end does not produce an extra
// empty line.
TEST(SourceLines, AcceptsCrLfAndLfAlike) {
  EXPECT_EQ(all_lines("ab\r\ncd\nef", 10),
            (std::vector<ReadLine>{{"ab", true}, {"cd", true}, {"ef", false}}));
  EXPECT_EQ(all_lines("\r\n\n", 10), (std::vector<ReadLine>{{"", true}, {"", true}}));
  // A carriage return inside a line is a character of it.
  EXPECT_EQ(all_lines("a\rb\r\n", 10), (std::vector<ReadLine>{{"a\rb", true}}));
}

// With a limit of 4, "abcdef" comes back as "abcd" and then "ef"; the line end counts for neither.
TEST(SourceLines, CutsLongLinesAndReadsTheTailNext) {
  EXPECT_EQ(all_lines("abcdef\r\nxy\r\n", 4),
            (std::vector<ReadLine>{{"abcd", false}, {"ef", true}, {"xy", true}}));
  // A line of exactly the limit is read whole, with its line end.
  EXPECT_EQ(all_lines("abcd\r\nxy\n", 4), (std::vector<ReadLine>{{"abcd", true}, {"xy", true}}));
}

// The position taken after reading "one" is the start of "two". Rewinding is tried after the end
// was reached, so it must also clear that condition.
TEST(SourceLines, SeeksBackToTheStartOfALine) {
  SourceLines lines("one\r\ntwo\r\nthree\r\n");
  lines.next(80);
  std::size_t start = lines.position();
  EXPECT_EQ(lines.next(80)->text, "two");
  lines.seek(start);
  EXPECT_EQ(lines.next(80)->text, "two");
  EXPECT_EQ(lines.next(80)->text, "three");
  EXPECT_FALSE(lines.next(80).has_value());
  lines.rewind();
  EXPECT_EQ(lines.next(80)->text, "one");
}

// Leading blanks and tabs are skipped, reading stops at the first character that is not a digit,
// and text without a number gives 0. Values out of range stop at the 32-bit limits, whereas the
// short form wraps: 70000 - 65536 = 4464.
TEST(FieldNumber, ReadsLikeTheDecimalConversionOfTheRecords) {
  struct Case {
    std::string text;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {" 12,", 12},
      {"-7x", -7},
      {"", 0},
      {"+3", 3},
      {" \t 5$", 5},
      {"x5", 0},
      {"- 5", 0},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(field_number(c.text), c.expected) << c.text;
  // A "%hd" field keeps 16 bits.
  EXPECT_EQ(field_short("70000"), 4464);
  EXPECT_EQ(field_short("-1"), -1);
}

// In "LBL(1,2),=,1" the comma at index 5 is inside the parentheses, so the one at 8 is found. An
// unclosed parenthesis hides whatever follows it.
TEST(FieldHelpers, FindFieldsOutsideParenthesesAndQuotes) {
  EXPECT_EQ(comma_outside_parens("LBL(1,2),=,1"), 8U);
  EXPECT_EQ(comma_outside_parens("(((,"), std::string_view::npos);
  // next_quoted moves this position past each text it finds, so repeated calls walk through the
  // line.
  std::size_t pos = 0;
  EXPECT_EQ(next_quoted("x 'one', 'two'", pos), "one");
  EXPECT_EQ(next_quoted("x 'one', 'two'", pos), "two");
  EXPECT_FALSE(next_quoted("x 'one', 'two'", pos).has_value());
  // Offsets count from where the directive stands in the line.
  EXPECT_EQ(number_at("      /PAGELEVEL 3/", "/PAGELEVEL", 11), 3);
  EXPECT_EQ(number_at("no such thing", "/PAGELEVEL", 11), 0);
}

// The record layouts are told apart by their number of commas.
TEST(FieldHelpers, TellWhetherACharacterOccursMoreThanACount) {
  // The comparison is strict: three commas are more than 2 but not more than 3.
  struct Case {
    std::string_view text;
    std::size_t count;
    bool more;
  };
  const Case cases[] = {
      {"", 0, false},
      {",", 0, true},
      {",", 1, false},
      {"A,B,C,D", 2, true},
      {"A,B,C,D", 3, false},
      {"XZ, VALUE, 1, 4,-1 *", 3, true},
      {"XZ, VALUE, 4", 3, false},
      {",,,,", 3, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(occurs_more_than(c.text, ',', c.count), c.more) << c.text << " " << c.count;
  }
}

}  // namespace
}  // namespace lp

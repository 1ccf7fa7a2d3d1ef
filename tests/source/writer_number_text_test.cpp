/*
 * Pins the exact text of numbers, piece labels, delays and values as the writer puts them into
 * statements. Most cases go through two forms of a function, one that returns the text and one
 * that appends it, and both must agree. The appending form is given a string that already holds
 * something, to show that it only adds at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frdb/cdb_catalog.h"
#include "shell/recording_ui_port.h"
#include "source/fixed_point_text.h"
#include "source/item_pieces.h"
#include "source/source_format.h"
#include "source/value_text.h"

namespace lp {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct RealCase {
  double value;
  int decimals;
  std::string_view expected;
};

// Written as the C library writes "%.Nf": halves to even, values just under
// a half down, carries through every digit, the sign of -0.0 kept, and what
// 64 bits cannot hold through the general conversion.
TEST(NumberText, RealsRoundAsTheCLibraryDoes) {
  // The results follow the stored double, not the decimal as typed: 0.35 is held slightly below
  // the half and gives 0.3, 0.05 slightly above and gives 0.1. Exact halves such as 0.25 and 2.5
  // go to the even digit. 1e19 with one decimal would scale to 1e20, more than 64 bits hold, so it
  // needs the general conversion.
  const std::vector<RealCase> cases = {
      {0.25, 1, "0.2"},
      {0.75, 1, "0.8"},
      {-0.25, 1, "-0.2"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.35, 1, "0.3"},
      {-0.05, 1, "-0.1"},
      {9.9999995, 1, "10.0"},
      {9.9999995, 6, "9.999999"},
      {99999.9999995, 1, "100000.0"},
      {-0.0, 1, "-0.0"},
      {-0.04, 1, "-0.0"},
      {0.0, 0, "0"},
      {1.5707963267948966, 10, "1.5707963268"},
      {5e-7, 6, "0.000000"},
      {2.5e-6, 6, "0.000003"},
      {1e20, 1, "100000000000000000000.0"},
      {-1e20, 0, "-100000000000000000000"},
      {1e19, 1, "10000000000000000000.0"},
      {kInf, 1, "inf"},
      {-kInf, 3, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 1, "nan"},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(real_text(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    std::string out = "x=";
    append_fixed(out, c.value, c.decimals);
    EXPECT_EQ(out, "x=" + std::string(c.expected));
  }
}

// "%10.6f", then up to five trailing zeros dropped: the width is that of
// the untrimmed text, so that short values keep their blanks.
TEST(NumberText, TrimmedRealsPadBeforeTheyTrim) {
  // For 0.25 the padded text is "  0.250000"; dropping four zeros leaves "  0.25" with both
  // blanks. Zero has six decimals but loses only five, so one digit always stays after the point.
  const std::vector<std::pair<double, std::string_view>> cases = {
      {9.9999995, "  9.999999"},
      {-0.0, " -0.0"},
      {5e-7, "  0.0"},
      {0.25, "  0.25"},
      {-0.05, " -0.05"},
      {-12.5, "-12.5"},
      {12.0000005, " 12.000001"},
      {1.5e-6, "  0.000002"},
      {99999.9999995, "99999.999999"},
      {999999.95, "999999.95"},
      {3.0e9, "3000000000.0"},
      {1e20, "100000000000000000000.0"},
      {kInf, "       inf"},
      {-kInf, "      -inf"},
      {std::numeric_limits<double>::quiet_NaN(), "       nan"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(trimmed_real(value), expected) << value;
    std::string out = "=";
    append_trimmed_real(out, value);
    EXPECT_EQ(out, "=" + std::string(expected));
  }
}

// "-1.25" has 5 characters, so a width of 30 needs 25 blanks in front. Infinity takes the general
// conversion and must pad in the same way.
TEST(NumberText, FixedTextPadsToAWidthWiderThanItsBuffer) {
  FixedText in_buffer(-1.25, 2);
  in_buffer.pad_to(30);
  EXPECT_EQ(in_buffer.view(), std::string(25, ' ') + "-1.25");
  FixedText general(kInf, 2);
  general.pad_to(5);
  EXPECT_EQ(general.view(), "  inf");
  FixedText wide(-1.25, 2);
  wide.pad_to(3);
  EXPECT_EQ(wide.view(), "-1.25") << "a text wider than the field is kept whole";
}

struct LabelCase {
  std::string_view label;
  int offset;
  std::string_view expected;
};

TEST(NumberText, PieceLabelsCountOnFromTheLabelsIndex) {
  // The offset is added to the index as it is: 3 + 4 gives 7. A label without parentheses counts
  // as index 1, one with an empty or unreadable index as 0. The sum is kept as a signed 16-bit
  // number, so 32767 + 4 = 32771 becomes 32771 - 65536 = -32765. Text after the closing
  // parenthesis is kept.
  const std::vector<LabelCase> cases = {
      {"MSG", 4, "MSG(5)"},
      {"MSG", 0, "MSG(1)"},
      {"MSG(3)", 4, "MSG(7)"},
      {"A(2)B", 8, "A(10)B"},
      {"A(", 4, "A(4)"},
      {"A(x)", 4, "A(4)"},
      {"()", 12, "(12)"},
      {"X(32767)", 4, "X(-32765)"},
      {"X(4294967296)", 4, "X(4)"},
      {"X(99999999999999999999999)", 0, "X(-1)"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(piece_label(c.label, c.offset), c.expected) << c.label;
    std::string out = "LABEL=";
    append_piece_label(out, c.label, c.offset);
    EXPECT_EQ(out, "LABEL=" + std::string(c.expected));
  }
}

struct DelayCase {
  Delay delay;
  bool last;
  std::string_view expected;
};

TEST(NumberText, DelaysAreWrittenWhenPositiveAndResetOnTheLastPiece) {
  // The reset is written only on the last piece, and even when a delay of -1 leaves out DELAYSET.
  // Seconds are cut to 16 bits: 70000 - 65536 = 4464.
  const std::vector<DelayCase> cases = {
      {{5, false}, true, ",DELAYSET=5"},
      {{5, true}, true, ",DELAYSET=5,DELAYRESET"},
      {{5, true}, false, ",DELAYSET=5"},
      {{-1, true}, true, ",DELAYRESET"},
      {{0, false}, true, ""},
      {{70000, false}, true, ",DELAYSET=4464"},
  };
  for (const DelayCase& c : cases) {
    EXPECT_EQ(delay_text(c.delay, c.last), c.expected) << c.delay.seconds;
    std::string out = ")";
    append_delay_text(out, c.delay, c.last);
    EXPECT_EQ(out, ")" + std::string(c.expected));
  }
}

class AppendedValueText : public ::testing::Test {
 protected:
  SELECTION item;
  InitSettings settings;
  RecordingUiPort ui;
  CdbCatalog catalog;
};

TEST_F(AppendedValueText, ValuesFollowWhatIsThere) {
  set_value_real(item, 12.25F);
  std::string out = "VALUE=";
  append_value_text_of(out, item, 7, TimeForm::Real, settings, ui);
  // The blank comes from padding to ten characters, since "12.250000" has nine. The appended
  // values get no separator of their own.
  EXPECT_EQ(out, "VALUE= 12.25");
  ValinpBody node;
  node.data_type = DataType::REAL;
  // The converted form multiplies by the node's scale, so 12.25 becomes 24.5; the scale is given
  // as text.
  node.SCALE = catalog.store_text("2");
  append_converted_value_text(out, item, node, settings, ui);
  EXPECT_EQ(out, "VALUE= 12.25 24.5");
  out = "=";
  append_value_text_of(out, item, 12, TimeForm::Real, settings, ui);
  EXPECT_EQ(out, "=") << "a type the writer does not know adds nothing";
  // The count is asserted first because the next line reads the first message.
  ASSERT_EQ(ui.texts().size(), 1U);
  EXPECT_EQ(ui.texts()[0], "Error <99> : Invalid data type");
}

}  // namespace
}  // namespace lp

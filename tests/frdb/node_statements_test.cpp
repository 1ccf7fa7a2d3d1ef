/*
 * Checks what single node statements leave in the catalogue: inputs, preset values and
 * computations. Each test writes library or frame text to files, loads them, then looks entries up
 * by name and reads their bodies. Attributes are collected as text while a statement is read;
 * conversion of limits and registration under the name come at its end, so a statement broken off
 * halfway gets neither. The load still returns 0 in that case, which is why the tests look at the
 * catalogue and the recorded messages as well as the status.
 */
#include <gtest/gtest.h>

#include "frdb/limit_conversion.h"
#include "frdb_fixture.h"

namespace lp {
namespace {

using test::line_error;

class NodeStatementTest : public test::FrdbTest {
 protected:
  // Loads refer.lib with the statements and an empty frame.dat.
  StatusWord load_library(const std::string& statements) {
    // Both files must be in place before the load, which reads them from disk.
    write("refer.lib", statements);
    write("frame.dat", test::kCtime);
    return load();
  }
};

// FORMAT = A overrides the type that DECIMAL would suggest. As the type is then ALPHANUMERIC,
// SCALE stays "2" instead of becoming its inverse "0.5". The flags DELAYRESET and NO_DECIMAL take
// no value and are stored as 1.
TEST_F(NodeStatementTest, ValinpTakesEveryAttribute) {
  ASSERT_EQ(load_library("/DECIMAL NAME = N1, TEXT = \"Title\", HELP = 'Help', LABEL = LBL(3),\n"
                         "  FORMAT = A, MAXIMUM = 8, MINIMUM = 2, SCALE = 2, TRANSLATE = 1,\n"
                         "  DEFAULT = abc, AUTO_TEXT = \"Auto\", MISC = \"m=1\", DELAYSET = -5,\n"
                         "  DELAYRESET, NO_DECIMAL /\n"),
            0);
  const CatalogEntry& e = entry("N1");
  EXPECT_EQ(e.kind, EntryKind::VALINP);
  const ValinpBody& b = *body_of<ValinpBody>(e);
  EXPECT_EQ(b.TEXT.view(), "Title");
  EXPECT_EQ(b.HELP.view(), "Help");
  EXPECT_EQ(b.LABEL.view(), "LBL(3)");
  EXPECT_EQ(b.data_type, DataType::ALPHANUMERIC);
  EXPECT_EQ(b.MAXIMUM.view(), "8");
  EXPECT_EQ(b.MINIMUM.view(), "2");
  // Only INTEGER and REAL inputs have their limits converted.
  EXPECT_EQ(b.SCALE.view(), "2");
  EXPECT_EQ(b.TRANSLATE.view(), "1");
  EXPECT_EQ(b.DEFAULT.view(), "abc");
  EXPECT_EQ(b.AUTO_TEXT.view(), "Auto");
  EXPECT_EQ(b.MISC.view(), "m=1");
  EXPECT_EQ(b.DELAYSET, -5);
  EXPECT_EQ(b.DELAYRESET, 1);
  EXPECT_EQ(b.NO_DECIMAL, 1);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(NodeStatementTest, AbsentAttributeDiffersFromEmptyTextAndLaterOnesReplace) {
  ASSERT_EQ(load_library("/BOOLEAN NAME = B, TEXT = \"\", LABEL = ONE, LABEL = TWO /"), 0);
  const ValinpBody& b = valinp("B");
  EXPECT_EQ(b.data_type, DataType::BOOLEAN);
  // An empty string counts as given although its view is as empty as that of a missing attribute,
  // so code that must tell them apart has to ask given().
  EXPECT_TRUE(b.TEXT.given());
  EXPECT_EQ(b.TEXT.view(), "");
  EXPECT_FALSE(b.HELP.given());
  EXPECT_EQ(b.LABEL.view(), "TWO");
  EXPECT_EQ(b.DELAYSET, 0);
}

TEST_F(NodeStatementTest, QuotedNamesOfEitherKindAreTheSameName) {
  ASSERT_EQ(load_library(
                "/DECIMAL NAME = 'Q1', TEXT = single /\n/DECIMAL NAME = \"Q1\", TEXT = double /"),
            0);
  // The quotes are not part of the name, so the two statements collide. Between statements the
  // first one stays, whereas a repeated attribute within one statement takes the last value.
  EXPECT_EQ(valinp("Q1").TEXT.view(), "single");  // the first registered wins
}

// The format is pasted into the statement as it stands, so quotes in it are part of the tested
// syntax.
struct FormatCase {
  const char* format;
  const char* statement;
  DataType type;
};

class FormatTableTest : public NodeStatementTest,
                        public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTableTest, GivesTheDataType) {
  const auto& c = GetParam();
  ASSERT_EQ(load_library(std::string("/") + c.statement + " NAME = F, FORMAT = " + c.format + " /"),
            0);
  EXPECT_EQ(valinp("F").data_type, c.type);
}

// Formats are compared as whole words and by case, unlike keywords: "x.x" and "XX" give UNDEFINED.
// Quotes make no difference. For BOOLEAN the statement word decides and the format is not
// consulted.
INSTANTIATE_TEST_SUITE_P(Formats, FormatTableTest,
                         ::testing::Values(FormatCase{"A", "DECIMAL", DataType::ALPHANUMERIC},
                                           FormatCase{"D", "DECIMAL", DataType::DEGREES},
                                           FormatCase{"X", "DECIMAL", DataType::INTEGER},
                                           FormatCase{"O", "DECIMAL", DataType::OCTAL},
                                           FormatCase{"Z", "DECIMAL", DataType::Z_FORMAT},
                                           FormatCase{"SXX:XX:XX", "DECIMAL", DataType::LATITUDE},
                                           FormatCase{"SXXX:XX:XX", "DECIMAL", DataType::LONGITUDE},
                                           FormatCase{"X.X", "DECIMAL", DataType::REAL},
                                           FormatCase{"'X.X'", "DECIMAL", DataType::REAL},
                                           FormatCase{"HH:MM:SS", "DECIMAL", DataType::TIME},
                                           FormatCase{"x.x", "DECIMAL", DataType::UNDEFINED},
                                           FormatCase{"XX", "DECIMAL", DataType::UNDEFINED},
                                           FormatCase{"x.x", "BOOLEAN", DataType::BOOLEAN}));

// The attributes are the input; the five fields after them are the texts expected in the entry
// once the statement has ended.
struct LimitCase {
  const char* name;
  const char* attributes;
  const char* scale;
  const char* translate;
  const char* minimum;
  const char* maximum;
  const char* default_value;
  // Lets the test framework print the case name instead of the raw bytes of the struct.
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class LimitConversionTest : public NodeStatementTest,
                            public ::testing::WithParamInterface<LimitCase> {};

// Keeps a missing attribute distinct from an empty one in the comparisons.
std::string text_or_absent(const FrdbText& text) {
  return text.given() ? text.str() : "<absent>";
}

TEST_P(LimitConversionTest, GivesLimitsInDisplayUnits) {
  const auto& c = GetParam();
  ASSERT_EQ(load_library(std::string("/DECIMAL NAME = L, ") + c.attributes + " /"), 0);
  const ValinpBody& b = valinp("L");
  // SCALE and TRANSLATE are stored inverted, leading from display units back: SCALE 4 with
  // TRANSLATE 2 becomes 0.25 and -2 / 4 = -0.5.
  EXPECT_EQ(text_or_absent(b.SCALE), c.scale);
  EXPECT_EQ(text_or_absent(b.TRANSLATE), c.translate);
  // Limits go the forward way, value * SCALE + TRANSLATE: a minimum of 1 with SCALE 4 and
  // TRANSLATE 2 gives 6.0.
  EXPECT_EQ(text_or_absent(b.MINIMUM), c.minimum);
  EXPECT_EQ(text_or_absent(b.MAXIMUM), c.maximum);
  // The default is converted like the limits and then held between them: 20 with SCALE 2 becomes
  // 40 and is lowered to the maximum of 20.
  EXPECT_EQ(text_or_absent(b.DEFAULT), c.default_value);
}

// REAL limits round inwards to three decimals, so 0.12345 becomes 0.124 as a minimum but 0.123 as
// a maximum, and the range does not widen. INTEGER values are cut: 227 * 2.20462 = 500.4 gives
// 500, and 150 * 2.20462 = 330.7 gives 330. A REAL default outside the range takes the finished
// text of the limit, for instance "0.124". STORE_RADIAN sets a factor; for format D it is stored
// as it is and the minimum stays "5", for X.X it is stored inverted.
INSTANTIATE_TEST_SUITE_P(
    Conversions, LimitConversionTest,
    ::testing::Values(
        LimitCase{"RealMinimumRoundsUp", "FORMAT = X.X, MINIMUM = 0.12345", "<absent>", "<absent>",
                  "0.124", "<absent>", "<absent>"},
        LimitCase{"RealMaximumRoundsDown", "FORMAT = X.X, MAXIMUM = 0.12345", "<absent>",
                  "<absent>", "<absent>", "0.123", "<absent>"},
        LimitCase{"RealWholeNumberKeepsOneDecimal", "FORMAT = X.X, MINIMUM = 5", "<absent>",
                  "<absent>", "5.0", "<absent>", "<absent>"},
        LimitCase{"IntegerScaledAndDefaultLowered",
                  "FORMAT = X, SCALE = 2, MINIMUM = 3, MAXIMUM = 10, DEFAULT = 20", "0.5",
                  "<absent>", "6", "20", "20"},
        LimitCase{"IntegerDefaultRaised", "FORMAT = X, MINIMUM = 3, DEFAULT = 1", "<absent>",
                  "<absent>", "3", "<absent>", "3"},
        LimitCase{"IntegerTruncates", "FORMAT = X, SCALE = 2.20462, MAXIMUM = 227, DEFAULT = 150",
                  "0.453593", "<absent>", "<absent>", "500", "330"},
        LimitCase{"RealTranslated",
                  "FORMAT = X.X, TRANSLATE = -273.15, MINIMUM = 273.15, MAXIMUM = 573.15, DEFAULT "
                  "= 288.15",
                  "<absent>", "273.15", "0.0", "300.0", "15.0"},
        LimitCase{"RealScaledAndTranslated", "FORMAT = X.X, SCALE = 4, TRANSLATE = 2, MINIMUM = 1",
                  "0.25", "-0.5", "6.0", "<absent>", "<absent>"},
        LimitCase{"RealDefaultTakesTheMaximumText",
                  "FORMAT = X.X, MINIMUM = 0, MAXIMUM = 10, DEFAULT = 20", "<absent>", "<absent>",
                  "0.0", "10.0", "10.0"},
        LimitCase{"RealDefaultTakesTheMinimumText", "FORMAT = X.X, MINIMUM = 0.12345, DEFAULT = 0",
                  "<absent>", "<absent>", "0.124", "<absent>", "0.124"},
        LimitCase{"StoreRadianForDegrees", "FORMAT = D, STORE_RADIAN, MINIMUM = 5", "0.01745329",
                  "<absent>", "5", "<absent>", "<absent>"},
        LimitCase{"StoreRadianInvertedForReal", "FORMAT = X.X, STORE_RADIAN", "57.295788",
                  "<absent>", "<absent>", "<absent>", "<absent>"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Zeros go from the end but one digit stays after the point. Text without a point is left alone,
// or "100" would shrink to "1".
TEST(TrimNumberText, KeepsOneDigitAfterThePoint) {
  EXPECT_EQ(trim_number_text("2.500000"), "2.5");
  EXPECT_EQ(trim_number_text("3.000"), "3.0");
  EXPECT_EQ(trim_number_text("100"), "100");
  EXPECT_EQ(trim_number_text("-0.100"), "-0.1");
  EXPECT_EQ(trim_number_text("inf"), "inf");
}

TEST_F(NodeStatementTest, DelaysetNeedsANumber) {
  ASSERT_EQ(load_library(
                "/DECIMAL NAME = D1, DELAYSET = 7 /\n/DECIMAL NAME = D2,\n DELAYSET = \"7\" /\n"),
            0);
  EXPECT_EQ(valinp("D1").DELAYSET, 7);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{line_error("  expected", 3)}));
  // The string after DELAYSET = is no separator: the statement is abandoned.
  EXPECT_EQ(find_frdb_entry(catalog, "D2"), nullptr);
}

TEST_F(NodeStatementTest, AbandonedStatementKeepsWhatWasReadButIsNotRegistered) {
  ASSERT_EQ(
      load_frames(
          "/START_FRAME NAME = F, TEXT = Frame /\n"
          "  DECIMAL NAME = A, TEXT = \"kept\", FORMAT = X.X, MINIMUM = 0.12345 ; LABEL = L /\n"
          "  DECIMAL NAME = B /\n"
          "END_FRAME /\n"),
      0);
  // The frame still holds this node although no lookup by name finds it, so code walking a frame's
  // nodes meets entries that the catalogue does not know.
  EXPECT_EQ(find_frdb_entry(catalog, "A"), nullptr);
  const FrameBody& f = frame("F");
  ASSERT_EQ(f.nodes.size(), 2u);
  const ValinpBody& abandoned = *body_of<ValinpBody>(*f.nodes[0]);
  EXPECT_EQ(f.nodes[0]->name.view(), "A");
  EXPECT_EQ(abandoned.TEXT.view(), "kept");
  // A completed statement would have rounded this minimum up to "0.124".
  EXPECT_EQ(abandoned.MINIMUM.view(), "0.12345");  // no end-of-statement conversion
  // The frame points at the registered entry itself, not at a copy.
  EXPECT_EQ(f.nodes[1], &entry("B"));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(NodeStatementTest, PredsetItemsInOrderWithQuotedValuesInSingleQuotes) {
  ASSERT_EQ(
      load_library("/SETVALUE NAME = P, TEXT = T, HELP = H, AUTO_TEXT = A, DEFAULT = D, DEFNODE,\n"
                   "  ITEM = (LABEL = L1, VALUE = \"abc\", DELAYSET = 4, DELAYRESET),\n"
                   "  ITEM = (LABEL = L2(1), VALUE = 12) /"),
      0);
  const CatalogEntry& e = entry("P");
  // The statement word is SETVALUE, but the entry kind is PREDSET.
  ASSERT_EQ(e.kind, EntryKind::PREDSET);
  const PredsetBody& p = *body_of<PredsetBody>(e);
  EXPECT_EQ(p.TEXT.view(), "T");
  EXPECT_EQ(p.HELP.view(), "H");
  EXPECT_EQ(p.AUTO_TEXT.view(), "A");
  EXPECT_EQ(p.DEFAULT.view(), "D");
  EXPECT_EQ(p.DEFNODE, 1);
  // The statement stands in the library outside a menu, so there is no parent to point to.
  EXPECT_EQ(p.parent_menu, nullptr);
  ASSERT_EQ(p.items.size(), 2u);
  EXPECT_EQ(p.items[0].LABEL.view(), "L1");
  // Double quotes in the source become single quotes that are part of the stored value, while the
  // unquoted 12 stays bare. A quoted value can therefore still be told from a plain one.
  EXPECT_EQ(p.items[0].VALUE.view(), "'abc'");
  EXPECT_EQ(p.items[0].DELAYSET, 4);
  EXPECT_EQ(p.items[0].DELAYRESET, 1);
  EXPECT_EQ(p.items[1].LABEL.view(), "L2(1)");
  EXPECT_EQ(p.items[1].VALUE.view(), "12");
  // Flags belong to one item; DELAYRESET from the first does not carry over.
  EXPECT_EQ(p.items[1].DELAYRESET, 0);
}

TEST_F(NodeStatementTest, ComputationItems) {
  ASSERT_EQ(load_library("/COMPUTATION NAME = C, TEXT = T, AUTO_TEXT = A, DEFNODE,\n"
                         "  ITEM = (LABEL = L, VALUE = 'x', MINIMUM = 1, MAXIMUM = 9) /"),
            0);
  const ComputationBody& c = *body_of<ComputationBody>(entry("C"));
  ASSERT_EQ(c.items.size(), 1u);
  EXPECT_EQ(c.items[0].LABEL.view(), "L");
  EXPECT_EQ(c.items[0].VALUE.view(), "'x'");
  // Limits of an item stay as written; they do not pass through the conversion for inputs.
  EXPECT_EQ(c.items[0].MINIMUM.view(), "1");
  EXPECT_EQ(c.items[0].MAXIMUM.view(), "9");
  EXPECT_EQ(c.DEFNODE, 1);
}

TEST_F(NodeStatementTest, ItemCutShortAbandonsTheWholeStatement) {
  ASSERT_EQ(load_library("/SETVALUE NAME = P1, ITEM = (LABEL = L1 VALUE = 1), TEXT = T /\n"
                         "/SETVALUE NAME = P2, ITEM = (LABEL = L2) /"),
            0);
  // The comma missing between L1 and VALUE ends the item early, and P1 is dropped without a
  // message. Reading resumes at the next statement, so P2 is complete.
  EXPECT_EQ(find_frdb_entry(catalog, "P1"), nullptr);
  ASSERT_EQ(body_of<PredsetBody>(entry("P2"))->items.size(), 1u);
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace lp

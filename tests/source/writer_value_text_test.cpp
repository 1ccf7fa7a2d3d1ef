/*
 * Checks how a stored value becomes source text: the trimming helpers, the form for each type
 * number, and the conversion by a node's scale and offset that precedes formatting. The tests
 * share one item whose value is overwritten before the next expectation, so the order of
 * statements matters. A setting or message box also stays in force until the test ends or clears
 * it.
 */
#include <gtest/gtest.h>

#include "frdb/cdb_catalog.h"
#include "shell/recording_ui_port.h"
#include "source/source_format.h"
#include "source/value_text.h"

namespace lp {
namespace {

class ValueTextTest : public ::testing::Test {
 protected:
  SELECTION item;
  InitSettings settings;
  RecordingUiPort ui;
  CdbCatalog catalog;

  // An empty argument leaves the field as built, which the conversion takes as no scale or no
  // offset. The texts are kept by the catalogue, a fixture member that outlasts the returned body.
  ValinpBody node(DataType type, std::string_view scale = {}, std::string_view translate = {}) {
    ValinpBody body;
    body.data_type = type;
    if (!scale.empty()) body.SCALE = catalog.store_text(scale);
    if (!translate.empty()) body.TRANSLATE = catalog.store_text(translate);
    return body;
  }
};

TEST(TrimmedReal, DropsAtMostFiveTrailingZerosAndKeepsTheWidth) {
  // The results fit ten columns with six decimals and up to five zeros dropped: " 12.500000" loses
  // five and keeps its leading blank. With 12.0 the sixth zero stays, so a decimal always remains.
  EXPECT_EQ(trimmed_real(12.5), " 12.5");
  EXPECT_EQ(trimmed_real(12.0), " 12.0");
  EXPECT_EQ(trimmed_real(0.000001), "  0.000001");
  EXPECT_EQ(trimmed_real(-1234.25), "-1234.25");
  EXPECT_EQ(trimmed_real(123456789.5), "123456789.5");
}

TEST(TrimmedText, KeepsTheFirstCharacter) {
  EXPECT_EQ(trimmed_text("AB  "), "AB");
  // Only trailing blanks go, and never the first character, so a text of blanks shrinks to one
  // blank.
  EXPECT_EQ(trimmed_text("   "), " ");
  EXPECT_EQ(trimmed_text(""), "");
  EXPECT_EQ(trimmed_text(" A "), " A");
}

TEST_F(ValueTextTest, WritesEachTypeByItsForm) {
  set_value_real(item, 12.25F);
  // 12.25 is exact in binary, so one decimal is a tie and rounds to the even digit, 12.2.
  EXPECT_EQ(value_text_of(item, 2, TimeForm::Clock, settings, ui), "12.2");
  EXPECT_EQ(value_text_of(item, 7, TimeForm::Clock, settings, ui), " 12.25");
  set_value_int(item, 511);
  EXPECT_EQ(value_text_of(item, 4, TimeForm::Clock, settings, ui), "511");
  EXPECT_EQ(value_text_of(item, 9, TimeForm::Clock, settings, ui), "511");
  set_value_real(item, 8 * 3600 + 30 * 60 + 15);
  EXPECT_EQ(value_text_of(item, 8, TimeForm::Clock, settings, ui), "08:30:15");
  EXPECT_EQ(value_text_of(item, 8, TimeForm::Real, settings, ui), "30615.0");
  // A negative latitude is written with S and its absolute value.
  set_value_real(item, -(45 * 3600 + 30 * 60 + 15.5F));
  EXPECT_EQ(value_text_of(item, 5, TimeForm::Clock, settings, ui), "S45:30:15.50");
  // The seconds become a fraction of the minute: 15.5 / 60 is 0.258, written as 30.26.
  settings.flags.LATLON_FORMAT = true;
  EXPECT_EQ(value_text_of(item, 5, TimeForm::Clock, settings, ui), "S45:30.26");
  set_value_text(item, "ABC   ");
  EXPECT_EQ(value_text_of(item, 1, TimeForm::Clock, settings, ui), "ABC");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ValueTextTest, BooleanKeepsStoredTextsAndOtherwiseNamesTheState) {
  for (std::string_view stored : {"1", "ON", "on", "OFF", "off", "0"}) {
    set_value_text(item, stored);
    EXPECT_EQ(value_text_of(item, 3, TimeForm::Clock, settings, ui), stored);
  }
  // A number is no stored text, so it is judged as zero or not zero.
  set_value_int(item, 7);
  EXPECT_EQ(value_text_of(item, 3, TimeForm::Clock, settings, ui), "ON");
  set_value_int(item, 0);
  EXPECT_EQ(value_text_of(item, 3, TimeForm::Clock, settings, ui), "OFF");
}

TEST_F(ValueTextTest, OtherTypesShowMessage99AndGiveNothing) {
  for (int type : {0, 10, 11}) {
    // The message count below is for one type, so the previous type's box must go.
    ui.boxes.clear();
    EXPECT_EQ(value_text_of(item, type, TimeForm::Clock, settings, ui), "");
    ASSERT_EQ(ui.texts().size(), 1U);
    EXPECT_EQ(ui.texts()[0], "Error <99> : Invalid data type");
  }
}

TEST_F(ValueTextTest, ConvertsToSimulatorUnits) {
  set_value_int(item, 1500);
  // Scale first, then offset: 1500 * 2 + 10 = 3010. The other order would give 3020.
  EXPECT_EQ(converted_value_text(item, node(DataType::INTEGER, "2", "10"), settings, ui), "3010");
  EXPECT_EQ(converted_value_text(item, node(DataType::INTEGER, {}, "-500"), settings, ui), "1000");
  EXPECT_EQ(converted_value_text(item, node(DataType::INTEGER), settings, ui), "1500");
  set_value_real(item, 250.0F);
  EXPECT_EQ(converted_value_text(item, node(DataType::REAL, "0.5"), settings, ui), "125.0");
  set_value_real(item, 270.0F);
  // Angles above 180 wrap round, 270 to -90. An offset alone does not change that.
  EXPECT_EQ(converted_value_text(item, node(DataType::DEGREES), settings, ui), "-90.0");
  EXPECT_EQ(converted_value_text(item, node(DataType::DEGREES, {}, "5"), settings, ui), "-90.0");
  set_value_real(item, 90.0F);
  // A scale on degrees switches to radians and its own value is not used: 90 degrees give half of
  // pi, not a multiple of 7.
  EXPECT_EQ(converted_value_text(item, node(DataType::DEGREES, "7"), settings, ui), "1.5707963268");
  set_value_real(item, 3600.0F);
  // A scaled latitude becomes a plain number, 3600 * 2. With an offset alone it keeps its clock
  // form, 3660 seconds being one degree and one minute.
  EXPECT_EQ(converted_value_text(item, node(DataType::LATITUDE, "2"), settings, ui),
            "7200.0000000000");
  EXPECT_EQ(converted_value_text(item, node(DataType::LATITUDE, {}, "60"), settings, ui),
            "N01:01:00");
  EXPECT_EQ(converted_value_text(item, node(DataType::TIME, "2"), settings, ui), "3600.0");
  // The offset applies to booleans too: 0 + 1 is not zero, hence ON.
  set_value_int(item, 0);
  EXPECT_EQ(converted_value_text(item, node(DataType::BOOLEAN, {}, "1"), settings, ui), "ON");
}

TEST(Sfmt, GrowsToFitAndKeepsShortSemantics) {
  std::string long_text(500, 'x');
  EXPECT_EQ(sfmt<"<%s>">(long_text.c_str()).size(), 502U);
  // A short keeps the low 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(sfmt<"%hd">(70000), "4464");
  EXPECT_EQ(sfmt<"%3hd|">(5), "  5|");
}

}  // namespace
}  // namespace lp

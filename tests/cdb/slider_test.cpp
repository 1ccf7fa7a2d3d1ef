/*
 * Checks the mapping between a slider's track, positions 0 to 200, and the value of a node between
 * its limits. slider_value turns a position into entry text, slider_position turns a stored value
 * back into a position, and slider_usable tells whether a panel or a dialog may offer a slider for
 * the node.
 */
#include <gtest/gtest.h>

#include "cdb/slider.h"

namespace lp {
namespace {

// A limit left out is nullopt, which is a different case from a limit whose text does not parse.
ValueNode node(DataType type, std::optional<std::string_view> min = std::nullopt,
               std::optional<std::string_view> max = std::nullopt) {
  return {type, min, max};
}

// The position is a share of 200 between the limits: 50 of 200 from 1.0 to 2.0 gives 1.250. From
// -10 to 10, position 1 would be -9.9; the result is -10, not the -9 that cutting the sum toward
// zero would give.
TEST(SliderValue, MapsPositionsOntoTheLimits) {
  EXPECT_EQ(slider_value(node(DataType::INTEGER, "0", "50"), 100), "25");
  EXPECT_EQ(slider_value(node(DataType::DEGREES), 100), "180.0");
  EXPECT_EQ(slider_value(node(DataType::DEGREES), 200), "359.9");
  EXPECT_EQ(slider_value(node(DataType::INTEGER), 200), "100");  // 0 and 100 without limits
  EXPECT_EQ(slider_value(node(DataType::INTEGER, "-10", "10"), 1), "-10");  // whole numbers
  // Octal limits are written in decimal and the result in octal, so the limit 64 comes out as 100.
  EXPECT_EQ(slider_value(node(DataType::OCTAL, "0", "64"), 200), "100");
  EXPECT_EQ(slider_value(node(DataType::REAL, "1.0", "2.0"), 50), "1.250");
  EXPECT_EQ(slider_value(node(DataType::TIME, "00:00", "02:00"), 100), "01:00:00");
  EXPECT_EQ(slider_value(node(DataType::TIME, "bad", "02:00"), 100), std::nullopt);
  // A position past the end of the track counts as its end.
  EXPECT_EQ(slider_value(node(DataType::INTEGER, "0", "50"), 999), "50");
  EXPECT_EQ(slider_value(node(DataType::ALPHANUMERIC), 10), std::nullopt);
  EXPECT_EQ(slider_value(node(DataType::LATITUDE), 10), std::nullopt);
}

// Values outside the limits go to the nearer end: 99 in 0 to 50 gives 200, and -9 gives 0. Types
// without a slider also give 0, so a result of 0 does not show that a slider fits.
TEST(SliderPosition, IsTheInverseWithinTheTrack) {
  EXPECT_EQ(slider_position(node(DataType::INTEGER, "0", "50"), std::int32_t{25}), 100);
  EXPECT_EQ(slider_position(node(DataType::DEGREES), 180.0f), 100);
  EXPECT_EQ(slider_position(node(DataType::DEGREES), -180.0f), 100);  // 360 added
  EXPECT_EQ(slider_position(node(DataType::REAL, "1.0", "2.0"), 1.25f), 50);
  EXPECT_EQ(slider_position(node(DataType::TIME, "00:00", "02:00"), 3600.0f), 100);
  EXPECT_EQ(slider_position(node(DataType::INTEGER, "0", "50"), std::int32_t{99}), 200);
  EXPECT_EQ(slider_position(node(DataType::INTEGER, "0", "50"), std::int32_t{-9}), 0);
  // Equal limits leave no range to map.
  EXPECT_EQ(slider_position(node(DataType::INTEGER, "5", "5"), std::int32_t{5}), 0);
  EXPECT_EQ(slider_position(node(DataType::REAL, "5", "5"), 5.0f), 0);
  EXPECT_EQ(slider_position(node(DataType::ALPHANUMERIC), std::string("x")), 0);
}

// Without limits a dialog still takes degrees, and a lone minimum is enough for its integers. Its
// reals need both limits and a range that is not too small: 0 to 0.005 is refused there, though a
// panel takes it. Text and latitude have no slider even with both limits.
TEST(SliderUsable, PanelsNeedBothLimitsDialogsFollowTheirOwnRules) {
  struct Case {
    ValueNode node;
    bool panel;
    bool dialog;
  };
  const Case cases[] = {
      {node(DataType::DEGREES), false, true},
      {node(DataType::DEGREES, "0", "90"), true, true},
      {node(DataType::INTEGER, "0"), false, true},
      {node(DataType::INTEGER), false, false},
      {node(DataType::OCTAL, "0", "7"), true, true},
      {node(DataType::REAL, "0", "1"), true, true},
      {node(DataType::REAL, "0", "0.005"), true, false},
      {node(DataType::REAL, "0"), false, false},
      {node(DataType::TIME, "00:00", "01:00"), true, true},
      {node(DataType::ALPHANUMERIC, "1", "8"), false, false},
      {node(DataType::LATITUDE, "S10:00:00", "N10:00:00"), false, false},
      {node(DataType::BOOLEAN), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(slider_usable(c.node, SliderHost::Panel), c.panel)
        << static_cast<int>(c.node.data_type);
    EXPECT_EQ(slider_usable(c.node, SliderHost::Dialog), c.dialog)
        << static_cast<int>(c.node.data_type);
  }
}

}  // namespace
}  // namespace lp

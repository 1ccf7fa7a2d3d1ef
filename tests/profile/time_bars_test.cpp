/*
 * Time bars on a profile are described by movements, one for each bar and altitude band, which
 * time_bar_movements derives from the settings and the scale. Times come out in seconds and
 * altitudes in feet, running from the graph's bottom to its maximum. The last test covers
 * graph_y_maximum, which finds that upper end by counting steps.
 */
#include <gtest/gtest.h>

#include "lpdb/lpdb_open.h"
#include "lpdb/lpdb_records.h"
#include "profile/time_bars.h"

namespace lp {
namespace {

// Sets no colour for the first bar and no icon or altitude label, so the tests can see what a
// movement holds without them.
InitSettings two_bars() {
  InitSettings settings;
  settings.PROF_ATTRIB.TIME_BAR = true;
  settings.PROF_ATTRIB.TIME_BAR2 = true;
  settings.PROF_ATTRIB.TIME_BAR_LABEL = "TBAR1";
  settings.PROF_ATTRIB.TIME_BAR_LABEL2 = "TBAR2";
  settings.PROF_ATTRIB.TIME_BAR_COLOR2 = "RED";
  return settings;
}

TEST(TimeBars, NoneWithoutTheSetting) {
  InitSettings settings = two_bars();
  // TIME_BAR2 is still on here: switching off the first bar's setting removes both bars.
  settings.PROF_ATTRIB.TIME_BAR = false;
  EXPECT_TRUE(time_bar_movements(settings, default_profile_scale()).empty());
}

TEST(TimeBars, OneMovementPerBarOverTheWholeGraph) {
  auto movements = time_bar_movements(two_bars(), default_profile_scale());
  ASSERT_EQ(movements.size(), 2u);
  const TimeBarMovement& first = movements[0];
  EXPECT_EQ(first.bar, 1);
  EXPECT_EQ(first.time_label, "TBAR1");
  EXPECT_EQ(first.color, "REGULAR_INA");
  EXPECT_EQ(first.time_low, 0);
  // 120 minutes times 60 seconds.
  EXPECT_EQ(first.time_high, 7200);
  EXPECT_FALSE(first.icon);
  EXPECT_EQ(first.line_width, 5);
  EXPECT_EQ(first.band, 0);
  // The scale's minimum is -4000, but the bar starts at the graph's bottom, which lies on a whole
  // step of 5000.
  EXPECT_EQ(first.altitude_low, -5000);
  EXPECT_EQ(first.altitude_high, 40000);
  EXPECT_EQ(first.time_axis, 'X');
  EXPECT_EQ(first.altitude_axis, 'Y');
  EXPECT_EQ(movements[1].time_label, "TBAR2");
  EXPECT_EQ(movements[1].color, "RED");
}

TEST(TimeBars, ASplitGridWithAnAltitudeLabelHasThreeBandsPerBar) {
  InitSettings settings = two_bars();
  settings.PROF_ATTRIB.ALTITUDE_LABEL = "ALT";
  settings.PROF_ATTRIB.AC_ICON = "PLANE";
  ProfileScaleRecord scale = default_profile_scale();
  scale.kind = 2;
  scale.break_low = 10000;
  scale.break_high = 30000;
  auto movements = time_bar_movements(settings, scale);
  // Two bars times three bands, all bands of the first bar before those of the second: indexes 0
  // to 2 are bar 1, 3 to 5 bar 2. The breaks cut the graph at 10000 and 30000, and neighbouring
  // bands share the break altitude. Bands count from 1, while 0 stands for an unsplit grid.
  ASSERT_EQ(movements.size(), 6u);
  EXPECT_EQ(movements[0].band, 1);
  EXPECT_EQ(movements[0].altitude_low, -5000);
  EXPECT_EQ(movements[0].altitude_high, 10000);
  EXPECT_EQ(movements[1].altitude_low, 10000);
  EXPECT_EQ(movements[1].altitude_high, 30000);
  EXPECT_EQ(movements[2].band, 3);
  EXPECT_EQ(movements[2].altitude_high, 40000);
  EXPECT_EQ(movements[3].bar, 2);
  EXPECT_TRUE(movements[5].icon);
  EXPECT_EQ(movements[5].icon_name, "PLANE");
  EXPECT_EQ(movements[5].altitude_label, "ALT");
}

TEST(TimeBars, AVerticalProfileExchangesTheAxes) {
  InitSettings settings = two_bars();
  settings.profile_mode = 2;
  auto movements = time_bar_movements(settings, default_profile_scale());
  EXPECT_EQ(movements[0].time_axis, 'Y');
  EXPECT_EQ(movements[0].altitude_axis, 'X');
}

TEST(GraphYMaximum, StepsUpFromTheBottomToTheMaximum) {
  ProfileScaleRecord scale = default_profile_scale();
  // Nine steps of 5000 from -5000 land exactly on the maximum, so no further step is added.
  EXPECT_EQ(graph_y_maximum(scale), 40000);
  scale.normalised_start = 0;
  scale.altitude_step = 500;
  scale.altitude_max = 1200;
  // The steps go 0, 500, 1000, 1500 and stop at the first value that reaches 1200, so the result
  // may exceed the maximum.
  EXPECT_EQ(graph_y_maximum(scale), 1500);
  scale.altitude_max = -100;  // already below the bottom
  EXPECT_EQ(graph_y_maximum(scale), 0);
  scale.altitude_step = 0;  // no step: never loop
  scale.altitude_max = 1200;
  EXPECT_EQ(graph_y_maximum(scale), 1200);
}

}  // namespace
}  // namespace lp

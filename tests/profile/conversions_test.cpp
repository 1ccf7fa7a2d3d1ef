#include <gtest/gtest.h>

#include "lpdb/lpdb_open.h"
#include "lpdb/lpdb_records.h"
#include "profile/profile_conversions.h"
#include "profile/profile_layout.h"

namespace lp {
namespace {

constexpr ProfileArea kArea{};  // columns 6 to 89, rows 3 to 45

ProfileLayout default_layout() {
  ProfileScaleRecord scale = default_profile_scale();
  return layout_scale(scale, kArea, 12, 19);
}

// Split Grid from 0 to 40000 feet with the band 10000 to 30000: steps of
// 2000 feet, 76 pixels each; the band lies between pixel rows 380 and 437.
ProfileLayout split_layout() {
  ProfileScaleRecord scale = default_profile_scale();
  scale.kind = 2;
  scale.altitude_min = 0;
  scale.altitude_max = 40000;
  scale.break_low = 10000;
  scale.break_high = 30000;
  return layout_scale(scale, kArea, 12, 19);
}

struct TimeCase {
  double seconds;
  std::int32_t x;
};

TEST(TimeToX, RoundsHalfUpFromTheStartOfTheAxis) {
  ProfileLayout layout = default_layout();
  const TimeCase cases[] = {
      {0, 0},       {600, 84},  // one time step
      {60, 8},      {90, 13},   // 8.4 and 12.6
      {7200, 1008},             // the end of the axis
      {-30, -3},                // -4.2 + 0.5 truncates towards zero
  };
  for (const TimeCase& c : cases) EXPECT_EQ(time_to_x(layout, c.seconds), c.x) << c.seconds;
}

TEST(TimeToX, CountsFromTheTimeStart) {
  ProfileLayout layout = default_layout();
  layout.time_start = 5;
  EXPECT_EQ(time_to_x(layout, 300), 0);
  EXPECT_EQ(time_to_x(layout, 900), 84);
  EXPECT_EQ(x_to_time(layout, 0), 300);
}

TEST(XToTime, AnswersSecondsRoundedHalfUp) {
  ProfileLayout layout = default_layout();
  const TimeCase cases[] = {{600, 84}, {0, 0}, {7, 1}, {64, 9}, {7200, 1008}};
  for (const TimeCase& c : cases) EXPECT_EQ(x_to_time(layout, c.x), c.seconds) << c.x;
}

TEST(TimeConversions, WholeMinutesSurviveTheRoundTrip) {
  ProfileLayout layout = default_layout();
  for (int minute = 0; minute <= 120; ++minute) {
    std::int32_t x = time_to_x(layout, 60.0 * minute);
    EXPECT_EQ(seconds_to_minutes(x_to_time(layout, x)), minute) << minute;
  }
}

struct AltitudeCase {
  double feet;
  std::int32_t y;
};

TEST(AltitudeToY, CountsUpFromTheGraphBottom) {
  ProfileLayout layout = default_layout();
  const AltitudeCase cases[] = {
      {-5000, 817},                            // the bottom edge
      {0, 727},     {2500, 682},  {40000, 7},  // the maximum lies under the top edge
      {40389, 0},   {-6000, 835},
  };
  for (const AltitudeCase& c : cases) EXPECT_EQ(altitude_to_y(layout, c.feet), c.y) << c.feet;
}

TEST(YToAltitude, AnswersFeetRoundedHalfUp) {
  ProfileLayout layout = default_layout();
  // Negative results truncate towards zero after adding 0.5: the bottom edge
  // reads -4999.5, kept as -4999.
  const AltitudeCase cases[] = {{-4999, 817}, {0, 727}, {40389, 0}, {-4943, 816}, {2500, 682}};
  for (const AltitudeCase& c : cases) EXPECT_EQ(y_to_altitude(layout, c.y), c.feet) << c.y;
}

TEST(AltitudeToY, SplitGridSkipsTheBand) {
  ProfileLayout layout = split_layout();
  const AltitudeCase cases[] = {
      {0, 817},     {10000, 437},  // the lower range ends at the band's bottom edge
      {30000, 380},                // the upper range starts at its top edge
      {40000, 0},   {35000, 190},
  };
  for (const AltitudeCase& c : cases) EXPECT_EQ(altitude_to_y(layout, c.feet), c.y) << c.feet;
  // Below "to" the lower range's scale runs on into the band.
  EXPECT_EQ(altitude_to_y(layout, 20000), 57);
}

TEST(YToAltitude, SplitGridAboveTheBandUsesTheUpperRange) {
  ProfileLayout layout = split_layout();
  const AltitudeCase cases[] = {{30000, 380}, {40000, 0}, {10000, 437}, {10974, 400}, {0, 817}};
  for (const AltitudeCase& c : cases) EXPECT_EQ(y_to_altitude(layout, c.y), c.feet) << c.y;
}

TEST(Conversions, AZeroLayoutAnswersTheOriginInsteadOfDividingByZero) {
  ProfileLayout layout;
  layout.height = 100;
  layout.bottom = -500;
  layout.time_start = 3;
  EXPECT_EQ(time_to_x(layout, 600), 0);
  EXPECT_EQ(x_to_time(layout, 50), 180);
  EXPECT_EQ(altitude_to_y(layout, 1000), 100);
  EXPECT_EQ(y_to_altitude(layout, 10), -500);
}

TEST(Conversions, HugeValuesStayInsideTheResultRange) {
  ProfileLayout layout = default_layout();
  EXPECT_EQ(time_to_x(layout, 1e300), 2147483647);
  EXPECT_EQ(altitude_to_y(layout, 1e300), -2147483647 - 1);
}

struct RoundCase {
  std::int32_t in;
  std::int32_t out;
};

TEST(Rounding, SecondsToWholeMinutes) {
  const RoundCase cases[] = {{0, 0}, {29, 0}, {30, 1}, {89, 1}, {90, 2}, {3600, 60}};
  for (const RoundCase& c : cases) EXPECT_EQ(seconds_to_minutes(c.in), c.out) << c.in;
}

TEST(Rounding, FeetToTheNearestTen) {
  const RoundCase cases[] = {{44, 40}, {45, 50},  {0, 0},     {-4, 0},
                             {-5, 0},  {-6, -10}, {-15, -10}, {-16, -20}};
  for (const RoundCase& c : cases) EXPECT_EQ(round_to_ten_feet(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lp

#include <gtest/gtest.h>

#include <array>

#include "lpdb/lpdb_open.h"
#include "lpdb/lpdb_records.h"
#include "profile/profile_conversions.h"
#include "profile/profile_layout.h"

namespace lp {
namespace {

struct LayoutCase {
  const char* name;
  std::int16_t kind;
  std::int32_t altitude_min;
  std::int32_t altitude_max;
  std::int16_t fine_steps;
  std::int16_t time_span;
  std::int16_t time_step;
  // expected
  std::int16_t altitude_step;
  std::int16_t label_step;
  std::int32_t bottom;
  std::int16_t time_step_after;
  std::array<std::int16_t, 4> pixels;  // time step, altitude step, band top, band bottom
  std::int32_t axis_columns;
};

const LayoutCase kLayouts[] = {
    // -4000 to 40000 is a large scale: b = 8, steps of 5000, the bottom rounded to -5000.
    {"default", 1, -4000, 40000, 0, 120, 10, 5000, 1000, -5000, 10, {84, 90, 0, 0}, 84},
    // Hundred-feet scale 0 to 6000: b = 12, step 600, labels in hundreds.
    {"hundred feet", 0, 0, 6000, 1, 120, 10, 600, 100, 0, 10, {84, 81, 0, 0}, 84},
    // 8.8 steps need 9 rows of pixels.
    {"partial step", 1, 0, 44000, 0, 120, 10, 5000, 1000, 0, 10, {84, 90, 0, 0}, 84},
    // -2500 lies on half a step.
    {"half step bottom", 3, -2500, 40000, 0, 120, 10, 5000, 1000, -2500, 10, {84, 90, 0, 0}, 84},
    // Fewer than 12 time steps on the axis: the step becomes a twelfth of it.
    {"short axis", 1, -4000, 40000, 0, 60, 10, 5000, 1000, -5000, 5, {84, 90, 0, 0}, 84},
    {"long axis", 1, -4000, 40000, 0, 150, 10, 5000, 1000, -5000, 10, {84, 90, 0, 0}, 105},
};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, NormalisesTheScaleAndStoresItsPixels) {
  const LayoutCase& c = GetParam();
  ProfileScaleRecord scale = default_profile_scale();
  scale.kind = c.kind;
  scale.altitude_min = c.altitude_min;
  scale.altitude_max = c.altitude_max;
  scale.fine_steps = c.fine_steps;
  scale.time_span = c.time_span;
  scale.time_step = c.time_step;
  ProfileLayout layout = layout_scale(scale, ProfileArea{}, 12, 19);
  EXPECT_EQ(scale.altitude_step, c.altitude_step);
  EXPECT_EQ(scale.label_step, c.label_step);
  EXPECT_EQ(scale.normalised_start, c.bottom);
  EXPECT_EQ(scale.time_step, c.time_step_after);
  EXPECT_EQ(scale.pixels, c.pixels);
  EXPECT_EQ(layout.axis_columns, c.axis_columns);
  EXPECT_EQ(layout.width, 1008);
  EXPECT_EQ(layout.height, 817);
  EXPECT_EQ(layout.bottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Scales, Layouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& param_info) {
                           std::string name = param_info.param.name;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

TEST(Layout, SplitGridSharesTheHeightLessOneCellBetweenBothRanges) {
  ProfileScaleRecord scale = default_profile_scale();
  scale.kind = 2;
  scale.altitude_min = 0;
  scale.altitude_max = 40000;
  scale.break_low = 10000;
  scale.break_high = 30000;
  ProfileLayout layout = layout_scale(scale, ProfileArea{}, 12, 19);
  // 20000 feet in steps of 2000 on both sides: 2 x ((817 - 19) / 21) pixels.
  EXPECT_EQ(scale.altitude_step, 2000);
  EXPECT_EQ(layout.altitude_pixels, 76);
  EXPECT_EQ(layout.band_top, 380);
  EXPECT_EQ(layout.band_bottom, 437);
  EXPECT_EQ(scale.pixels, (std::array<std::int16_t, 4>{84, 76, 380, 437}));
}

TEST(Layout, GraphWidthIsAMultipleOfTwelvePixels) {
  ProfileArea area;
  area.ENDCOL = 90;  // 85 columns
  EXPECT_EQ(graph_width(area, 12), 1020);
  EXPECT_EQ(graph_width(area, 7), 588);  // 595 rounded down
  EXPECT_EQ(graph_height(area, 19), 817);
  area.ENDCOL = 4;  // a broken area gives no graph, not a negative one
  EXPECT_EQ(graph_width(area, 12), 0);
}

TEST(Layout, ABrokenAreaGivesAnEmptyLayoutThatStillConverts) {
  ProfileScaleRecord scale = default_profile_scale();
  ProfileArea area;
  area.ENDCOL = 1;
  area.ENDROW = 1;
  ProfileLayout layout = layout_scale(scale, area, 12, 19);
  EXPECT_EQ(layout.time_pixels, 0);
  EXPECT_EQ(layout.altitude_pixels, 0);
  EXPECT_EQ(x_to_time(layout, 100), 0);
  EXPECT_EQ(y_to_altitude(layout, 100), -5000);
}

}  // namespace
}  // namespace lp

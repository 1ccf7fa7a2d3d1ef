/*
 * Checks the texts and pixel positions of the labels along the time and altitude axes. A scale is
 * laid out for the default area first, and the label functions then step through the resulting
 * layout. Time labels count from the left edge. Altitude labels start at the bottom, where the
 * position is the graph's height, and fall to 0 at the top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpdb/lpdb_open.h"
#include "lpdb/lpdb_records.h"
#include "lpdb/profile_scales.h"
#include "profile/axis_labels.h"
#include "profile/profile_layout.h"

namespace lp {
namespace {

// The default area drawn with the 12 x 19 cell.
ProfileLayout laid_out(ProfileScaleRecord& scale) {
  // layout_scale takes the scale by a reference it may write through, so a test keeps the scale in
  // a variable and passes that same one on to the label functions.
  return layout_scale(scale, ProfileArea{}, 12, 19);
}

// Drops the positions, so that a whole axis can be compared as one list of strings.
std::vector<std::string> texts(const std::vector<AxisLabel>& labels) {
  std::vector<std::string> out;
  for (const AxisLabel& label : labels) out.push_back(label.text);
  return out;
}

TEST(TimeLabelText, MinutesBelowAnHourThenHoursAndMinutesWithinTheHour) {
  struct Case {
    std::int32_t minutes;
    const char* text;
  };
  // A full hour is written as "1:00"; other times show the minutes within their hour in three
  // places. So 70 becomes " 10" and 605 becomes "  5", while a negative time keeps its sign.
  const Case cases[] = {{0, "  0"},   {5, "  5"},    {59, " 59"},    {60, "1:00"}, {70, " 10"},
                        {119, " 59"}, {120, "2:00"}, {600, "10:00"}, {605, "  5"}, {-10, "-10"}};
  for (const Case& c : cases) EXPECT_EQ(time_label_text(c.minutes), c.text) << c.minutes;
}

TEST(TimeAxisLabels, DefaultScaleCountsTensThenHours) {
  // The default axis is two hours long in steps of 10 minutes, which makes 120 / 10 + 1 = 13
  // labels with both ends.
  ProfileScaleRecord scale = default_profile_scale();
  ProfileLayout layout = laid_out(scale);
  std::vector<AxisLabel> labels = time_axis_labels(layout);
  EXPECT_EQ(texts(labels),
            (std::vector<std::string>{"  0", " 10", " 20", " 30", " 40", " 50", "1:00", " 10",
                                      " 20", " 30", " 40", " 50", "2:00"}));
  // The count is asserted before labels[12] is read, so a short list ends the test instead of
  // being read past its end.
  ASSERT_EQ(labels.size(), 13u);
  EXPECT_EQ(labels[0].position, 0);
  EXPECT_EQ(labels[1].position, layout.time_pixels);
  EXPECT_EQ(labels[12].position, 12 * layout.time_pixels);
}

TEST(TimeAxisLabels, NoStepGivesNoLabels) {
  // This layout has an end but a step of 0. Counting up to the end by that step would never
  // finish, so the answer must be an empty list.
  ProfileLayout layout;
  layout.time_end = 60;
  EXPECT_TRUE(time_axis_labels(layout).empty());
}

// One scale with the labels it must give. "from" and "to" bound the band a split grid leaves out,
// and hundred_feet becomes the scale's fine_steps.
struct AltitudeCase {
  const char* name;
  std::int16_t kind;
  std::int32_t min;
  std::int32_t max;
  std::int32_t from;
  std::int32_t to;
  std::int16_t hundred_feet;
  bool flight_levels;
  std::vector<std::string> texts;
};

// The first case starts at -5 because -4000 is rounded down to a multiple of the 5000 foot step.
// The split case leaves 20000 feet outside its band, a tenth of which is the step of 2000, and its
// labels jump from 10 to 30. A later test picks that case by its index, so the order matters.
const AltitudeCase kAltitudes[] = {
    {"default range from the rounded bottom",
     1,
     -4000,
     40000,
     0,
     0,
     0,
     false,
     {"-5", " 0", " 5", "10", "15", "20", "25", "30", "35", "40"}},
    {"normal kind labels the same way",
     0,
     0,
     10000,
     0,
     0,
     0,
     false,
     {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"}},
    {"flight levels write three places",
     1,
     0,
     10000,
     0,
     0,
     0,
     true,
     {"  0", "  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9", " 10"}},
    {"hundred feet scale in hundreds",
     1,
     0,
     6000,
     0,
     0,
     1,
     false,
     {" 0", " 6", "12", "18", "24", "30", "36", "42", "48", "54", "60"}},
    {"split grid stops at the band and labels its edges",
     2,
     0,
     40000,
     10000,
     30000,
     0,
     false,
     {" 0", " 2", " 4", " 6", " 8", "10", "30", "32", "34", "36", "38", "40"}},
    {"no alt has no labels", 3, 0, 40000, 0, 0, 0, false, {}},
};

// The default scale with the case's axis, normalised.
ProfileScaleRecord scale_of(const AltitudeCase& c) {
  ProfileScaleRecord scale = default_profile_scale();
  scale.kind = c.kind;
  scale.altitude_min = c.min;
  scale.altitude_max = c.max;
  scale.break_low = c.from;
  scale.break_high = c.to;
  scale.fine_steps = c.hundred_feet;
  // This comes last so that the step and the rounded bottom are worked out from the case's range
  // and not from the default one.
  normalise_profile_scale(scale);
  return scale;
}

TEST(AltitudeAxisLabels, EachKind) {
  for (const AltitudeCase& c : kAltitudes) {
    ProfileScaleRecord scale = scale_of(c);
    ProfileLayout layout = laid_out(scale);
    EXPECT_EQ(texts(altitude_axis_labels(scale, layout, c.flight_levels)), c.texts) << c.name;
  }
}

TEST(AltitudeAxisLabels, PositionsRiseFromTheBottomAndMeetTheBand) {
  ProfileScaleRecord scale = scale_of(kAltitudes[4]);  // the split grid
  // Stops the test if index 4 no longer names the split grid, or if normalising changed its kind.
  ASSERT_EQ(scale.kind, 2);
  ProfileLayout layout = laid_out(scale);
  std::vector<AxisLabel> labels = altitude_axis_labels(scale, layout, false);
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels[0].position, layout.height);
  // Label 5 is the "10" below the band and label 6 the "30" above it, so they sit on the band's
  // two edges.
  EXPECT_EQ(labels[5].position, layout.band_bottom);
  EXPECT_EQ(labels[6].position, layout.band_top);
  EXPECT_EQ(labels[11].position, 0);
  // Positions must strictly fall, which also rules out two labels at the same height.
  for (std::size_t i = 1; i < labels.size(); ++i)
    EXPECT_LT(labels[i].position, labels[i - 1].position) << i;
}

}  // namespace
}  // namespace lp

/*
 * Calls adjust_settings_for_startup on settings built in memory and looks at the fields it changes
 * in place, with no initialization file involved. The cases cover the profile mode, the end column
 * of the profile area and the popup page ranges. PROFILE_POPUP links them: it can turn profile
 * mode on, which in turn rounds the area, and it lets the profile popup ranges take the place of
 * the ordinary ones.
 */
#include <gtest/gtest.h>

#include "shell/init_settings.h"

namespace lp {
namespace {

struct SpanCase {
  int profile_mode;
  bool profile_popup;
  std::int16_t stcol;
  std::int16_t endcol;
  std::int16_t expected_endcol;
};

// The span counts both end columns, and the expected ends follow from (span + 6) / 12 * 12, with
// STCOL fixed. For 6..95 the span is 90, 96 / 12 gives 8, so the new span is 96 and ENDCOL is 6 +
// 96 - 1 = 101.
TEST(AdjustSettingsForStartup, RoundsTheAreaSpanToTwelvesInProfileMode) {
  const SpanCase cases[] = {
      {1, false, 6, 89, 89},   // span 84 stays
      {1, false, 6, 90, 89},   // 85 -> 84
      {2, false, 6, 92, 89},   // 87 -> 84
      {1, false, 6, 95, 101},  // 90 -> 96
      {1, false, 1, 6, 12},    // 6 rounds up to 12
      {1, false, 1, 5, 0},     // 5 rounds down to 0
      {1, false, 50, 10, 25},  // -39 -> -24: integer division truncates towards zero
      {0, true, 6, 90, 89},    // PROFILE_POPUP brings profile mode 1
      {0, false, 6, 90, 90},   // no profile mode: unchanged
  };
  for (const SpanCase& c : cases) {
    // Fresh settings for each case, because the call changes them and a mode set by one case would
    // carry over into the next.
    InitSettings settings;
    settings.profile_mode = c.profile_mode;
    settings.flags.PROFILE_POPUP = c.profile_popup;
    settings.PROF_ATTRIB.AREA.STCOL = c.stcol;
    settings.PROF_ATTRIB.AREA.ENDCOL = c.endcol;
    adjust_settings_for_startup(settings);
    EXPECT_EQ(settings.PROF_ATTRIB.AREA.ENDCOL, c.expected_endcol) << c.stcol << ".." << c.endcol;
    EXPECT_EQ(settings.PROF_ATTRIB.AREA.STCOL, c.stcol);
  }
}

TEST(AdjustSettingsForStartup, ProfilePopupSetsProfileModeOne) {
  InitSettings settings;
  settings.flags.PROFILE_POPUP = true;
  adjust_settings_for_startup(settings);
  EXPECT_EQ(settings.profile_mode, 1);

  // A profile mode that is already set wins over the flag: 2 stays 2 and does not fall back to 1.
  InitSettings vertical;
  vertical.flags.PROFILE_POPUP = true;
  vertical.profile_mode = 2;
  adjust_settings_for_startup(vertical);
  EXPECT_EQ(vertical.profile_mode, 2);
}

PageRangeList one_range(std::uint16_t low, std::uint16_t high) {
  PageRangeList list;
  list.count = 1;
  list.ranges[0] = {low, high};
  return list;
}

TEST(AdjustSettingsForStartup, ProfilePopupRangesReplaceThePopupRanges) {
  InitSettings settings;
  settings.flags.PROFILE_POPUP = true;
  settings.PopupRangeList = one_range(1000, 1999);
  settings.ProfilePopupRangeList = one_range(3000, 3999);
  // Two ranges replace one, so the test would notice if the count or the second range were left
  // behind.
  settings.ProfilePopupRangeList.count = 2;
  settings.ProfilePopupRangeList.ranges[1] = {4000, 4100};
  adjust_settings_for_startup(settings);
  EXPECT_EQ(settings.PopupRangeList.count, 2);
  EXPECT_EQ(settings.PopupRangeList.ranges, settings.ProfilePopupRangeList.ranges);
}

// Takes away one condition at a time: first the flag is off though profile ranges exist, then the
// flag is on but no profile range is given.
TEST(AdjustSettingsForStartup, PopupRangesStayWithoutProfilePopupOrItsRanges) {
  InitSettings without_flag;
  without_flag.PopupRangeList = one_range(1000, 1999);
  without_flag.ProfilePopupRangeList = one_range(3000, 3999);
  adjust_settings_for_startup(without_flag);
  EXPECT_EQ(without_flag.PopupRangeList, one_range(1000, 1999));

  InitSettings without_ranges;
  without_ranges.flags.PROFILE_POPUP = true;
  without_ranges.PopupRangeList = one_range(1000, 1999);
  adjust_settings_for_startup(without_ranges);
  EXPECT_EQ(without_ranges.PopupRangeList, one_range(1000, 1999));
}

}  // namespace
}  // namespace lp

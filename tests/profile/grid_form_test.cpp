/*
 * Checks the form in which a profile's grid is entered: its fields are text, and check_grid_form
 * turns them into a scale record or names the field that is wrong. A refusal returns a status and
 * the field's label and leaves the record alone. An accepted form is stored normalised, with the
 * altitude step and the rounded bottom worked out. grid_form_of goes the other way, and its result
 * must pass the check without changing the record. grid_list_row writes a record as one line of
 * text.
 */
#include "profile/grid_form.h"

#include <gtest/gtest.h>

#include <cstring>

#include "lpdb/lpdb_open.h"
#include "lpdb/profile_scales.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// A form that passes the check as it stands. The tests start from it and change what they are
// about, so an unexpected refusal points at that change.
GridForm box_grid() {
  GridForm form;
  form.kind = 1;
  form.altitude_title = "ALTITUDE";
  form.altitude_min = "-4000";
  form.altitude_max = "40000";
  form.time_title = "TIME";
  form.time_hours = "2.00";
  form.time_step = "10";
  return form;
}

// With popup set, the check works out the time step itself and does not ask for the field.
GridFormContext context_of(bool popup = false) {
  return {popup, ProfileArea{}, 12};
}

struct RefusalCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*change)(GridForm&);
  StatusWord status;
  const char* detail;
};

// Each entry spoils the valid form in one respect. The minimum may have five digits and a sign,
// the maximum five places in all. A time of "9.20" hours is refused because its seconds, more than
// 33000, do not fit a signed 16 bit number, whose limit is 32767.
const RefusalCase kRefusals[] = {
    {"empty altitude title", [](GridForm& f) { f.altitude_title = " "; }, msg::kEmptyTitle,
     "Altitude"},
    {"empty time title", [](GridForm& f) { f.time_title.clear(); }, msg::kEmptyTitle, "Time"},
    {"min of six digits", [](GridForm& f) { f.altitude_min = "400000"; }, msg::kInputOutOfRange,
     "Min"},
    {"min of seven with the sign", [](GridForm& f) { f.altitude_min = "-400000"; },
     msg::kInputOutOfRange, "Min"},
    {"max with a sign place", [](GridForm& f) { f.altitude_max = "-40000"; }, msg::kInputOutOfRange,
     "Max"},
    {"min not a number", [](GridForm& f) { f.altitude_min = "12a"; }, msg::kInputOutOfRange, "Min"},
    {"empty min", [](GridForm& f) { f.altitude_min.clear(); }, msg::kFieldEmpty, "Min"},
    {"empty max", [](GridForm& f) { f.altitude_max.clear(); }, msg::kFieldEmpty, "Max"},
    {"fewer than eight thousands",
     [](GridForm& f) {
       f.altitude_min = "0";
       // One foot short of the smallest span allowed, eight thousands.
       f.altitude_max = "7999";
     },
     msg::kInputOutOfRange, "Max"},
    {"fewer than eight hundreds",
     [](GridForm& f) {
       // In hundreds of feet the same rule asks for a span of 800, and 799 just misses it.
       f.hundred_feet = true;
       f.altitude_min = "0";
       f.altitude_max = "799";
     },
     msg::kInputOutOfRange, "Max"},
    {"split without from",
     [](GridForm& f) {
       f.kind = 2;
       // The valid form leaves both band fields empty. Filling in "to" makes "from" the one that
       // is missing.
       f.break_to = "30000";
     },
     msg::kFieldEmpty, "Discontinue from"},
    {"split without to",
     [](GridForm& f) {
       f.kind = 2;
       f.break_from = "10000";
     },
     msg::kFieldEmpty, "To"},
    {"split to below from",
     [](GridForm& f) {
       f.kind = 2;
       f.break_from = "20000";
       f.break_to = "10000";
     },
     msg::kMinimumAboveMaximum, "To"},
    {"split to above max",
     [](GridForm& f) {
       f.kind = 2;
       f.break_from = "20000";
       // The band lies in the right order here, but it ends above the maximum of 40000.
       f.break_to = "41000";
     },
     msg::kMinimumAboveMaximum, "To"},
    {"empty maximum", [](GridForm& f) { f.time_hours.clear(); }, msg::kFieldEmpty, "Maximum"},
    {"maximum not a number", [](GridForm& f) { f.time_hours = "two"; }, msg::kInputOutOfRange,
     "Maximum"},
    {"maximum whose seconds pass 16 bits", [](GridForm& f) { f.time_hours = "9.20"; },
     msg::kInputOutOfRange, "Maximum"},
    {"empty increment", [](GridForm& f) { f.time_step.clear(); }, msg::kFieldEmpty, "Increment"},
    {"zero increment", [](GridForm& f) { f.time_step = "0"; }, msg::kInputOutOfRange, "Increment"},
    {"increment above the end", [](GridForm& f) { f.time_step = "121"; }, msg::kInputOutOfRange,
     "Increment"},
    {"time axis wider than a page",
     [](GridForm& f) {
       // Nine hours are 32400 seconds and still fit, so the maximum passes. The 540 steps of one
       // minute do not fit the page, and the increment is blamed.
       f.time_hours = "9.00";
       f.time_step = "1";
     },
     msg::kInputOutOfRange, "Increment"},
};

TEST(GridFormCheck, RefusesTheFirstBadFieldAndKeepsTheScale) {
  for (const RefusalCase& c : kRefusals) {
    GridForm form = box_grid();
    c.change(form);
    ProfileScaleRecord scale = default_profile_scale();
    ProfileScaleRecord before = scale;
    GridCheck check = check_grid_form(form, context_of(), scale);
    EXPECT_EQ(check.status, c.status) << c.name;
    EXPECT_EQ(check.detail, c.detail) << c.name;
    // Comparing the bytes shows that no field was written before the refusal, even when the bad
    // field is one of the last to be checked.
    EXPECT_EQ(std::memcmp(&scale, &before, sizeof scale), 0) << c.name;
  }
}

TEST(GridFormCheck, AcceptsASignedSixPlaceMinimumAndNormalises) {
  GridForm form = box_grid();
  form.altitude_min = "-40000";
  form.altitude_max = "40000";
  ProfileScaleRecord scale = default_profile_scale();
  // The form has no field for this offset, so the check must hand it back as it found it.
  scale.own_offset = 1234;
  ASSERT_EQ(check_grid_form(form, context_of(), scale).status, kOk);
  EXPECT_EQ(scale.altitude_min, -40000);
  EXPECT_EQ(scale.altitude_max, 40000);
  EXPECT_EQ(scale.altitude_step, 8000);  // 80000 / 5000 = 16: a tenth of the span
  EXPECT_EQ(scale.normalised_start, -40000);
  EXPECT_EQ(scale.time_span, 120);
  EXPECT_EQ(scale.time_step, 10);
  EXPECT_EQ(scale.own_offset, 1234);
}

TEST(GridFormCheck, NoAltTakesTheWholeRangeWhenItsFieldsAreEmpty) {
  struct Case {
    bool hundred_feet;
    std::int32_t max;
  };
  // With hundred_feet set, the range filled in for empty fields is a tenth as high.
  for (Case c : {Case{false, 40000}, Case{true, 4000}}) {
    GridForm form = box_grid();
    form.kind = 3;
    // An empty title is refused for a box grid. This kind does not ask for one, and the label
    // already in the scale stays.
    form.altitude_title.clear();
    form.altitude_min.clear();
    form.altitude_max.clear();
    form.hundred_feet = c.hundred_feet;
    ProfileScaleRecord scale = default_profile_scale();
    ASSERT_EQ(check_grid_form(form, context_of(), scale).status, kOk) << c.max;
    EXPECT_EQ(scale.kind, 3);
    EXPECT_EQ(scale.altitude_min, 0);
    EXPECT_EQ(scale.altitude_max, c.max);
    EXPECT_EQ(scale.altitude_label.str(), "ALTITUDE");  // kept, not asked
  }
}

TEST(GridFormCheck, PopupScalesTakeTwelveStepsOfTheEnd) {
  GridForm form = box_grid();
  form.time_hours = "1.5";  // 90 minutes: steps of 7, the end 84
  // Outside a popup an empty increment is refused. Here the step is 90 / 12 = 7 in whole minutes,
  // and the end moves back to 12 * 7 = 84 so that twelve steps fill the axis.
  form.time_step.clear();
  ProfileScaleRecord scale = default_profile_scale();
  ASSERT_EQ(check_grid_form(form, context_of(true), scale).status, kOk);
  EXPECT_EQ(scale.time_step, 7);
  EXPECT_EQ(scale.time_span, 84);
}

TEST(GridFormCheck, SplitGridStoresItsBand) {
  GridForm form = box_grid();
  form.kind = 2;
  form.altitude_min = "0";
  form.break_from = "10000";
  form.break_to = "30000";
  form.grid_lines = false;
  ProfileScaleRecord scale = default_profile_scale();
  ASSERT_EQ(check_grid_form(form, context_of(), scale).status, kOk);
  EXPECT_EQ(scale.break_low, 10000);
  EXPECT_EQ(scale.break_high, 30000);
  // Bit 0 of the flags is the grid lines switch.
  EXPECT_EQ(scale.flags & 1, 0);
  // The band is left out of the span: 40000 - 20000 = 20000 feet, and a tenth of that is the step.
  EXPECT_EQ(scale.altitude_step, 2000);
}

TEST(GridFormCheck, AStoredScaleShowsAndPassesUnchanged) {
  ProfileScaleRecord scale = default_profile_scale();
  // The check normalises what it stores, so the bytes can match at the end only if the scale was
  // normalised to begin with.
  normalise_profile_scale(scale);
  GridForm form = grid_form_of(scale);
  EXPECT_EQ(form.time_hours, "2.00");
  // The form shows the minimum as it was entered, not the bottom rounded down to -5000.
  EXPECT_EQ(form.altitude_min, "-4000");
  ProfileScaleRecord again = scale;
  ASSERT_EQ(check_grid_form(form, context_of(), again).status, kOk);
  EXPECT_EQ(std::memcmp(&scale, &again, sizeof scale), 0);
}

TEST(GridListRow, KindRangeHoursAndGrid) {
  struct Case {
    std::int16_t kind;
    std::int16_t flags;
    std::int32_t min;
    std::int32_t max;
    std::int16_t span;
    const char* row;
  };
  // The hours are followed by the leftover minutes without a leading zero: 545 = 9 * 60 + 5 gives
  // "9.5". That differs from the form, where "1.5" means 90 minutes. An unknown kind has an empty
  // name, so its row starts with the space.
  const Case cases[] = {
      {1, 1, -4000, 40000, 120, "Box Grid (-4000 - 40000 ft, 2.0 hrs, grid ON)"},
      {0, 0, 0, 10000, 90, "Normal (0 - 10000 ft, 1.30 hrs, grid OFF)"},
      {2, 1, 0, 40000, 45, "Split Grid (0 - 40000 ft, 0.45 hrs, grid ON)"},
      {3, 0, 0, 40000, 545, "No Alt (0 - 40000 ft, 9.5 hrs, grid OFF)"},
      {7, 0, 0, 1, 0, " (0 - 1 ft, 0.0 hrs, grid OFF)"},
  };
  for (const Case& c : cases) {
    ProfileScaleRecord scale;
    scale.kind = c.kind;
    scale.flags = c.flags;
    scale.altitude_min = c.min;
    scale.altitude_max = c.max;
    scale.time_span = c.span;
    EXPECT_EQ(grid_list_row(scale), c.row);
  }
}

}  // namespace
}  // namespace lp

// Profile scales and the lesson's profile page.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_profile.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/profile_scales.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// One row of the table: the values put into a scale record, then the three steps and the start
// expected after normalising. Fields not listed here keep the record's defaults.
struct NormaliseCase {
  const char* name;
  std::int16_t kind, span, step, fine;
  std::int32_t min, max, break_low, break_high;
  std::int16_t want_time_step, want_altitude_step, want_label_step;
  std::int32_t want_start;
  // gtest finds this function through the argument's type and prints the case name in its messages
  // instead of the raw bytes.
  friend void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << c.name; }
};

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTest, StepsAndStart) {
  const auto& c = GetParam();
  ProfileScaleRecord r;
  r.kind = c.kind;
  r.time_span = c.span;
  r.time_step = c.step;
  r.fine_steps = c.fine;
  r.altitude_min = c.min;
  r.altitude_max = c.max;
  r.break_low = c.break_low;
  r.break_high = c.break_high;
  normalise_profile_scale(r);
  EXPECT_EQ(r.time_step, c.want_time_step);
  EXPECT_EQ(r.altitude_step, c.want_altitude_step);
  EXPECT_EQ(r.label_step, c.want_label_step);
  EXPECT_EQ(r.normalised_start, c.want_start);
}

// The time step is kept while twelve of them fit the span: 12 x 10 = 120 fits 120. In RoundsHalfUp
// 12 x 5 = 60 exceeds 30, so it becomes 30 / 12 = 2.5, rounded to 3. The names at the end become
// part of the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Scales, NormaliseTest,
    ::testing::Values(
        // 44000 ft: q = 8, the 5000 ft step; start -4000 rounds down to -5000.
        NormaliseCase{"Default", 1, 120, 10, 0, -4000, 40000, 0, 0, 10, 5000, 1000, -5000},
        // 12 x 20 > 100: 100 / 12 = 8.3 -> 8.
        NormaliseCase{"AtMostTwelveTimeDivisions", 1, 100, 20, 0, 0, 40000, 0, 0, 8, 5000, 1000, 0},
        NormaliseCase{"RoundsHalfUp", 1, 30, 5, 0, 0, 40000, 0, 0, 3, 5000, 1000, 0},
        // 100000 ft: q = 20, tenth 10000 -> 10000.
        NormaliseCase{"TenthRounded", 1, 120, 10, 0, 0, 100000, 0, 0, 10, 10000, 1000, 0},
        // fine steps when the span is small: 4000 ft / 8 < 1000; q = 8 -> 500.
        NormaliseCase{"FineSteps", 1, 120, 10, 1, -300, 3700, 0, 0, 10, 500, 100, -500},
        // fine flag set but a large span keeps coarse steps.
        NormaliseCase{"FineFlagOnLargeSpan", 1, 120, 10, 1, 0, 40000, 0, 0, 10, 5000, 1000, 0},
        // kind 2 counts both ranges only: (40000 - 30000) + (10000 - 0) = 20000.
        NormaliseCase{"SplitGrid", 2, 120, 10, 0, 0, 40000, 10000, 30000, 10, 2000, 1000, 0},
        // A tiny extent would round the step to 0 (and divide by it).
        NormaliseCase{"TinyExtentKeepsOneUnit", 1, 120, 10, 0, -100, 3000, 0, 0, 10, 1000, 1000,
                      -500}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class ProfileTest : public LpdbTest {
 protected:
  void SetUp() override { ASSERT_EQ(open(), kOk); }
};

TEST_F(ProfileTest, ScalesAreAddedReadWrittenAndDeletedThroughTheirSlots) {
  ProfileScaleRecord scale = default_profile_scale();
  scale.time_label.assign("MINUTES");
  // A value that normalising replaces: add_profile_scale corrects the caller's record as well, so
  // label_step reads 1000 after the call.
  scale.label_step = 100;
  ASSERT_EQ(add_profile_scale(*db, scale), kOk);
  // A new database already holds one scale in slot 0, so the added one is the second and sits in
  // slot 1.
  EXPECT_EQ(db->header().scale_count, 2);
  EXPECT_EQ(scale.label_step, 1000);
  EXPECT_EQ(scale.stored, 1);
  ProfileScaleRecord out;
  ASSERT_EQ(read_profile_scale(*db, 1, out), kOk);
  EXPECT_EQ(out.time_label.str(), "MINUTES");
  EXPECT_EQ(out.own_offset, scale.own_offset);

  // Only the upper altitude is changed. Writing normalises again, so the altitude step of 10000 is
  // worked out by the call and not set here.
  out.altitude_max = 100000;
  ASSERT_EQ(write_profile_scale(*db, 1, out), kOk);
  ProfileScaleRecord again;
  ASSERT_EQ(read_profile_scale(*db, 1, again), kOk);
  EXPECT_EQ(again.altitude_step, 10000);

  // The later scale moves down from slot 1 to slot 0. Slot 1 is then past the count, and both
  // reading and deleting it are refused with the same status.
  ASSERT_EQ(delete_profile_scale(*db, 0), kOk);
  EXPECT_EQ(db->header().scale_count, 1);
  ASSERT_EQ(read_profile_scale(*db, 0, out), kOk);
  EXPECT_EQ(out.time_label.str(), "MINUTES");
  EXPECT_EQ(read_profile_scale(*db, 1, out), msg::kSelectItemToDelete);
  EXPECT_EQ(delete_profile_scale(*db, 1), msg::kSelectItemToDelete);

  // The emptied slot keeps its record's place, which the next add reuses.
  std::int64_t size = db->file_size();
  ProfileScaleRecord next = default_profile_scale();
  ASSERT_EQ(add_profile_scale(*db, next), kOk);
  EXPECT_EQ(db->file_size(), size);
}

TEST_F(ProfileTest, FiftyScalesFillTheTable) {
  // Starts at 1 because the new database brings one scale of its own; the loop fills the slots
  // that remain, and the add after it is refused.
  for (int i = 1; i < kScaleSlots; ++i) {
    ProfileScaleRecord scale = default_profile_scale();
    ASSERT_EQ(add_profile_scale(*db, scale), kOk) << i;
  }
  ProfileScaleRecord one_more = default_profile_scale();
  EXPECT_EQ(add_profile_scale(*db, one_more), msg::kLessonFull);
}

TEST_F(ProfileTest, LessonProfilePageTakesAPopupNumber) {
  ASSERT_EQ(create_lesson(0, "Flight"), kOk);
  ProfileScaleRecord scale;
  ASSERT_EQ(read_profile_scale(*db, 0, scale), kOk);
  // The profile page takes its number from the popup range and is marked in the popup bitmap, so
  // popups and profile pages draw on the same supply of numbers.
  ASSERT_EQ(attach_lesson_profile(*db, context, flags, ui, 0, scale), kOk);
  EXPECT_EQ(lesson(0).profile_page, 2000);
  EXPECT_EQ(lesson(0).scale_offset, scale.own_offset);
  EXPECT_TRUE(db->popup_bitmap().test(2000));

  // Cleared so that kProfilePage can only have been set by open_lesson_profile, which also loads
  // the lesson's scale into context.
  flags = 0;
  ASSERT_EQ(open_lesson_profile(*db, context, flags, 0), kOk);
  EXPECT_NE(flags & editor_flag::kProfilePage, 0);
  EXPECT_EQ(context.scale.own_offset, scale.own_offset);

  // The source file must exist beforehand, or its absence after the delete would prove nothing.
  write_file(source(2000), "profile page");
  ASSERT_EQ(delete_lesson_profile(*db, context, flags, 0), kOk);
  EXPECT_EQ(lesson(0).profile_page, 0);
  EXPECT_FALSE(db->popup_bitmap().test(2000));
  EXPECT_FALSE(std::filesystem::exists(source(2000)));
  // With profile_page back at 0 there is no profile to open, and the call says so instead of
  // opening an empty one.
  EXPECT_EQ(open_lesson_profile(*db, context, flags, 0), msg::kUnexpectedResult);
}

TEST_F(ProfileTest, NoPopupRangeGives206) {
  InitSettings changed = settings;
  // With no popup range there is no number to give out, so the attach fails although lesson 0
  // exists.
  changed.PopupRangeList = {};
  reopen(changed);
  ASSERT_EQ(create_lesson(0, "Flight"), kOk);
  EXPECT_EQ(attach_lesson_profile(*db, context, flags, ui, 0, ProfileScaleRecord{}),
            msg::kPopupRangeExhausted);
  // Slot 5 was never created. The missing lesson is reported rather than the missing range, so the
  // lesson is checked before a number is sought.
  EXPECT_EQ(attach_lesson_profile(*db, context, flags, ui, 5, ProfileScaleRecord{}),
            msg::kLessonDoesNotExist);
}

}  // namespace
}  // namespace lp::test

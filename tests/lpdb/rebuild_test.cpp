// Rebuild from changed settings: what is kept, what is dropped, and that a
// complete database is always in place.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_profile.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/popup_registry.h"
#include "lpdb/profile_scales.h"
#include "lpdb/rebuild.h"

namespace lp::test {
namespace {

// Each test but the last fills a database and reopens it with a changed copy of the settings,
// which brings about the rebuild. The fixture's own settings are used to find the files
// afterwards.
class RebuildTest : public LpdbTest {
 protected:
  void SetUp() override { ASSERT_EQ(open(), kOk); }
};

TEST_F(RebuildTest, FewerSlotsKeepTheFirstLessons) {
  // The pages get numbers 1 to 4 in this order. With 50 slots only 0 to 49 remain, so slots 50 and
  // 99 go and their numbers 3 and 4 become free.
  for (int slot : {0, 49, 50, 99}) {
    ASSERT_EQ(create_lesson(slot, "L" + std::to_string(slot + 1)), kOk);
    ASSERT_EQ(create_page(slot, 0, "page"), kOk);
  }
  InitSettings changed = settings;
  changed.MAX_LESSON = 50;
  reopen(changed);
  EXPECT_EQ(db->slot_count(), 50);
  EXPECT_EQ(lesson(0).title.str(), "L1");
  EXPECT_EQ(lesson(49).title.str(), "L50");
  EXPECT_EQ(page_numbers(0), std::vector<int>{1});
  EXPECT_EQ(page_numbers(49), std::vector<int>{2});
  EXPECT_FALSE(db->lesson_bitmap().test(3));
  EXPECT_FALSE(db->lesson_bitmap().test(4));
  EXPECT_FALSE(std::filesystem::exists(settings.LPDBPATH + "lpdb.new"));
}

TEST_F(RebuildTest, PagesKeepTheirNumbersAndOnlyThoseInRangeAreMarked) {
  ASSERT_EQ(create_lesson(0, "Lesson"), kOk);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(create_page(0, i, "p" + std::to_string(i)), kOk);
  InitSettings changed = settings;
  // Number 1 now lies below the range. The page keeps it all the same, but the bitmap no longer
  // covers it, which is why covers is asked there and not test.
  changed.LessonRangeList.ranges[0] = {2, 500};
  reopen(changed);
  EXPECT_EQ(page_numbers(0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(page(0, 2).title.str(), "p2");
  EXPECT_FALSE(db->lesson_bitmap().covers(1));
  EXPECT_TRUE(db->lesson_bitmap().test(2));
  EXPECT_TRUE(db->lesson_bitmap().test(3));
}

TEST_F(RebuildTest, PagesBeyondTheNewMostPerLessonAreDropped) {
  ASSERT_EQ(create_lesson(0, "Long"), kOk);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(create_page(0, i, "p"), kOk);
  InitSettings changed = settings;
  // Of pages 1 to 5 the first three stay. The dropped ones also give up their numbers, as the
  // check on number 4 shows.
  changed.MAX_PAGE = 3;
  changed.MAX_LESSON = 20;
  reopen(changed);
  EXPECT_EQ(lesson(0).page_count, 3);
  EXPECT_EQ(page_numbers(0), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(db->lesson_bitmap().test(4));
}

TEST_F(RebuildTest, AProfilePageOutsideTheNewPopupRangeLosesItsLink) {
  ASSERT_EQ(create_lesson(0, "In range"), kOk);
  ASSERT_EQ(create_lesson(1, "Out of range"), kOk);
  ProfileScaleRecord scale;
  ASSERT_EQ(read_profile_scale(*db, 0, scale), kOk);
  ASSERT_EQ(attach_lesson_profile(*db, context, flags, ui, 0, scale), kOk);  // 2000
  ASSERT_EQ(attach_lesson_profile(*db, context, flags, ui, 1, scale), kOk);  // 2001
  InitSettings changed = settings;
  // The range now begins at 2001, so lesson 0 with 2000 loses its profile page, while lesson 1
  // with 2001 keeps its link and its mark in the bitmap.
  changed.PopupRangeList.ranges[0] = {2001, 2999};
  reopen(changed);
  // The texts are compared in order: the lost link is reported during the copying, the finished
  // rebuild after it.
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{
                            "Warning <208> : PROFILE/POPUP_PAGE RANGE is "
                            "changed in LPUINIT.DAT[profile link is lost]",
                            "Warning <0> : [lpdb.dat rebuilt; the previous file is kept as " +
                                settings.LPDBPATH + "lpdb.old]"}));
  EXPECT_EQ(lesson(0).profile_page, 0);
  EXPECT_EQ(lesson(1).profile_page, 2001);
  EXPECT_TRUE(db->popup_bitmap().test(2001));
}

TEST_F(RebuildTest, ProfileLessonsKeepTheirOwnScale) {
  ProfileScaleRecord own = default_profile_scale();
  own.time_label.assign("OWN AXIS");
  ASSERT_EQ(add_profile_scale(*db, own), kOk);
  // Set before the lesson is created, because a lesson with kHasProfile takes its scale from
  // context.
  context.scale = own;
  ASSERT_EQ(create_lesson(0, "Profile", lesson_flag::kHasProfile), kOk);
  InitSettings changed = settings;
  changed.MAX_LESSON = 30;
  reopen(changed);
  EXPECT_EQ(db->header().scale_count, 2);
  ProfileScaleRecord moved;
  ASSERT_EQ(read_profile_scale(*db, 1, moved), kOk);
  // The offset is compared with the record in the rebuilt file. An offset carried over unchanged
  // could point at something else there, so it has to follow the record.
  EXPECT_EQ(lesson(0).scale_offset, moved.own_offset);
  // Emptied first, so that the label can only come from open_lesson reading the stored scale.
  context.scale = ProfileScaleRecord{};
  ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
  EXPECT_EQ(context.scale.time_label.str(), "OWN AXIS");
}

TEST_F(RebuildTest, PopupRecordsAreCopiedWithTheirReferences) {
  ASSERT_EQ(create_lesson(0, "Lesson"), kOk);
  ASSERT_EQ(create_page(0, 0, "page"), kOk);
  PopupRecord a;
  a.title.assign("Kept popup");
  ASSERT_EQ(new_popup(*db, ui, a), kOk);
  PopupRecord b;
  ASSERT_EQ(new_popup(*db, ui, b), kOk);
  // Leaves one popup in use and one freed slot. The rebuild must copy only the first, and number
  // 2001 must stay unmarked.
  ASSERT_EQ(delete_popup_record(*db, 1), kOk);
  InitSettings changed = settings;
  changed.MAX_LESSON = 10;
  reopen(changed);
  EXPECT_EQ(popup_count(*db), 1);
  PopupRecord copied;
  ASSERT_EQ(get_popup_by_pgnum(*db, ui, 2000, &copied), 0);
  EXPECT_EQ(copied.title.str(), "Kept popup");
  EXPECT_TRUE(db->popup_bitmap().test(2000));
  EXPECT_FALSE(db->popup_bitmap().test(2001));
}

TEST_F(RebuildTest, ReplaceRenamesTheNewFileOverTheOld) {
  ASSERT_EQ(create_lesson(0, "Lesson"), kOk);
  // Called directly with unchanged settings. The same db object is open again on the new file when
  // the call returns, so the caller need not reopen it.
  ASSERT_EQ(replace_lpdb(*db, context, flags, ui), kOk);
  EXPECT_TRUE(db->is_open());
  EXPECT_EQ(lesson(0).title.str(), "Lesson");
  EXPECT_FALSE(std::filesystem::exists(settings.LPDBPATH + "lpdb.new"));
  ASSERT_EQ(create_lesson(1, "After"), kOk);  // the reopened file is written through
  // Closing and opening again shows that the lesson reached the file itself and was not just held
  // in memory.
  close();
  ASSERT_EQ(open(), kOk);
  EXPECT_EQ(lesson(1).title.str(), "After");
}

}  // namespace
}  // namespace lp::test

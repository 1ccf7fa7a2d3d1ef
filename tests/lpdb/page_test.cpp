// Pages of a lesson: positions, limits, numbers, record reuse, copy and paste.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// Checks the pages of a lesson: where they may be inserted, how many fit, which numbers they get,
// and what deleting, editing, cutting and pasting leave behind. Each test starts with an empty
// lesson in slot 0 and a limit of four pages. A lesson keeps an ordered list of record offsets,
// and the order of pages is that list, not the order of their numbers. Editing works on a copy in
// the lesson context, which has to be opened with open_lesson and then open_page_entry before it
// can be changed and saved.
class PageTest : public LpdbTest {
 protected:
  void SetUp() override {
    // Set before the open, because the settings are handed over at that point.
    settings.MAX_PAGE = 4;
    ASSERT_EQ(open(), kOk);
    ASSERT_EQ(create_lesson(0, "Lesson"), kOk);
  }
  std::vector<std::string> titles(int slot) {
    std::vector<std::string> out;
    for (int i = 0; i < lesson(slot).page_count; ++i) out.push_back(page(slot, i).title.str());
    return out;
  }
};

TEST_F(PageTest, InsertAppendsAtTheEndAndShiftsInside) {
  ASSERT_EQ(create_page(0, 0, "b"), kOk);
  ASSERT_EQ(create_page(0, 1, "d"), kOk);
  ASSERT_EQ(create_page(0, 0, "a"), kOk);
  ASSERT_EQ(create_page(0, 2, "c"), kOk);
  EXPECT_EQ(titles(0), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Numbers follow the order of creation: b got 1, d got 2, a got 3 and c got 4. Inserting moves
  // positions but leaves each page its number.
  EXPECT_EQ(page_numbers(0), (std::vector<int>{3, 1, 4, 2}));
  EXPECT_EQ(page(0, 0).steps, 0);
  EXPECT_GT(page(0, 0).ctime, 1.0e9);
}

TEST_F(PageTest, APositionPastTheEndIs12AndAFullLessonIs10) {
  // In an empty lesson position 0 is the one allowed place, so position 1 would leave a gap. In
  // the full lesson position 4 leaves no gap and is refused by the limit instead.
  EXPECT_EQ(create_page(0, 1, "gap"), msg::kBlankPageInBetween);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(create_page(0, i, "p"), kOk);
  EXPECT_EQ(create_page(0, 4, "fifth"), msg::kLessonFull);
  EXPECT_EQ(lesson(0).page_count, 4);
}

TEST_F(PageTest, ProfilePopupKeepsOnePlaceFree) {
  InitSettings changed = settings;
  changed.flags.PROFILE_POPUP = true;
  reopen(changed);
  // With a limit of four pages the option leaves room for three, so the fourth is refused as if
  // the lesson were full.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(create_page(0, i, "p"), kOk);
  EXPECT_EQ(create_page(0, 3, "last"), msg::kLessonFull);
}

TEST_F(PageTest, NoFreeNumberIs13) {
  InitSettings changed = settings;
  changed.LessonRangeList = {};
  set_range(changed.LessonRangeList, 0, 10, 11);
  reopen(changed);
  ui.boxes.clear();  // the rebuild's notice
  ASSERT_EQ(create_lesson(1, "Small"), kOk);
  ASSERT_EQ(create_page(1, 0, "p"), kOk);
  ASSERT_EQ(create_page(1, 1, "p"), kOk);
  // Two pages have used up 10 and 11. Position 2 is still within the page limit, so it is the lack
  // of a number that stops the call.
  EXPECT_EQ(create_page(1, 2, "p"), msg::kNoMoreFreePages);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{
                            "Warning <0> : [Page range limit is reached for text lesson]"});
}

TEST_F(PageTest, WithoutFreePagesTheNumberIsTheLessonsOwn) {
  InitSettings changed = settings;
  changed.USE_FREEPAGE = false;
  reopen(changed);
  ASSERT_EQ(create_lesson(5, "Fixed"), kOk);
  ASSERT_EQ(create_page(5, 0, "only"), kOk);
  // The number is the range's low number 1 plus the slot 5. It does not come from the bitmap, so
  // bit 6 stays clear.
  EXPECT_EQ(page_numbers(5), std::vector<int>{1 + 5});
  EXPECT_FALSE(db->lesson_bitmap().test(6));
}

TEST_F(PageTest, DeleteKeepsTheRecordForReuseAndFreesTheNumber) {
  ASSERT_EQ(create_page(0, 0, "a"), kOk);
  ASSERT_EQ(create_page(0, 1, "b"), kOk);
  ASSERT_EQ(create_page(0, 2, "c"), kOk);
  write_file(source(2), "b's page");
  // Remembers where b's record lies. After the removal c moves to position 1 and this offset goes
  // to position 2, just past the pages in use.
  std::int32_t b_record = lesson(0).page_offsets[1];
  ASSERT_EQ(remove_page(0, 1), kOk);
  EXPECT_EQ(titles(0), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(lesson(0).page_offsets[2], b_record);
  EXPECT_FALSE(db->lesson_bitmap().test(2));
  EXPECT_FALSE(std::filesystem::exists(source(2)));
  std::int64_t size = db->file_size();
  ASSERT_EQ(create_page(0, 2, "new"), kOk);
  EXPECT_EQ(lesson(0).page_offsets[2], b_record);
  // The new page takes over the kept record, so the file does not grow. It also gets number 2, the
  // lowest free one, although 3 is in use.
  EXPECT_EQ(db->file_size(), size);
  EXPECT_EQ(page_numbers(0), (std::vector<int>{1, 3, 2}));
  // Three pages occupy positions 0 to 2, so position 3 holds nothing to remove.
  EXPECT_EQ(remove_page(0, 3), msg::kBlankPageInBetween);
}

TEST_F(PageTest, ReadGivesTheCurrentCopyForTheCurrentPage) {
  ASSERT_EQ(create_page(0, 0, "on file"), kOk);
  ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
  ASSERT_EQ(open_page_entry(*db, context, 0), kOk);
  // Changes just the copy in memory. read_page must prefer it for the page that is open, so
  // unsaved edits are not hidden by the older record.
  context.page.title.assign("edited");
  PageEntry out;
  ASSERT_EQ(read_page(*db, context, 0, out), kOk);
  EXPECT_EQ(out.title.str(), "edited");
  EXPECT_EQ(context.CurrentPageNumber(), 1);
  ASSERT_EQ(save_page_entry(*db, context, flags), kOk);
  EXPECT_EQ(page(0, 0).title.str(), "edited");
  EXPECT_NE(flags & editor_flag::kDatabaseWritten, 0);
  EXPECT_EQ(open_page_entry(*db, context, 1), msg::kLessonDoesNotExist);
  EXPECT_EQ(read_page(*db, context, 1, out), msg::kLessonDoesNotExist);
}

TEST_F(PageTest, CheckpointSavesDoNotMarkTheDatabaseWritten) {
  ASSERT_EQ(create_page(0, 0, "p"), kOk);
  ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
  ASSERT_EQ(open_page_entry(*db, context, 0), kOk);
  // The same save as for an edit, but with this set the kDatabaseWritten flag must stay clear.
  context.writing_checkpoint = true;
  ASSERT_EQ(save_page_entry(*db, context, flags), kOk);
  EXPECT_EQ(flags & editor_flag::kDatabaseWritten, 0);
}

TEST_F(PageTest, StepCountsBeforeAPageAddUp) {
  for (int i = 0; i < 3; ++i) ASSERT_EQ(create_page(0, i, "p"), kOk);
  ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(open_page_entry(*db, context, i), kOk);
    context.page.steps = static_cast<std::int16_t>(10 * (i + 1));
    ASSERT_EQ(save_page_entry(*db, context, flags), kOk);
  }
  EXPECT_EQ(steps_before_page(*db, context, 0), 0);
  // The pages hold 10, 20 and 30 steps. The page asked about is left out, so the sum before
  // position 2 is 10 + 20.
  EXPECT_EQ(steps_before_page(*db, context, 2), 30);
}

TEST_F(PageTest, CutAndPasteMovesAPageThroughItsCopy) {
  ASSERT_EQ(create_page(0, 0, "a"), kOk);
  ASSERT_EQ(create_page(0, 1, "b"), kOk);
  write_file(source(2), "content of b");
  ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
  {
    // The cut and the update of the lesson belong to one transaction, which ends with this block.
    Transaction transaction(*db);
    ASSERT_EQ(cut_page(*db, context, ui, 1), kOk);
    ASSERT_EQ(update_lesson(*db, context, 0), kOk);
  }
  EXPECT_EQ(context.clipboard.kind, clip_kind::kPage);
  EXPECT_EQ(read_text(page_copy_name(settings, 2)), "content of b");
  std::string stamp;
  // Called by paste_page once the new page can be read. It looks up the number the page received
  // and copies the text from the file named after the old number, since the two need not be equal.
  auto fill = [&](int position, int old_number, const std::string& given) {
    stamp = given;
    PageEntry now;
    EXPECT_EQ(read_page(*db, context, position, now), kOk);
    write_file(source(page_number_of(now.number)), read_text(page_copy_name(settings, old_number)));
    return kOk;
  };
  {
    Transaction transaction(*db);
    ASSERT_EQ(paste_page(*db, context, flags, ui, 0, fill), kOk);
    ASSERT_EQ(update_lesson(*db, context, 0), kOk);
  }
  EXPECT_EQ(stamp, "Paste lesson");
  // The pasted page takes the title passed to the callback instead of its old title b.
  EXPECT_EQ(titles(0), (std::vector<std::string>{"Paste lesson", "a"}));
  EXPECT_EQ(read_text(source(page_number_of(page(0, 0).number))), "content of b");
  // A clipboard that holds a lesson must be refused when a page is to be pasted.
  context.clipboard.kind = clip_kind::kLesson;
  EXPECT_EQ(paste_page(*db, context, flags, ui, 0, fill), msg::kClipboardItemNotValid);
}

}  // namespace
}  // namespace lp::test

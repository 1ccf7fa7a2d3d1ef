// Lesson slots: insert with shifting, reuse of old records, delete, copy,
// cut and paste.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// Each test starts with a new open database of eight lesson slots, 0 to 7. The base class checks
// the database again in TearDown, so a test body must leave it sound or closed.
class LessonTest : public LpdbTest {
 protected:
  void SetUp() override {
    // The slot count has to be set before open(), which hands the settings to open_lpdb.
    settings.MAX_LESSON = 8;
    ASSERT_EQ(open(), kOk);
  }

  // The user and date are the same in each record, so the tests tell records apart by the
  // description.
  HistoryRecord history(const std::string& text) {
    HistoryRecord record;
    record.user.assign("tester");
    record.date.assign("Jan 02 2026");
    record.description.assign(text);
    return record;
  }

  // Opens and closes the history file around a single read. A lesson without history still reads
  // as kOk and gives an empty description, which the insert test relies on for its new lesson.
  std::string first_history(int slot) {
    HistoryFile& file = db->history();
    EXPECT_EQ(file.open_history(), kOk);
    HistoryRecord out;
    EXPECT_EQ(file.read_first_history(slot, out), kOk);
    file.close_history();
    return out.description.str();
  }
};

TEST_F(LessonTest, ReadOfAFreeSlotGivesAnEmptyTitleAnd11) {
  // The entry starts with a title, so the empty title afterwards shows that read_lesson cleared
  // it.
  LessonEntry out = lesson_entry("junk");
  EXPECT_EQ(read_lesson(*db, 2, out), msg::kLessonDoesNotExist);
  EXPECT_TRUE(out.title.empty());
  // Slot 99 lies outside the eight slots and gets the same status as a free slot inside them.
  EXPECT_EQ(read_lesson(*db, 99, out), msg::kLessonDoesNotExist);
}

TEST_F(LessonTest, InsertIntoAFreeSlotAppendsTheRecord) {
  // The file size before the insert is where an appended record must begin. The directory entry
  // holds that offset combined with the kSlotInUse bit.
  std::int64_t end = db->file_size();
  ASSERT_EQ(create_lesson(4, "Circuits"), kOk);
  EXPECT_EQ(db->directory_entry(4), static_cast<std::int32_t>(end) | kSlotInUse);
  EXPECT_EQ(lesson(4).title.str(), "Circuits");
  EXPECT_EQ(lesson(4).page_count, 0);
}

TEST_F(LessonTest, InsertIntoAnOccupiedSlotShiftsLaterLessonsAndTheirHistory) {
  ASSERT_EQ(create_lesson(2, "Two"), kOk);
  ASSERT_EQ(create_lesson(3, "Three"), kOk);
  ASSERT_EQ(db->history().write_history(2, history("about two")), kOk);
  ASSERT_EQ(db->history().write_history(3, history("about three")), kOk);

  // Slot 2 is taken, so lesson 2 moves to slot 3 and lesson 3 to slot 4. Their history has to move
  // by the same step, or it would show under the wrong lesson.
  ASSERT_EQ(create_lesson(2, "New two"), kOk);
  EXPECT_EQ(lesson(2).title.str(), "New two");
  EXPECT_EQ(lesson(3).title.str(), "Two");
  EXPECT_EQ(lesson(4).title.str(), "Three");
  // The inserted lesson must not inherit the history that stood at slot 2 before the shift.
  EXPECT_EQ(first_history(2), "");
  EXPECT_EQ(first_history(3), "about two");
  EXPECT_EQ(first_history(4), "about three");
}

TEST_F(LessonTest, InsertIntoAnOccupiedSlotWhenTheLastIsTakenIsLessonFull) {
  ASSERT_EQ(create_lesson(1, "One"), kOk);
  // Slot 7 is the last of the eight. Slots 2 to 6 are free, yet the insert at slot 1 is still
  // refused, because the shift does not stop at the first gap.
  ASSERT_EQ(create_lesson(7, "Last"), kOk);
  Bytes before = read_file(lpdb_file());
  EXPECT_EQ(create_lesson(1, "Pushed"), msg::kLessonFull);
  // The refusal has to come before anything is written: the file stays the same byte for byte.
  EXPECT_EQ(read_file(lpdb_file()), before);
  // Slot 8 is one past the last, so it is reported as a missing lesson and not as a full database.
  EXPECT_EQ(create_lesson(8, "Beyond"), msg::kLessonDoesNotExist);
}

TEST_F(LessonTest, DeleteFreesThePageNumbersAndTheNextLessonReusesTheRecords) {
  ASSERT_EQ(create_lesson(0, "Old"), kOk);
  ASSERT_EQ(create_page(0, 0, "a"), kOk);
  ASSERT_EQ(create_page(0, 1, "b"), kOk);
  write_file(source(1), "page one");
  // Masking out the in-use bit leaves the bare record offset. After the delete the directory must
  // still hold exactly this value, since the next lesson in the slot finds its record through it.
  std::int32_t old_record = db->directory_entry(0) & ~kSlotInUse;
  LessonEntry old = lesson(0);

  ASSERT_EQ(delete_lesson(*db, context, flags, ui, 0), kOk);
  EXPECT_EQ(db->directory_entry(0), old_record);
  // The two pages had been given numbers 1 and 2, and both must be free again.
  EXPECT_FALSE(db->lesson_bitmap().test(1));
  EXPECT_FALSE(db->lesson_bitmap().test(2));
  EXPECT_FALSE(std::filesystem::exists(source(1)));
  EXPECT_EQ(context.CurrentPageIndex, -1);

  // Measured after the delete, so any growth from here on would mean that a record was appended
  // instead of reused.
  std::int64_t size = db->file_size();
  ASSERT_EQ(create_lesson(0, "Reused"), kOk);
  EXPECT_EQ(db->file_size(), size);
  EXPECT_EQ(db->directory_entry(0), old_record | kSlotInUse);
  LessonEntry reused = lesson(0);
  EXPECT_EQ(reused.title.str(), "Reused");
  // The new lesson keeps the old page offsets, which lets its first page go into the record that
  // the old first page used.
  EXPECT_EQ(reused.page_offsets, old.page_offsets);
  ASSERT_EQ(create_page(0, 0, "again"), kOk);
  EXPECT_EQ(db->file_size(), size);  // the old page record is reused too
  // Number 1 was released by the delete and is handed out again.
  EXPECT_EQ(page_numbers(0), std::vector<int>{1});
}

TEST_F(LessonTest, SpareBytesOfAReusedRecordAreKept) {
  ASSERT_EQ(create_lesson(0, "Old"), kOk);
  LessonEntry old = lesson(0);
  // Two marks far apart in the spare bytes show that the later insert keeps them instead of
  // writing a blank record over them.
  old.spare[0] = 0x77;
  old.spare[121] = 0x88;
  ASSERT_EQ(update_lesson(*db, context, 0, &old), kOk);
  ASSERT_EQ(delete_lesson(*db, context, flags, ui, 0), kOk);
  ASSERT_EQ(create_lesson(0, "New"), kOk);
  EXPECT_EQ(lesson(0).spare[0], 0x77);
  EXPECT_EQ(lesson(0).spare[121], 0x88);
}

TEST_F(LessonTest, OpenStampsTheCopyAndTracksTheProfileFlag) {
  ASSERT_EQ(create_lesson(0, "Text"), kOk);
  ASSERT_EQ(create_lesson(1, "Profile", lesson_flag::kHasProfile), kOk);
  LessonEntry stamp;
  stamp.user.assign("pilot");
  stamp.date.assign("Feb 03 2026");
  // The stamp replaces user and date in the context's copy of the lesson. The record on disk keeps
  // "tester" until an update writes the copy back.
  ASSERT_EQ(open_lesson(*db, context, flags, 1, &stamp), kOk);
  EXPECT_EQ(context.CurrentLesson, 1);
  EXPECT_EQ(context.lesson.user.str(), "pilot");
  EXPECT_EQ(context.lesson.date.str(), "Feb 03 2026");
  EXPECT_EQ(lesson(1).user.str(), "tester");  // written by the next update
  EXPECT_NE(flags & editor_flag::kProfilePage, 0);
  EXPECT_EQ(context.scale.time_label.str(), "TIME");
  // Opening a lesson without the profile flag must clear the bit that the profile lesson set;
  // otherwise the editor flags would describe the lesson opened before.
  ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
  EXPECT_EQ(flags & editor_flag::kProfilePage, 0);
  // A failed open leaves the context as it was, so lesson 0 is still the current one.
  EXPECT_EQ(open_lesson(*db, context, flags, 5), msg::kLessonDoesNotExist);
  EXPECT_EQ(context.CurrentLesson, 0);
  EXPECT_EQ(context.lesson.title.str(), "Text");
}

TEST_F(LessonTest, UpdateOfANeverUsedSlotIs11) {
  LessonEntry entry = lesson_entry("x");
  // Slot 6 is within range and the entry is filled in, so the status comes from the slot having no
  // record.
  EXPECT_EQ(update_lesson(*db, context, 6, &entry), msg::kLessonDoesNotExist);
}

TEST_F(LessonTest, CopyCutAndPasteCarryThePagesThroughTheirCopies) {
  ASSERT_EQ(create_lesson(0, "Source", lesson_flag::kHasProfile), kOk);
  ASSERT_EQ(create_page(0, 0, "p1"), kOk);
  ASSERT_EQ(create_page(0, 1, "p2"), kOk);
  write_file(source(1), "first");
  write_file(source(2), "second");

  // The cut first saves the sources as .cpy files and then deletes the lesson, which is why the
  // copy of page 1 can be read although its source is gone.
  ASSERT_EQ(cut_lesson(*db, context, flags, ui, 0), kOk);
  EXPECT_EQ(context.clipboard.kind, clip_kind::kLesson);
  EXPECT_EQ(context.clipboard.page_count, 2);
  EXPECT_EQ(context.clipboard.flags, lesson_flag::kHasProfile);
  EXPECT_EQ(read_text(settings.LPDBPATH + "page0001.cpy"), "first");
  EXPECT_FALSE(std::filesystem::exists(source(1)));
  LessonEntry none;
  EXPECT_EQ(read_lesson(*db, 0, none), msg::kLessonDoesNotExist);

  std::vector<std::string> filled;
  // Stands in for the code that fills each pasted page. It logs the position, the old page number,
  // the stamp and the paste flag, then writes the saved copy of the old page as the source of the
  // new one.
  auto fill = [&](int position, int old_number, const std::string& stamp) {
    filled.push_back(std::to_string(position) + ":" + std::to_string(old_number) + ":" + stamp +
                     ":" + std::to_string(flags & editor_flag::kLessonPaste));
    // read_page is given a position and no slot, so the pasted lesson must already be open in the
    // context when the callback runs.
    PageEntry now;
    EXPECT_EQ(read_page(*db, context, position, now), kOk);
    write_file(source(page_number_of(now.number)), read_text(page_copy_name(settings, old_number)));
    return kOk;
  };
  ASSERT_EQ(paste_lesson(*db, context, flags, ui, 5, lesson_entry("Pasted"), fill), kOk);
  // "0:1: :8" reads as position 0, old number 1, a stamp of one blank, and the kLessonPaste bit,
  // worth 8, set during the call. The bit must be cleared again once the paste is over.
  EXPECT_EQ(filled, (std::vector<std::string>{"0:1: :8", "1:2: :8"}));
  EXPECT_EQ(flags & editor_flag::kLessonPaste, 0);
  // The paste leaves no lesson open.
  EXPECT_EQ(context.CurrentLesson, -1);
  EXPECT_EQ(lesson(5).page_count, 2);
  // The entry passed in has no flags, so the profile flag comes from the lesson that was cut.
  EXPECT_EQ(lesson(5).flags & lesson_flag::kHasProfile, lesson_flag::kHasProfile);
  // Follows the second page through cut and paste: its text must arrive at position 1 under
  // whatever number the new page received.
  EXPECT_EQ(read_text(source(page_number_of(page(5, 1).number))), "second");
  EXPECT_EQ(ui.working_events.back(), "end");
}

TEST_F(LessonTest, PasteNeedsALessonOnTheClipboard) {
  // The callback is null because the clipboard kind has to be refused before any page is filled.
  EXPECT_EQ(paste_lesson(*db, context, flags, ui, 0, lesson_entry("x"), nullptr),
            msg::kClipboardItemNotValid);
  context.clipboard.kind = clip_kind::kPage;
  EXPECT_EQ(paste_lesson(*db, context, flags, ui, 0, lesson_entry("x"), nullptr),
            msg::kClipboardItemNotValid);
}

TEST_F(LessonTest, CopyOfAPageWithoutSourceShowsTheMissingFile) {
  ASSERT_EQ(create_lesson(0, "No sources"), kOk);
  ASSERT_EQ(create_page(0, 0, "p"), kOk);
  // Takes the source of page 1 away, so the copy has nothing to read for it.
  std::filesystem::remove(source(1));
  // A missing source does not fail the copy: the status stays kOk and the user sees one message
  // naming the file.
  ASSERT_EQ(copy_lesson(*db, context, flags, ui, 0), kOk);
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"Error <4> : Error opening file[" + source(1) + "]"});
}

}  // namespace
}  // namespace lp::test

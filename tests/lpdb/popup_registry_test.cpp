// The popup registry: records, references and the check after a rebuild.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_profile.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/page_ops.h"
#include "lpdb/popup_registry.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// Every test starts with lesson 0 holding two pages, which get numbers 1 and 2. The tests below
// compare against those numbers, so another page created first in SetUp would break them.
class PopupTest : public LpdbTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(open(), kOk);
    ASSERT_EQ(create_lesson(0, "Lesson"), kOk);
    ASSERT_EQ(create_page(0, 0, "one"), kOk);
    ASSERT_EQ(create_page(0, 1, "two"), kOk);
  }

  // Returns the number that new_popup put into the record. The call is checked with EXPECT because
  // gtest's ASSERT macros need a function that returns void; record_of does the same.
  int new_popup_number(const std::string& title) {
    PopupRecord record;
    record.title.assign(title);
    EXPECT_EQ(new_popup(*db, ui, record), kOk);
    return page_number_of(record.number);
  }

  // What saving a page showing these popups does to the registry.
  void save_page_showing(int position, std::vector<int> popups) {
    // The lesson and the page entry are loaded into context first, since the reference calls take
    // no page of their own and work on the open one. The lesson is always 0; only the position
    // varies.
    ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
    ASSERT_EQ(open_page_entry(*db, context, position), kOk);
    // Stays in scope to the end of the method, so the references and the page entry that names
    // them are written within one transaction.
    Transaction transaction(*db);
    for (int number : popups) ASSERT_EQ(add_popup_reference(*db, context, ui, number), kOk);
    context.page.popup_count = static_cast<std::int16_t>(popups.size());
    for (std::size_t i = 0; i < popups.size(); ++i)
      context.page.popups[i] = page_number_field(popups[i]);
    ASSERT_EQ(save_page_entry(*db, context, flags), kOk);
  }

  // get_popup_by_pgnum answers with the slot index or -1, so 0 is a valid find and the test has to
  // be "at least 0".
  PopupRecord record_of(int number) {
    PopupRecord record;
    EXPECT_GE(get_popup_by_pgnum(*db, ui, number, &record), 0);
    return record;
  }
};

TEST_F(PopupTest, NewPopupTakesANumberAndTheDefaultSize) {
  int number = new_popup_number("Weather");
  EXPECT_EQ(number, 2000);
  EXPECT_EQ(popup_count(*db), 1);
  PopupRecord record = record_of(2000);
  EXPECT_EQ(record.title.str(), "Weather");
  EXPECT_EQ(record.width, 10);
  EXPECT_EQ(record.height, 10);
  EXPECT_EQ(record.reference_count, 0);
  EXPECT_TRUE(db->popup_bitmap().test(2000));
  EXPECT_EQ(db->header().popup_capacity, 1000);
  // A number without a record is answered with -1, not with a status word.
  EXPECT_EQ(get_popup_by_pgnum(*db, ui, 2999), -1);
  PopupRecord out;
  // Slot 1 lies within the capacity of 1000 but past the single popup in use, so the read is
  // refused.
  EXPECT_EQ(read_popup(*db, 1, out), msg::kUnexpectedResult);
}

TEST_F(PopupTest, AShownPopupHoldsOneReferencePerPage) {
  int number = new_popup_number("Shared");
  save_page_showing(0, {number});
  save_page_showing(0, {number});  // saved twice: one reference
  save_page_showing(1, {number});
  PopupRecord record = record_of(number);
  // Three saves leave two references: the second save of position 0 finds its page already listed,
  // and position 1 adds its own.
  ASSERT_EQ(record.reference_count, 2);
  EXPECT_EQ(record.references[0].lesson, 0);
  EXPECT_EQ(record.references[0].position, 0);
  EXPECT_EQ(record.references[0].page_number, 1);
  EXPECT_EQ(record.references[1].page_number, 2);

  // Removing the page at position 0 takes page number 1 out of the popup's references. The entry
  // for page 2 moves down from index 1 to index 0, so the list has no gap.
  ASSERT_EQ(remove_page(0, 0), kOk);
  record = record_of(number);
  ASSERT_EQ(record.reference_count, 1);
  EXPECT_EQ(record.references[0].page_number, 2);
}

TEST_F(PopupTest, APopupTakenOffAPageDropsThatPage) {
  int a = new_popup_number("A");
  int b = new_popup_number("B");
  save_page_showing(0, {a, b});
  // The list is both input and output: numbers whose reference was handled are taken out of it.
  // Here b goes, while 2999, which has no record, is left behind.
  std::vector<int> removed = {b, 2999};
  ASSERT_EQ(drop_page_references(*db, ui, 1, removed), kOk);
  EXPECT_EQ(record_of(a).reference_count, 1);
  EXPECT_EQ(record_of(b).reference_count, 0);
  EXPECT_EQ(removed, std::vector<int>{2999});
}

TEST_F(PopupTest, AnUnregisteredNumberIs114AndOneHundredReferencesAreTheMost) {
  // add_popup_reference adds the page open in context, so a page must be open before either
  // refusal can be tested.
  ASSERT_EQ(open_lesson(*db, context, flags, 0), kOk);
  ASSERT_EQ(open_page_entry(*db, context, 0), kOk);
  EXPECT_EQ(add_popup_reference(*db, context, ui, 2500), msg::kInvalidSourcePageNumber);
  int number = new_popup_number("Busy");
  PopupRecord record = record_of(number);
  record.reference_count = kPopupReferences;
  // Fills the record by hand with page numbers from 500 upwards. The open page must not be among
  // them, because a page already listed takes no further entry and the full list would not be
  // noticed.
  for (int i = 0; i < kPopupReferences; ++i)
    record.references[static_cast<std::size_t>(i)].page_number = page_number_field(500 + i);
  ASSERT_EQ(db->write_record(record.own_offset, record), kOk);
  EXPECT_EQ(add_popup_reference(*db, context, ui, number), msg::kUnexpectedResult);
}

TEST_F(PopupTest, DeletingAPopupFreesItsNumberAndSourceAndReusesTheSlot) {
  int a = new_popup_number("A");
  int b = new_popup_number("B");
  write_file(source(a), "popup a");
  std::int32_t a_record = record_of(a).own_offset;
  // The argument is a slot index, not a popup number. Deleting slot 0 moves b from slot 1 to slot
  // 0, so an index kept from before a delete may name another popup afterwards.
  ASSERT_EQ(delete_popup_record(*db, 0), kOk);
  EXPECT_EQ(popup_count(*db), 1);
  EXPECT_EQ(get_popup_by_pgnum(*db, ui, a), -1);
  EXPECT_EQ(get_popup_by_pgnum(*db, ui, b), 0);
  EXPECT_FALSE(db->popup_bitmap().test(a));
  EXPECT_FALSE(std::filesystem::exists(source(a)));
  // The slot just past the last popup keeps the offset of the deleted record. The next new popup
  // is written there, which is why the file size does not change below.
  EXPECT_EQ(db->popup_slot(1).offset, a_record);
  std::int64_t size = db->file_size();
  int c = new_popup_number("C");
  // Number 2000 is free again and is handed out before 2002, although b still holds 2001.
  EXPECT_EQ(c, a);
  EXPECT_EQ(record_of(c).own_offset, a_record);
  EXPECT_EQ(db->file_size(), size);
  // B and C are left, so two deletes at slot 0 empty the registry and the third finds nothing to
  // delete.
  ASSERT_EQ(delete_popup_record(*db, 0), kOk);
  ASSERT_EQ(delete_popup_record(*db, 0), kOk);
  EXPECT_EQ(delete_popup_record(*db, 0), msg::kUnexpectedResult);
}

TEST_F(PopupTest, CopyGivesANewNumberTheSameTitleAndACopyOfTheSource) {
  int number = new_popup_number("Original");
  // Gives the original one reference, so that the count of 0 in the copy shows references are not
  // carried over: no page shows the copy yet.
  save_page_showing(0, {number});
  write_file(source(number), "popup text");
  PopupRecord copy;
  // Copies by slot index, here slot 0. The new record comes back in copy, with 2001 as its number
  // when the original has 2000.
  ASSERT_EQ(copy_popup(*db, ui, 0, copy), kOk);
  EXPECT_EQ(page_number_of(copy.number), number + 1);
  EXPECT_EQ(copy.title.str(), "Original");
  EXPECT_EQ(copy.reference_count, 0);
  EXPECT_EQ(read_text(source(number + 1)), "popup text");
  EXPECT_EQ(record_of(number + 1).title.str(), "Original");
}

TEST_F(PopupTest, UpdateTakesTitleAndWindowAndWarnsForAnUnknownNumber) {
  int number = new_popup_number("Old title");
  PopupGeometry window{5, 6, 20, 12};
  // The title field holds 27 characters, so the 40 given are cut to 27 without an error.
  ASSERT_EQ(update_popup_record(*db, ui, number, std::string(40, 'N'), &window), kOk);
  PopupRecord record = record_of(number);
  EXPECT_EQ(record.title.str(), std::string(27, 'N'));
  EXPECT_EQ(record.column, 5);
  EXPECT_EQ(record.height, 12);
  // An unknown number still returns kOk; the warning text is the only sign that nothing was
  // updated. The null window goes with a call that changes no geometry.
  EXPECT_EQ(update_popup_record(*db, ui, 2777, "x", nullptr), kOk);
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"Warning <207> : Popup page number is not int lpdb.dat"});
}

TEST_F(PopupTest, AnInconsistentRecordIsReportedAndTreatedAsMissing) {
  int number = new_popup_number("Broken");
  PopupRecord record = record_of(number);
  record.own_offset += 4;
  // Written at the offset held in the slot, since own_offset in the record is now 4 too high. The
  // slot and its record therefore disagree about where the record lies.
  ASSERT_EQ(db->write_record(db->popup_slot(0).offset, record), kOk);
  EXPECT_EQ(get_popup_by_pgnum(*db, ui, number, &record), -1);
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{
                "Error <87> : Unexpected result , System may crash [get_popup_by_pgnum]"});
  // Without an output record the lookup finds slot 0 and succeeds, so a result of 0 or more does
  // not prove the record is sound. Passing a record brings out the mismatch.
  EXPECT_EQ(get_popup_by_pgnum(*db, ui, number), 0);  // the slot itself is there
  ASSERT_EQ(check_popup_registry(*db, context, flags, ui), kOk);
  EXPECT_EQ(popup_count(*db), 0);
}

TEST_F(PopupTest, TheCheckKeepsTheFirstOfDuplicatesAndRemarksTheBitmap) {
  int a = new_popup_number("A");
  int b = new_popup_number("B");
  ASSERT_EQ(create_lesson(1, "Profile"), kOk);
  LessonEntry profile = lesson(1);
  // Number 2900 belongs to a lesson's profile page and has no popup record, so the check must take
  // it from the lesson when it marks the bitmap again.
  profile.profile_page = 2900;
  ASSERT_EQ(update_lesson(*db, context, 1, &profile), kOk);
  // A second slot naming A's record, and a stray bit.
  PopupRecord dup;
  dup.number = page_number_field(a);
  // The slots now name A, B and A again. The check cuts three to two and keeps slot 0, whose title
  // is "A"; the duplicate has no title set.
  ASSERT_EQ(add_popup_record(*db, dup), kOk);
  db->popup_bitmap().set(2500, true);
  flags = 0;
  ASSERT_EQ(check_popup_registry(*db, context, flags, ui), kOk);
  EXPECT_EQ(popup_count(*db), 2);
  EXPECT_EQ(get_popup_by_pgnum(*db, ui, a), 0);
  EXPECT_EQ(get_popup_by_pgnum(*db, ui, b), 1);
  EXPECT_EQ(record_of(a).title.str(), "A");
  EXPECT_FALSE(db->popup_bitmap().test(2500));
  EXPECT_TRUE(db->popup_bitmap().test(2900));  // the lesson's profile page keeps its number
  EXPECT_EQ(flags, 0);
  // The check leaves no lesson open, so a caller that had one open must open it again.
  EXPECT_EQ(context.CurrentLesson, -1);
}

TEST_F(PopupTest, TheCheckRegistersThePopupsOfProfileLessons) {
  int known = new_popup_number("Known");
  ASSERT_EQ(create_lesson(2, "Profile", lesson_flag::kHasProfile), kOk);
  ASSERT_EQ(create_page(2, 0, "profile page"), kOk);
  int page_number = page_numbers(2)[0];
  std::vector<int> asked;
  EditorFlags seen = 0;
  // Stands in for reading a profile page. It notes each page number asked for and the editor flags
  // in force at that moment, which are gone again once the check returns.
  ProfilePopupSource source = [&](int number) {
    asked.push_back(number);
    seen = flags;
    // Four boxes give two popups: the second 2300 is a repeat and number 0 is no popup. The first
    // 2300 sets the window, hence column 5 and not 0.
    return std::vector<PopupBox>{
        {known, {1, 2, 3, 4}}, {2300, {5, 6, 7, 8}}, {2300, {0, 0, 1, 1}}, {0, {}}};
  };
  flags = 0;
  ASSERT_EQ(check_popup_registry(*db, context, flags, ui, source), kOk);
  EXPECT_EQ(asked, std::vector<int>{page_number});
  EXPECT_EQ(seen, editor_flag::kPopupRegistryCheck | editor_flag::kProfilePage);
  EXPECT_EQ(flags, 0);
  PopupRecord found = record_of(2300);
  // Number 2300 had no record, so the check registers it with a single blank as its title and
  // gives it a reference to the profile page.
  EXPECT_EQ(found.title.str(), " ");
  EXPECT_EQ(found.column, 5);
  EXPECT_EQ(found.reference_count, 1);
  EXPECT_EQ(found.references[0].lesson, 2);
  EXPECT_EQ(page_number_of(found.references[0].page_number), page_number);
  EXPECT_EQ(record_of(known).reference_count, 1);
  EXPECT_TRUE(db->popup_bitmap().test(2300));
  EXPECT_EQ(page(2, 0).popup_count, 2);
}

}  // namespace
}  // namespace lp::test

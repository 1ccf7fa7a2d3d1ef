// The database check finds each kind of damage.
#include <gtest/gtest.h>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_check.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/popup_registry.h"

namespace lp::test {
namespace {

// Builds a small sound database for each case, breaks one thing in it, and looks for one exact
// message in the list that check_lpdb returns. SetUp supplies the lesson, pages and popup; the
// case's apply function then does the damage through the database object and the editing context.
// The messages name fixed numbers, so they depend on what SetUp creates and in which order. Slots
// and positions count from 0 in the code but from 1 in the messages.
struct Damage {
  const char* name;
  std::function<void(Lpdb&, LessonContext&)> apply;
  std::string problem;
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class CheckTest : public LpdbTest, public ::testing::WithParamInterface<Damage> {
 protected:
  void SetUp() override {
    ASSERT_EQ(open(), kOk);
    ASSERT_EQ(create_lesson(0, "A"), kOk);
    ASSERT_EQ(create_page(0, 0, "a1"), kOk);  // number 1
    ASSERT_EQ(create_page(0, 1, "a2"), kOk);  // number 2
    PopupRecord popup;
    ASSERT_EQ(new_popup(*db, ui, popup), kOk);  // 2000
  }
  // Replaces the inherited teardown with nothing, so no base-class step runs on a database left
  // damaged on purpose.
  void TearDown() override {}
};

LessonEntry first_lesson(Lpdb& db) {
  LessonEntry lesson;
  read_lesson(db, 0, lesson);
  return lesson;
}

// Writes straight to the page's record and leaves the bitmap as it was. The position counts from 0
// and must be below the lesson's page count.
void set_page_number(Lpdb& db, int position, int number) {
  LessonEntry lesson = first_lesson(db);
  PageEntry page;
  db.read_record(lesson.page_offsets[static_cast<std::size_t>(position)], page);
  page.number = page_number_field(number);
  db.write_record(lesson.page_offsets[static_cast<std::size_t>(position)], page);
}

TEST_P(CheckTest, ReportsTheDamage) {
  // The list must be empty first, or a message found later could not be put down to the damage.
  EXPECT_TRUE(check_lpdb(*db).empty());
  GetParam().apply(*db, context);
  auto problems = check_lpdb(*db);
  // Searches the list instead of comparing all of it, because one damage can break several rules:
  // giving page 2 the number 1 also leaves number 2 marked without a page.
  EXPECT_NE(std::find(problems.begin(), problems.end(), GetParam().problem), problems.end())
      << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, CheckTest,
    ::testing::Values(
        Damage{"UnmarkedPage",
               [](Lpdb& db, LessonContext&) {
                 db.lesson_bitmap().set(2, false);
                 db.write_bitmap(db.lesson_bitmap());
               },
               "lesson 1 page 2: page number 2 is not marked in the bitmap"},
        Damage{"LeakedNumber",
               [](Lpdb& db, LessonContext&) {
                 db.lesson_bitmap().set(7, true);
                 db.write_bitmap(db.lesson_bitmap());
               },
               "page number 7 is marked in the bitmap but no page has it"},
        Damage{"NumberUsedTwice", [](Lpdb& db, LessonContext&) { set_page_number(db, 1, 1); },
               "page number 1 is used by lesson 1 page 1 and lesson 1 page 2"},
        Damage{"PageOutsideTheFile",
               [](Lpdb& db, LessonContext& context) {
                 LessonEntry lesson = first_lesson(db);
                 lesson.page_offsets[1] = 1 << 30;
                 update_lesson(db, context, 0, &lesson);
               },
               "lesson 1 page 2: record offset 1073741824 is not inside the file"},
        Damage{"LessonOutsideTheFile",
               [](Lpdb& db, LessonContext&) {
                 // The in-use flag is combined with the offset in one entry; the message shows the
                 // offset alone, 0x00FFFFFF = 16777215. Index 3 is reported as lesson 4.
                 db.set_directory_entries(3, {0x00FFFFFF | kSlotInUse});
               },
               "lesson 4: record offset 16777215 is not inside the file"},
        Damage{"PageCountTooLarge",
               [](Lpdb& db, LessonContext& context) {
                 LessonEntry lesson = first_lesson(db);
                 lesson.page_count = 41;
                 update_lesson(db, context, 0, &lesson);
               },
               "lesson 1: page count 41 is not 0 to 40"},
        Damage{"PopupRecordOffTheSlot",
               [](Lpdb& db, LessonContext&) {
                 PopupRecord record;
                 read_popup(db, 0, record);
                 // The slot keeps 2000 while the record now says 2999.
                 record.number = 2999;
                 db.write_record(db.popup_slot(0).offset, record);
               },
               "popup slot 1: record does not match its slot"},
        Damage{"UnmarkedPopup",
               [](Lpdb& db, LessonContext&) {
                 // This bitmap is indexed by the popup's page number, not by its slot.
                 db.popup_bitmap().set(2000, false);
                 db.write_bitmap(db.popup_bitmap());
               },
               "popup slot 1: popup page number 2000 is not marked in the popup bitmap"},
        Damage{"ProfilePageSharingAPopupNumber",
               [](Lpdb& db, LessonContext& context) {
                 LessonEntry lesson = first_lesson(db);
                 lesson.profile_page = 2000;
                 update_lesson(db, context, 0, &lesson);
               },
               "popup page number 2000 is used by lesson 1 profile page and popup slot 1"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp::test

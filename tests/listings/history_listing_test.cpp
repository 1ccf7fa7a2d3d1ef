/*
 * Checks the history listing, for all lessons or for one, and the directory listing of lesson
 * titles. The tests store lessons and history entries through dispatch, write a listing into the
 * scratch directory and compare the whole text, either with a fixture file or with a string in the
 * test. Slots count from 0 while listings number lessons from 1, so slot 2 appears as lesson 3.
 * Damaged input and a file that cannot be created are checked by status and box.
 */
#include <fstream>

#include "listings/directory_listing.h"
#include "listings/history_listing.h"
#include "listings/listing_fixture.h"
#include "lpdb/history_file.h"
#include "page/dispatch.h"

namespace lp::test {
namespace {

class HistoryListingTest : public ListingTest {
 protected:
  void add_history(int slot, const std::string& user, const std::string& date,
                   const std::string& text) {
    // The record is local and handed over by address, so it has to live until dispatch returns.
    HistoryRecord record = make_history_record(user, date, text);
    ASSERT_EQ(dispatch(w(), action::kStore, object_kind::kHistory, static_cast<std::int16_t>(slot),
                       &record),
              kOk);
  }
  // Slot 1 stays free between the two lessons so that a listing must deal with a gap, and BERT's
  // text is long enough to be cut.
  void make_lessons() {
    ASSERT_EQ(create_lesson(0, "ENGINE FAILURE LESSON"), kOk);
    ASSERT_EQ(create_lesson(2, "NIGHT APPROACH"), kOk);
    add_history(0, "ANNA", "Mar 01 2024", "First version");
    add_history(0, "BERT", "Mar 07 2024", std::string(120, 'x'));
    add_history(2, "CARL", "Mar 05 2024", "Approach steps");
  }
  std::string path() const { return (dir.path() / kHistoryListingName).string(); }
};

// Every slot of the database, the free ones with an empty title; the newer
// entry of a lesson first, a text of 120 characters cut to 97.
TEST_F(HistoryListingTest, FullListingEqualsExpectedFile) {
  make_lessons();
  EXPECT_EQ(write_history_listing(w(), path()), kOk);
  expect_listing(path(), "history_full.lst", dir.path());
  // The listing must close the history file again when it is done.
  EXPECT_FALSE(w().lpdb.history().is_open());
}

// The lesson is the number as listed, from 1, not the slot; expected is the whole file.
struct PartialCase {
  int lesson;
  const char* expected;
};

class PartialHistory : public HistoryListingTest,
                       public ::testing::WithParamInterface<PartialCase> {};

TEST_P(PartialHistory, ListsTheOneLessonGiven) {
  make_lessons();
  EXPECT_EQ(write_history_listing(w(), path(), GetParam().lesson), kOk);
  EXPECT_EQ(file_text(path()), GetParam().expected);
}

// Lesson 3 is slot 2. Lesson 2 is free, 12 lies beyond the five lessons allowed and 0 names no
// slot; all three answer kOk with an empty title. The number is padded to four characters, so the
// colon stays in its column.
INSTANTIATE_TEST_SUITE_P(
    Lessons, PartialHistory,
    ::testing::Values(PartialCase{3,
                                  "\r\n\r\n\r\nLESSON #3   : <NIGHT APPROACH>\r\n\r\n"
                                  "User : CARL             Date : Mar 05 2024    \r\n"
                                  "Description : Approach steps\r\n\r\n"},
                      PartialCase{2, "\r\n\r\n\r\nLESSON #2   : <>\r\n\r\n"},
                      PartialCase{12, "\r\n\r\n\r\nLESSON #12  : <>\r\n\r\n"},
                      PartialCase{0, "\r\n\r\n\r\nLESSON #0   : <>\r\n\r\n"}));

// Deleting a lesson's history leaves its heading alone.
TEST_F(HistoryListingTest, DeletedHistoryListsTheHeadingOnly) {
  make_lessons();
  // Only the history of slot 0 is deleted; the lesson keeps its title, which the heading still
  // shows.
  ASSERT_EQ(dispatch(w(), action::kDelete, object_kind::kHistory, 0), kOk);
  EXPECT_EQ(write_history_listing(w(), path(), 1), kOk);
  EXPECT_EQ(file_text(path()), "\r\n\r\n\r\nLESSON #1   : <ENGINE FAILURE LESSON>\r\n\r\n");
}

// A history.dat of another format is refused: the headings are listed and
// its status answered.
TEST_F(HistoryListingTest, UnrecognizedHistoryFileIs7) {
  make_lessons();
  // The file is closed before it is overwritten, so the listing has to open it again and meets the
  // foreign bytes.
  w().lpdb.history().close_history();
  std::string history = w().lpdb.history().path();
  std::ofstream(history, std::ios::binary | std::ios::trunc) << std::string(8, '\x01');
  EXPECT_EQ(write_history_listing(w(), path(), 1), 7);
  EXPECT_EQ(file_text(path()), "\r\n\r\n\r\nLESSON #1   : <ENGINE FAILURE LESSON>\r\n\r\n");
  // The box names the damaged input, not the listing written.
  EXPECT_EQ(ui.texts(),
            std::vector<std::string>{"Error <7> : Data unrecognizable[" + history + "]"});
}

// Lessons in slots 1 and 3 give two table lines, numbered 1 and 3.
TEST_F(ListingTest, DirectoryListingEqualsExpectedFile) {
  ASSERT_EQ(create_lesson(0, "ENGINE FAILURE LESSON"), kOk);
  ASSERT_EQ(create_lesson(2, "A TITLE OF FORTY-FIVE CHARACTERS, LONGER ONE"), kOk);
  std::string path = directory_listing_path(w().settings);
  EXPECT_EQ(path, settings.LPDBPATH + "lpdir.lst");
  // A fixed moment is passed in, so the text does not change with the day of the run.
  EXPECT_EQ(write_directory_listing(w().lpdb, ui, path, listing_moment()), kOk);
  expect_listing(path, "lpdir.lst", dir.path());
  EXPECT_TRUE(ui.boxes.empty());
}

// The directory "missing" does not exist under the database path, so opening the file fails with
// 4.
TEST_F(ListingTest, DirectoryListingThatCannotBeCreatedShows4) {
  std::string path = directory_listing_path(w().settings, "missing/lpdir.lst");
  EXPECT_EQ(write_directory_listing(w().lpdb, ui, path, listing_moment()), 4);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Error <4> : Error opening file[" + path + "]"}));
}

}  // namespace
}  // namespace lp::test

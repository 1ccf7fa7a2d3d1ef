/*
 * Checks the copying of page source files into another directory and the command lines that start
 * the listing viewer. The copy tests build a lesson in the scratch database, run the copy, then
 * compare the files that arrived, the captions shown on the way and the error boxes. The viewer
 * tests compare argument lists, either as the command functions return them or as RecordingUiPort
 * noted them. The PrintList tests go through begin, add and end in that order, since end decides
 * from the number of names added what is printed.
 */
#include "listings/copy_to_disk.h"
#include "listings/listing_fixture.h"
#include "listings/viewer_launch.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "page/dispatch.h"

namespace lp::test {
namespace {

// A test that looks at the copied files must call make_lesson first: it creates the target
// directory, and copied() would throw on a directory that does not exist.
class CopyToDiskTest : public ListingTest {
 protected:
  // A lesson of three pages; the second shows popups 2001 and 2002 and the
  // lesson has the profile page 2003. Every source file holds its name.
  void make_lesson() {
    // A failed ASSERT here leaves only this helper; the calling test goes on and fails on its own
    // checks.
    ASSERT_EQ(create_lesson(0, "LESSON"), kOk);
    for (const char* title : {"One", "Two", "Three"}) numbers.push_back(create_page(0, title));
    // Positions count from 0, so 1 opens the second page; the popups set below go into this open
    // entry and reach the database with save_page_entry.
    ASSERT_EQ(open_page_entry(w().lpdb, w().lesson, 1), kOk);
    w().lesson.page.popups[0] = 2001;
    w().lesson.page.popups[1] = 2002;
    w().lesson.page.popup_count = 2;
    ASSERT_EQ(save_page_entry(w().lpdb, w().lesson, w().state.flags), kOk);
    w().lesson.lesson.profile_page = 2003;
    ASSERT_EQ(update_lesson(w().lpdb, w().lesson, 0), kOk);
    for (int number : {numbers[0], numbers[1], numbers[2], 2001, 2002, 2003}) {
      std::string name = page_source_name(w().settings, number);
      // Each file holds its own full source path, so copied() can tell when a file arrives under
      // the name of another.
      std::ofstream(name, std::ios::binary) << name;
    }
    std::filesystem::create_directories(target_dir());
  }
  std::filesystem::path target_dir() const { return dir.path() / "disk"; }
  std::string target() const { return target_dir().string() + "/"; }
  std::vector<std::string> copied() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(target_dir())) {
      names.push_back(entry.path().filename().string());
      EXPECT_EQ(file_text(entry.path()), settings.SRCPATH + names.back());
    }
    // The order of a directory iterator is unspecified, so the names are sorted; the order of
    // copying can be checked through captions() only.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (const std::string& event : ui.working_events) {
      // The prefix "caption:copy to " has 16 characters, so substr(16) leaves the target path.
      if (event.rfind("caption:copy to ", 0) == 0) out.push_back(event.substr(16));
    }
    return out;
  }
  std::vector<int> numbers;
};

// Three pages, one of which shows two popups, and the profile page: six
// files, copied in that order.
TEST_F(CopyToDiskTest, LessonCopiesPagesPopupsAndProfilePage) {
  make_lesson();
  EXPECT_EQ(copy_to_disk_lesson(w(), 0, target()), kOk);
  EXPECT_EQ(copied(), (std::vector<std::string>{"page0001.src", "page0002.src", "page0003.src",
                                                "page2001.src", "page2002.src", "page2003.src"}));
  // Popups 2001 and 2002 come straight after page 2, which shows them, and before page 3; the
  // profile page comes last.
  EXPECT_EQ(captions(),
            (std::vector<std::string>{target() + "page0001.src", target() + "page0002.src",
                                      target() + "page2001.src", target() + "page2002.src",
                                      target() + "page0003.src", target() + "page2003.src"}));
  EXPECT_FALSE(ui.working_shown());
  EXPECT_TRUE(ui.boxes.empty());
}

// The profile page belongs to the lesson, yet it goes along with a single page; pages 1 and 3 stay
// behind.
TEST_F(CopyToDiskTest, PageCopiesItsPopupsAndTheProfilePage) {
  make_lesson();
  EXPECT_EQ(copy_to_disk_page(w(), 1, target()), kOk);
  EXPECT_EQ(copied(), (std::vector<std::string>{"page0002.src", "page2001.src", "page2002.src",
                                                "page2003.src"}));
}

// The source of popup 2001 is removed, so five of the six files arrive and the result is still
// kOk; the box alone tells of the gap.
TEST_F(CopyToDiskTest, MissingFileShows4AndCopyingGoesOn) {
  make_lesson();
  std::filesystem::remove(page_source_name(w().settings, 2001));
  EXPECT_EQ(copy_to_disk_lesson(w(), 0, target()), kOk);
  EXPECT_EQ(copied().size(), 5U);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Error <4> : Error opening file[" +
                                                  page_source_name(w().settings, 2001) + "]"}));
}

// No lesson is created here, so slot 3 is free and status 11 is both shown and returned.
TEST_F(CopyToDiskTest, FreeSlotShowsItsError) {
  EXPECT_EQ(copy_to_disk_lesson(w(), 3, target()), 11);
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Error <11> : Lesson does not exist"}));
  EXPECT_FALSE(ui.working_shown());
}

TEST(ViewerCommandTest, ArgumentListsOfTheThreeCommandLines) {
  EXPECT_EQ(view_command("/x/lpag0007.lst"),
            (std::vector<std::string>{"lpview", "/x/lpag0007.lst"}));
  EXPECT_EQ(print_command("/x/my list.lst", 3),
            (std::vector<std::string>{"lpview", "-p3", "/x/my list.lst"}));
  EXPECT_EQ(print_list_command("/tmp/vad1.lst", 2),
            (std::vector<std::string>{"lpview", "-p2", "-L/tmp/vad1.lst"}));
}

// The name travels as one element of the argument list, so blanks, semicolons and $( ) do not
// split it.
TEST(ViewerCommandTest, FileNameWithShellCharactersStaysOneArgument) {
  RecordingUiPort ui;
  view_file(ui, "/x/a; rm -rf ~ $(id).lst");
  ASSERT_EQ(ui.viewer_starts.size(), 1U);
  EXPECT_EQ(ui.viewer_starts[0], (std::vector<std::string>{"lpview", "/x/a; rm -rf ~ $(id).lst"}));
}

TEST(ViewerCommandTest, ViewerThatCannotBeStartedShows120) {
  RecordingUiPort ui;
  ui.viewer_installed = false;
  print_file(ui, "/x/lpdir.lst", 1);
  EXPECT_EQ(ui.texts(),
            (std::vector<std::string>{"Error <120> : File not found[view.exe is not installed]"}));
  // The attempt is recorded even though it fails, so one start is expected beside the box.
  EXPECT_EQ(ui.viewer_starts.size(), 1U);
}

TEST(PrintListTest, SeveralListingsArePrintedFromOneListFile) {
  RecordingUiPort ui;
  PrintList list(ui);
  list.begin();
  std::string list_path = list.list_path();
  EXPECT_EQ(std::filesystem::path(list_path).filename().string().rfind("vad", 0), 0U);
  list.add("/x/lpln0001.lst");
  list.add("/x/lpln0003.lst");
  list.end(2);
  EXPECT_EQ(file_text(list_path), "/x/lpln0001.lst\r\n/x/lpln0003.lst\r\n");
  EXPECT_EQ(ui.viewer_starts,
            (std::vector<std::vector<std::string>>{{"lpview", "-p2", "-L" + list_path}}));
  // With two names, end leaves the list file in place for the viewer to read, so the test removes
  // it.
  std::filesystem::remove(list_path);
}

// The same PrintList is used twice: the second begin must forget lpag0007.lst, or the second end
// would print it again.
TEST(PrintListTest, OneListingIsPrintedDirectlyAndNoneNotAtAll) {
  RecordingUiPort ui;
  PrintList list(ui);
  list.begin();
  std::string first_list = list.list_path();
  list.add("/x/lpag0007.lst");
  list.end(4);
  EXPECT_FALSE(std::filesystem::exists(first_list));
  list.begin();
  list.end(1);
  EXPECT_EQ(ui.viewer_starts,
            (std::vector<std::vector<std::string>>{{"lpview", "-p4", "/x/lpag0007.lst"}}));
  EXPECT_TRUE(ui.boxes.empty());
}

// Both lists are begun before either ends, so the two names are compared while both are in use.
TEST(PrintListTest, EachListFileIsNew) {
  RecordingUiPort ui;
  PrintList one(ui);
  PrintList two(ui);
  one.begin();
  two.begin();
  EXPECT_NE(one.list_path(), two.list_path());
  one.end(1);
  two.end(1);
}

}  // namespace
}  // namespace lp::test

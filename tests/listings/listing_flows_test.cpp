/*
 * Drives the listing dialogs from outside: each test builds a request, runs a flow on a scratch
 * workspace and then looks at the written file, the message boxes and the viewer command lines
 * that the recording UI port collected. The fixture first installs the listing hooks with a fixed
 * clock, then creates two lessons and gives the second one two pages with source files. Preview
 * tests ask for rows first and choose among them by row index. The recorder keeps adding up, so
 * tests clear it before the run whose output they compare.
 */
#include <filesystem>

#include "flows/listing_flows.h"
#include "listings/listing_fixture.h"
#include "listings/viewer_launch.h"
#include "listings/write_listing.h"
#include "lpdb/history_file.h"
#include "page/dispatch.h"
#include "source/golden_pages.h"

namespace lp::test {
namespace {

using golden::add_step;
using golden::add_text_box;
using Args = std::vector<std::string>;

// Both pages get this same content, so title and page number are what tell their listings apart.
void build_briefing(Workspace& ws) {
  add_text_box(ws.page(), object_kind::kTitle, 20, 0, area_kind::kFixed, {"BRIEFING"});
  add_text_box(ws.page(), object_kind::kText, 2, 2, area_kind::kTyped, {"Check the doors."});
  add_step(ws.page(), 2, 4, step_kind::kSet, 1, {"  DOORS CLOSED"});
}

// Lessons in slots 1 and 3 (0-based 0 and 2); the second of two pages.
class ListingFlows : public ListingTest {
 protected:
  // Checks are EXPECT here because the ASSERT macros return from the function, which a constructor
  // does not allow.
  ListingFlows() {
    install_listing_hooks(w(), listing_moment);
    EXPECT_EQ(create_lesson(0, "FIRST LESSON"), kOk);
    EXPECT_EQ(create_lesson(2, "THIRD LESSON"), kOk);
    // Pages are appended, so "Welcome" is position 0 with number 1 and "Doors" position 1 with
    // number 2. write_page below takes the position, the listing names carry the number.
    create_page(2, "Welcome");
    create_page(2, "Doors");
    write_page(2, 0, build_briefing);
    write_page(2, 1, build_briefing);
  }

  // Opens the lesson in slot 2 first, since the page rows are those of the lesson being modified.
  // `selected` is a 0-based page position.
  PreviewRows open_sub_index(int selected) {
    EXPECT_EQ(dispatch(w(), action::kModify, object_kind::kLesson, 2), kOk);
    return preview_rows(w(), false, selected);
  }

  // Plain concatenation: SRCPATH has to end in its separator. The result is compared as a string
  // with the viewer arguments, so its spelling matters too.
  std::string src(const std::string& name) const { return settings.SRCPATH + name; }
};

TEST_F(ListingFlows, LessonRowsAreTheOccupiedSlots) {
  PreviewRows rows = preview_rows(w(), true, 2);
  EXPECT_EQ(rows.heading, "Lesson #\t\tTitle");
  EXPECT_EQ(rows.tab_stop, 20);
  EXPECT_EQ(rows.rows, (Args{"1\tFIRST LESSON", "3\tTHIRD LESSON"}));
  // Lesson items are 1-based lesson numbers, while the selection passed in is a 0-based slot.
  EXPECT_EQ(rows.items, (std::vector<int>{1, 3}));
  // Slot 2 is lesson 3, which is row 1 because the free slot between the lessons has no row.
  EXPECT_EQ(rows.selected, 1);
  EXPECT_EQ(preview_rows(w(), true, 1).selected, 0);  // a free slot: the first row
}

TEST_F(ListingFlows, PageRowsNameTitleAndNumber) {
  PreviewRows rows = open_sub_index(1);
  EXPECT_EQ(rows.heading, "\tTitle\t\t\t\tPage#");
  EXPECT_EQ(rows.tab_stop, 160);
  EXPECT_EQ(rows.rows, (Args{"Welcome\t   1", "Doors\t   2"}));
  // Unlike lesson items, page items are 0-based positions; the number shown in the row is padded
  // to four places.
  EXPECT_EQ(rows.items, (std::vector<int>{0, 1}));
  EXPECT_EQ(rows.selected, 1);
}

struct ContentCase {
  PreviewContent content;
  bool lessons;
  // The cases add up from 1 for text, 2 for function and 4 for a lesson: a full lesson is 4 + 2 +
  // 1 = 7, a full page 2 + 1 = 3.
  int flags;
  const char* expected;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one of ListingFlows.
class PreviewContents : public ListingFlows, public ::testing::WithParamInterface<ContentCase> {};

// Each choice of the dialog gives its flags and the listing they write,
// compared whole, and the viewer shows it.
TEST_P(PreviewContents, WriteTheListingOfTheirFlags) {
  const ContentCase& c = GetParam();
  EXPECT_EQ(preview_flags(c.content, c.lessons), c.flags);
  PreviewRows rows = c.lessons ? preview_rows(w(), true, 2) : open_sub_index(1);
  PreviewRequest request;
  request.content = c.content;
  // An index into the rows, not an item: row 1 is lesson 3 in the lesson list and page 2 in the
  // page list, hence the two file names below.
  request.rows = {1};
  ui.viewer_starts.clear();
  run_preview(w(), rows, request);
  // The streamed text is evaluated only on failure, when there is a box and front() is valid.
  ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  std::string path = src(c.lessons ? "lpln0003.lst" : "lpag0002.lst");
  expect_listing(path, c.expected, dir.path());
  EXPECT_EQ(ui.viewer_starts, std::vector<Args>{view_command(path)});
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PreviewContents,
    ::testing::Values(
        ContentCase{PreviewContent::Full, true, 7, "flow_lesson_full.lst"},
        ContentCase{PreviewContent::TextOnly, true, 5, "flow_lesson_text.lst"},
        ContentCase{PreviewContent::FunctionOnly, true, 6, "flow_lesson_function.lst"},
        ContentCase{PreviewContent::Full, false, 3, "flow_page_full.lst"},
        ContentCase{PreviewContent::TextOnly, false, 1, "flow_page_text.lst"},
        ContentCase{PreviewContent::FunctionOnly, false, 2, "flow_page_function.lst"}));

// Several rows go to the printer in one list; the screen shows the last.
TEST_F(ListingFlows, PrintingSeveralRowsUsesTheListFile) {
  PreviewRows rows = open_sub_index(0);
  PreviewRequest request;
  // The screen stays on by default, so this run starts the viewer twice: first to print, then to
  // show.
  request.printer = true;
  request.copies = "2";
  request.rows = {0, 1};
  ui.viewer_starts.clear();
  run_preview(w(), rows, request);
  ASSERT_EQ(ui.viewer_starts.size(), 2u);
  EXPECT_EQ(ui.viewer_starts[0][1], "-p2");
  // The argument is "-L" with the path of the list file directly behind it; the test cuts off
  // these two characters to read the file.
  ASSERT_EQ(ui.viewer_starts[0][2].substr(0, 2), "-L");
  std::string list = ui.viewer_starts[0][2].substr(2);
  EXPECT_EQ(file_text(list), src("lpag0001.lst") + "\r\n" + src("lpag0002.lst") + "\r\n");
  // The list file is still there after the run, so the test removes it itself.
  std::filesystem::remove(list);
  EXPECT_EQ(ui.viewer_starts[1], view_command(src("lpag0002.lst")));
}

TEST_F(ListingFlows, PrintingOneRowNamesTheListing) {
  PreviewRows rows = open_sub_index(0);
  PreviewRequest request;
  request.screen = false;
  request.printer = true;
  request.rows = {0};
  ui.viewer_starts.clear();
  run_preview(w(), rows, request);
  // A single row needs no list file: its listing is named directly, and an untouched copies field
  // counts as 1.
  EXPECT_EQ(ui.viewer_starts, std::vector<Args>{print_command(src("lpag0001.lst"), 1)});
}

TEST_F(ListingFlows, CopiesOutOfRangeWriteNothing) {
  PreviewRows rows = open_sub_index(0);
  // Zero, an empty field, a number above the range and a number with a trailing letter are all
  // refused with the same box.
  for (const char* copies : {"0", "", "1000", "2x"}) {
    PreviewRequest request;
    request.printer = true;
    request.copies = copies;
    request.rows = {0};
    // Without this the second round would see the boxes of two runs.
    ui.boxes.clear();
    run_preview(w(), rows, request);
    EXPECT_EQ(ui.texts(), Args{"Error <52> : Input value out of range[number of copies]"})
        << copies;
  }
  // The copies are checked before any listing is written, so four refused runs leave no file.
  EXPECT_FALSE(std::filesystem::exists(src("lpag0001.lst")));
}

TEST_F(ListingFlows, MissingViewerIsReported) {
  PreviewRows rows = open_sub_index(0);
  ui.viewer_installed = false;
  PreviewRequest request;
  request.rows = {0};
  run_preview(w(), rows, request);
  EXPECT_EQ(ui.texts(), Args{"Error <120> : File not found[view.exe is not installed]"});
  // The listing is written before the viewer is looked for, so it stays although nothing could
  // show it.
  EXPECT_TRUE(std::filesystem::exists(src("lpag0001.lst")));
}

TEST_F(ListingFlows, NoRowChosenDoesNothing) {
  PreviewRows rows = open_sub_index(0);
  ui.viewer_starts.clear();
  // A default request has no rows; the run then ends without a box.
  run_preview(w(), rows, PreviewRequest{});
  EXPECT_TRUE(ui.viewer_starts.empty());
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ListingFlows, ListingThatCannotBeWrittenIsShownAndSkipped) {
  // A directory under the listing's name makes opening the file fail, while the second row can
  // still be written and shown.
  std::filesystem::create_directory(src("lpag0001.lst"));
  PreviewRows rows = open_sub_index(0);
  PreviewRequest request;
  request.rows = {0, 1};
  run_preview(w(), rows, request);
  EXPECT_EQ(ui.texts(), Args{"Error <4> : Error opening file[" + src("lpag0001.lst") + "]"});
  EXPECT_EQ(ui.viewer_starts, std::vector<Args>{view_command(src("lpag0002.lst"))});
}

// The history listing goes to the current directory.
class HistoryListingFlow : public ListingFlows {
 protected:
  // `before` is set before the body changes the current directory, which belongs to the whole
  // process and would otherwise leak into later tests.
  HistoryListingFlow() : before(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.path());
    HistoryRecord record;
    record.user.assign("ANNA");
    record.date.assign("Mar 07 2024");
    record.description.assign("Doors added");
    // Slot 2 is lesson 3, the one the partial listing below asks for.
    EXPECT_EQ(dispatch(w(), action::kStore, object_kind::kHistory, 2, &record), kOk);
  }
  // Runs before the base class destroys the scratch directory, so the process is out of it by
  // then.
  ~HistoryListingFlow() override { std::filesystem::current_path(before); }

  std::filesystem::path before;
};

TEST_F(HistoryListingFlow, PresetFollowsTheSelection) {
  // -1 means no selection and gives a full listing; a slot gives a partial one with its 1-based
  // number, so slot 2 becomes "3".
  HistoryListingRequest none = history_listing_preset(-1);
  EXPECT_TRUE(none.full);
  EXPECT_EQ(none.lesson, "");
  HistoryListingRequest third = history_listing_preset(2);
  EXPECT_FALSE(third.full);
  EXPECT_EQ(third.lesson, "3");
}

TEST_F(HistoryListingFlow, PartialListsOneLessonAndPrintsOnce) {
  HistoryListingRequest request = history_listing_preset(2);
  request.printer = true;
  // The history flow does not use the count: five copies are asked for, one is expected in the
  // print command.
  request.copies = "5";
  run_history_listing(w(), request);
  ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  expect_listing(dir.path() / "history.lst", "flow_history_partial.lst", dir.path());
  EXPECT_EQ(ui.viewer_starts,
            (std::vector<Args>{view_command("history.lst"), print_command("history.lst", 1)}));
}

TEST_F(HistoryListingFlow, FullListsEverySlot) {
  HistoryListingRequest request;
  // With neither screen nor printer the file is written and no viewer starts.
  request.screen = false;
  run_history_listing(w(), request);
  expect_listing(dir.path() / "history.lst", "flow_history_full.lst", dir.path());
  EXPECT_TRUE(ui.viewer_starts.empty());
}

// A number outside the slots is listed like a free slot.
TEST_F(HistoryListingFlow, UnknownLessonIsAnEmptySlot) {
  HistoryListingRequest request = history_listing_preset(0);
  // Overwrites the "1" of the preset but keeps the request partial. The number is listed as typed,
  // with an empty title between the angle brackets.
  request.lesson = "77";
  run_history_listing(w(), request);
  EXPECT_EQ(file_text(dir.path() / "history.lst"), "\r\n\r\n\r\nLESSON #77  : <>\r\n\r\n");
}

TEST_F(ListingFlows, DirectoryNeedsAFileName) {
  // The status returned is the number shown in the box, and no file under the default name takes
  // the place of the missing one.
  EXPECT_EQ(run_directory_listing(w(), {true, ""}, listing_moment), 81);
  EXPECT_EQ(ui.texts(), Args{"Error <81> : Field empty, value must be entered     [file name]"});
  EXPECT_FALSE(std::filesystem::exists(settings.LPDBPATH + "lpdir.lst"));
}

TEST_F(ListingFlows, DirectoryGoesToTheNamedFile) {
  EXPECT_EQ(run_directory_listing(w(), {true, "lessons.lst"}, listing_moment), kOk);
  // The directory listing goes to LPDBPATH, not SRCPATH. The printer test compares with the same
  // expected file, as the content does not depend on the file's name.
  expect_listing(settings.LPDBPATH + "lessons.lst", "flow_lpdir.lst", dir.path());
  EXPECT_TRUE(ui.viewer_starts.empty());
}

// "To printer" writes lpdir.lst whatever the field holds, printed once.
TEST_F(ListingFlows, DirectoryToThePrinterIsLpdirPrintedOnce) {
  // The empty name that is refused for a file is accepted here.
  EXPECT_EQ(run_directory_listing(w(), {false, ""}, listing_moment), kOk);
  std::string path = settings.LPDBPATH + "lpdir.lst";
  expect_listing(path, "flow_lpdir.lst", dir.path());
  EXPECT_EQ(ui.viewer_starts, std::vector<Args>{print_command(path, 1)});
}

}  // namespace
}  // namespace lp::test

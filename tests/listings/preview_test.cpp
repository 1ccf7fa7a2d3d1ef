/*
 * Checks the listing writers below the dialogs. Most tests build pages through the page model,
 * store them as source files and let write_listing open them again, so a listing shows what was
 * read back and not what was in memory. The page picture is tested directly on a page record, and
 * the profile section on a workspace filled by hand. Whole files are compared with expected ones
 * at a fixed moment; counts, statuses and opened positions cover what the text alone does not
 * show.
 */
#include <algorithm>

#include "listings/listing_fixture.h"
#include "listings/listing_text.h"
#include "listings/page_preview.h"
#include "listings/write_listing.h"
#include "page/dispatch.h"
#include "source/golden_pages.h"

namespace lp::test {
namespace {

using golden::add_criterion;
using golden::add_selection;
using golden::add_step;
using golden::add_text_box;
using golden::node;
using golden::slot_of;

// A text page of titles, text and two steps: the first with every kind of
// selection, criterion and auto-sequence item, the second with an OR list.
void build_engine_page(Workspace& ws) {
  // The box helpers take column before row, both 0-based, while the listing counts rows from 1.
  PageRecord& page = ws.page();
  add_text_box(page, object_kind::kTitle, 20, 0, area_kind::kFixed, {"ENGINE FAILURE LESSON"});
  add_text_box(page, object_kind::kPlanTitle, 18, 1, area_kind::kFixed, {"PLAN A-1"});
  add_text_box(page, object_kind::kText, 2, 3, area_kind::kTyped,
               {"Brief the crew.", "  Then go."});
  EXERCISE& one = add_step(page, 2, 6, step_kind::kToggle, 1, {"  START ENGINES", "CHECK GAUGES"});
  golden::fill_step_one(ws, one);
  EXERCISE& two = add_step(page, 2, 9, step_kind::kSet, 2, {"CLIMB TO FL100"});
  TRIGGER& climb = slot_of(two, 0);
  // The setter follows the node: integers for N_INT and N_BOOL, a real for N_TIME. The step's list
  // reads N_INT < 9000, N_BOOL = 1, N_TIME > 600, where the first entry passes 0 as its last
  // argument and the later ones 2.
  set_value_int(add_criterion(climb.criteria, node(ws, "N_INT"), 4, '<', 0), 9000);
  set_value_int(add_criterion(climb.criteria, node(ws, "N_BOOL"), 3, '=', 2), 1);
  set_value_real(add_criterion(climb.criteria, node(ws, "N_TIME"), 8, '>', 2), 600);
}

// One push button low on the page, at row index 36, with a single selection that sets N_BOOL to 1.
void build_button_page(Workspace& ws) {
  PageRecord& page = ws.page();
  add_text_box(page, object_kind::kTitle, 20, 0, area_kind::kFixed, {"ENGINE FAILURE LESSON"});
  EXERCISE& push = add_step(page, 30, 36, step_kind::kButton, 3, {"PUSH"});
  push.button_toggle = 1;
  set_value_int(add_selection(slot_of(push, 0), node(ws, "N_BOOL"), 3), 1);
}

// Has no step at all, so it also serves where a test only needs a page that can be opened.
void build_text_only_page(Workspace& ws) {
  add_text_box(ws.page(), object_kind::kText, 0, 0, area_kind::kTyped, {"Debrief."});
}

struct FlagCase {
  int flags;
  const char* expected;
};

// Takes the workspace from ListingTest and only the parameter from WithParamInterface, which keeps
// a single ::testing::Test base.
class PageListing : public ListingTest, public ::testing::WithParamInterface<FlagCase> {};

// "&Full", "&Text only" and "F&unction only" of one page, compared whole.
TEST_P(PageListing, EqualsExpectedFile) {
  ASSERT_EQ(create_lesson(2, "ENGINE FAILURE LESSON"), kOk);
  int number = create_page(2, "Engine start");
  write_page(2, 0, build_engine_page);
  std::string path;
  // Without the lesson flag the item is a 0-based page position; with it, as in the tests below, a
  // 1-based lesson number.
  ASSERT_EQ(write_listing(w(), 0, GetParam().flags, path, listing_moment()), kOk);
  ASSERT_EQ(number, 1);
  // The file is named after the page number 1, not after position 0.
  EXPECT_EQ(path, source_dir() + "lpag0001.lst");
  expect_listing(path, GetParam().expected, dir.path());
  // The page was opened once, through the page lifecycle.
  EXPECT_EQ(opened, (std::vector<int>{0}));
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
}

INSTANTIATE_TEST_SUITE_P(Flags, PageListing,
                         ::testing::Values(FlagCase{3, "page_full.lst"},
                                           FlagCase{1, "page_text.lst"},
                                           FlagCase{2, "page_function.lst"}),
                         [](const auto& param_info) {
                           // Cuts "page_full.lst" to "page_full", because a test name may not
                           // contain a dot.
                           std::string name = param_info.param.expected;
                           return name.substr(0, name.find('.'));
                         });

TEST_F(ListingTest, LessonListingHasAFormFeedBetweenSections) {
  ASSERT_EQ(create_lesson(0, "ENGINE FAILURE LESSON"), kOk);
  create_page(0, "Engine start");
  create_page(0, "Push button");
  create_page(0, "Debrief");
  write_page(0, 0, build_engine_page);
  write_page(0, 1, build_button_page);
  write_page(0, 2, build_text_only_page);
  std::string path;
  ASSERT_EQ(write_listing(w(), 1, listing_flag::kLesson | 3, path, listing_moment()), kOk);
  EXPECT_EQ(path, source_dir() + "lpln0001.lst");
  expect_listing(path, "lesson_full.lst", dir.path());
  std::string text = file_text(path);
  // Three sections have two form feeds between them and none after the last.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  // Each page is opened once, in lesson order.
  EXPECT_EQ(opened, (std::vector<int>{0, 1, 2}));
}

// A page that cannot be opened gets no section; the others are listed and
// its status is answered.
TEST_F(ListingTest, LessonListingGoesOnPastAPageThatCannotBeOpened) {
  ASSERT_EQ(create_lesson(0, "LESSON"), kOk);
  create_page(0, "One");
  create_page(0, "Two");
  // Only the second page gets a source file. The first is in the catalogue but cannot be read,
  // which gives the status 6 below.
  write_page(0, 1, build_text_only_page);
  std::string path;
  EXPECT_EQ(write_listing(w(), 1, listing_flag::kLesson | 1, path, listing_moment()), 6);
  std::string text = file_text(path);
  EXPECT_NE(text.find("PAGE     2 : Two"), std::string::npos);
  EXPECT_EQ(text.find("PAGE     1 : One"), std::string::npos);
  // The form feed belongs between written sections: with one page skipped there is one section and
  // nothing to separate.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 0);
}

TEST_F(ListingTest, ListingFileThatCannotBeCreatedIs4) {
  ASSERT_EQ(create_lesson(0, "LESSON"), kOk);
  create_page(0, "One");
  write_page(0, 0, build_text_only_page);
  // A directory in the listing's place makes creating the file fail.
  std::filesystem::create_directories(source_dir() + "lpln0001.lst");
  std::string path;
  EXPECT_EQ(write_listing(w(), 1, listing_flag::kLesson | 3, path, listing_moment()), 4);
  // The path is filled in even on failure, so a caller can name the file in its message.
  EXPECT_EQ(path, source_dir() + "lpln0001.lst");
}

TEST_F(ListingTest, MissingLessonIs11AndWritesNothing) {
  std::string path;
  // Lesson 3 is a free slot. The lesson is checked before the path is made, so the path stays
  // empty here, unlike when the file cannot be created.
  EXPECT_EQ(write_listing(w(), 3, listing_flag::kLesson | 3, path, listing_moment()), 11);
  EXPECT_TRUE(path.empty());
  EXPECT_FALSE(std::filesystem::exists(source_dir() + "lpln0003.lst"));
}

// The dispatcher's object 21: the action carries the item, the argument
// the flags, and the path comes back in the record.
TEST_F(ListingTest, MessageObjectWritesTheListingOnceInstalled) {
  ASSERT_EQ(create_lesson(0, "LESSON"), kOk);
  create_page(0, "One");
  write_page(0, 0, build_text_only_page);
  std::string path;
  // Until the hooks are installed the object answers 3. The same call succeeds after the
  // installation, with action 1 read as lesson number 1.
  EXPECT_EQ(dispatch(w(), 1, object_kind::kMessage, listing_flag::kLesson | 1, &path), 3);
  install_listing_hooks(w(), listing_moment);
  EXPECT_EQ(dispatch(w(), 1, object_kind::kMessage, listing_flag::kLesson | 1, &path), kOk);
  EXPECT_EQ(path, source_dir() + "lpln0001.lst");
  // The head shows the moment from the clock given to install_listing_hooks, not the real time.
  EXPECT_NE(file_text(path).find("03/07/24     09:05:30  !*** ZEM LESSON PLAN EDITOR"),
            std::string::npos);
}

// The edge case of the preview: a 40-row page whose boxes end in row 5
// shows its rulers, rows 1 to 5, then " ..." over row 38, rows 39 and 40 and
// the bottom ruler.
TEST(PagePictureTest, RowsBelowTheLowestBoxAreLeftOutUpToTheLastThree) {
  PageRecord page;
  TEXTBOX& box = add_text_box(page, object_kind::kText, 1, 3, area_kind::kTyped, {"AB", "CD"});
  // Row index 3, plus a height of 1 for two lines, plus 1 for counting from 1, gives row 5 as the
  // lowest one used.
  ASSERT_EQ(box.row + box.height + 1, 5);
  std::vector<std::string> lines;
  std::string picture = page_picture(page, 40, 64);
  // Collects the text before each newline; a last line without one would be missed and show up in
  // the count below.
  for (std::size_t start = 0, end; (end = picture.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(picture.substr(start, end - start));
  }
  // Two digit rulers and the top border, rows 1 to 5, the " ..." row, rows 39 and 40, and the
  // bottom border: 3 + 5 + 1 + 2 + 1 = 12.
  ASSERT_EQ(lines.size(), 12U);
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 89U);
  EXPECT_EQ(lines[0].substr(0, 25), "    0         1         2");
  EXPECT_EQ(lines[1].substr(0, 16), "     12345678901");
  EXPECT_EQ(lines[2].substr(0, 6), "    +-");
  // Five characters of row number and left border plus 64 columns put the right border at offset
  // 69.
  EXPECT_EQ(lines[2].substr(68, 2), "-+");
  EXPECT_EQ(lines[6].substr(0, 10), "   4| AB  ");
  EXPECT_EQ(lines[7].substr(0, 10), "   5| CD  ");
  EXPECT_EQ(lines[7].substr(69, 1), "|");
  // Row 38 keeps its border, only its number is replaced by the dots.
  EXPECT_EQ(lines[8].substr(0, 5), " ...|");
  EXPECT_EQ(lines[9].substr(0, 5), "  39|");
  EXPECT_EQ(lines[10].substr(0, 5), "  40|");
  EXPECT_EQ(lines[11].substr(0, 6), "    +-");
}

TEST(PagePictureTest, NothingIsLeftOutWhenTheBoxesReachTheLastRows) {
  PageRecord page;
  add_text_box(page, object_kind::kText, 70, 36, area_kind::kTyped, {"WIDE TEXT BEYOND THE IMAGE"});
  std::string picture = page_picture(page, 40, 80);
  // All 40 rows plus three lines above and one below. The box ends in row 37, directly before the
  // last three rows, so there is no gap to leave out.
  EXPECT_EQ(std::count(picture.begin(), picture.end(), '\n'), 44);
  EXPECT_EQ(picture.find(" ..."), std::string::npos);
  // Lines end at 89 characters: 5 in front, 70 blanks and the first 14 of the text. The text also
  // covers offset 85, where the right border of an 80-column page would stand.
  EXPECT_NE(picture.find("  37|" + std::string(70, ' ') + "WIDE TEXT BEYO\n"), std::string::npos);
}

}  // namespace
}  // namespace lp::test

namespace lp::test {
namespace {

// A profile lesson's page lists its graph, lines, arrows and boxes in
// pixels of the character cell instead of the page picture.
TEST(ProfileListingTest, SectionEqualsExpectedFile) {
  ScratchDir dir;
  golden::GoldenWorkspace space(golden::profile_settings());
  Workspace& ws = space.ws;
  PageSourceInfo info;
  // The section gives positions in pixels, so the expected file holds only for this cell size.
  ws.state.cell_width = 12;
  ws.state.cell_height = 19;
  golden::build_profile_page(ws, info);
  // No lesson is opened here, so the scale, lesson and page fields that the section reads are set
  // by hand.
  ws.lesson.scale = profile_of(ws).scale;
  ws.lesson.CurrentLesson = 4;
  ws.lesson.lesson.title.assign("PROFILE DEMO");
  ws.lesson.CurrentPageIndex = 0;
  ws.lesson.page.title.assign("Profile");
  ws.lesson.page.number = 2040;
  // The temporary ListingFile is destroyed at the end of this statement, before the next one reads
  // the file.
  ListingFile(dir.path() / "profile.lst").write(page_section(ws, 3, listing_moment()));
  expect_listing(dir.path() / "profile.lst", "profile_page.lst", dir.path());
}

}  // namespace
}  // namespace lp::test

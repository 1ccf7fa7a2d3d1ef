// Opening, loading and saving pages, with the files each step leaves.
#include "lpdb/lpdb_records.h"
#include "page/text_records.h"
#include "pagefiles/page_files_fixture.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

// The creation stamp is the clock's; the rest of the file is fixed.
std::string without_stamp(const std::string& text) {
  // The line end itself is kept, so only the stamp's own text is replaced. A text that does not
  // begin with the stamp is returned whole, and `end` is then not used.
  std::size_t end = text.find("\r\n");
  return text.rfind("!CTIME ", 0) == 0 ? "!CTIME <stamp>" + text.substr(end) : text;
}

// Keeps the order of the boxes on the page, so the tests check their sequence as well as which
// kinds are there.
std::vector<ObjectKind> box_kinds(const PageRecord& page) {
  std::vector<ObjectKind> kinds;
  for (const TEXTBOX& box : boxes_of(page)) kinds.push_back(box.kind);
  return kinds;
}

// Gives the first box of the kind, or null if there is none. The pointer leads into the page
// itself, so changes through it are changes of the open page.
TEXTBOX* box_of_kind(PageRecord& page, ObjectKind kind) {
  for (TEXTBOX& box : boxes_of(page)) {
    if (box.kind == kind) return &box;
  }
  return nullptr;
}

// With SRC_NUMBER on, a new page is expected to begin with a source number box before its two
// titles.
class OpenSaveTest : public PageFilesTest {
 protected:
  OpenSaveTest() : PageFilesTest([](InitSettings& s) { s.flags.SRC_NUMBER = true; }) {}
};

TEST_F(OpenSaveTest, PageOpenedForTheFirstTimeGetsItsFileAtOnce) {
  make_lesson(0, "Navigation");
  make_page(0, "Approach");
  int number = page_number(0);
  // Listed, the page has its file from the start: empty, a new page.
  EXPECT_TRUE(exists(src(number)));
  EXPECT_EQ(file_text(src(number)), "");

  ASSERT_EQ(open_page(0, "Approach"), kOk);

  // Only the written file passes through without_stamp, so the fixture itself has to contain the
  // placeholder line.
  EXPECT_EQ(without_stamp(file_text(src(number))),
            file_text(fs::path(LP_FIXTURES_DIR) / "pagefiles" / "new_page.src"));
  // Filling the empty file for the first time leaves no backup.
  EXPECT_FALSE(exists(companion(number, "bak")));
  EXPECT_FALSE(exists(companion(number, "ckp")));
  EXPECT_EQ(box_kinds(w().main_page),
            (std::vector<ObjectKind>{object_kind::kSourceNumber, object_kind::kTitle,
                                     object_kind::kPlanTitle}));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(OpenSaveTest, StaleFileOfAReusedNumberIsKeptAsOld) {
  make_lesson(0, "Navigation");
  // Planted before any page exists; the first page created then gets number 1 and meets this file.
  // The assertion on the number below guards that assumption.
  write_text(src(1), "left over\r\n");

  make_page(0, "Approach");
  ASSERT_EQ(page_number(0), 1);
  EXPECT_EQ(file_text(companion(1, "old")), "left over\r\n");
  EXPECT_EQ(file_text(src(1)), "");
  EXPECT_EQ(ui.texts(), std::vector<std::string>{
                            "Warning <202> : Page file exist, rename to .old[" + src(1) + "]"});

  // Opening writes into the new, empty source. The file set aside as .old must come through this
  // second step unchanged.
  ASSERT_EQ(open_page(0, "Approach"), kOk);
  EXPECT_NE(file_text(src(1)).find("!VAD:TEXT_START"), std::string::npos);
  EXPECT_EQ(file_text(companion(1, "old")), "left over\r\n");
}

TEST_F(OpenSaveTest, SaveTakesTheTitlesIntoTheRecordsAndRewritesTheFile) {
  make_lesson(0, "Navigation");
  make_page(0, "Approach");
  ASSERT_EQ(open_page(0, "Approach"), kOk);
  // Titles are edited in their boxes on the page, not in the records. Saving carries the title box
  // over to the lesson and the plan title box to the page entry, as the two reads below check.
  set_line_text(*box_of_kind(w().main_page, object_kind::kTitle)->left->lines, "Night navigation");
  set_line_text(*box_of_kind(w().main_page, object_kind::kPlanTitle)->left->lines,
                "Final approach");
  add_steps(2);
  ASSERT_EQ(w().state.PageChanged, 1);

  ASSERT_EQ(store(), kOk);

  EXPECT_EQ(w().state.PageChanged, 0);
  LessonEntry lesson;
  ASSERT_EQ(dispatch(w(), action::kGet, object_kind::kLesson, 0, &lesson), kOk);
  EXPECT_EQ(lesson.title.str(), "Night navigation");
  PageEntry page;
  ASSERT_EQ(dispatch(w(), action::kGet, object_kind::kLessonPage, 0, &page), kOk);
  EXPECT_EQ(page.title.str(), "Final approach");
  EXPECT_EQ(page.steps, 2);
  std::string text = file_text(src(1));
  EXPECT_NE(text.find("Final approach"), std::string::npos);
  EXPECT_EQ(file_step_numbers(text), (std::vector<int>{1, 2}));
  EXPECT_FALSE(exists(companion(1, "bak")));
}

TEST_F(OpenSaveTest, SavedPageOpensAgainFromItsFile) {
  make_lesson(0, "Navigation");
  make_page(0, "Approach");
  ASSERT_EQ(open_page(0, "Approach"), kOk);
  add_steps(3);
  ASSERT_EQ(store(), kOk);

  restart();
  open_lesson(0);
  // A title passed on opening counts only for a page whose file is still empty. Here the plan
  // title must remain "Approach", as loaded from the file.
  ASSERT_EQ(open_page(0, "ignored: the page has a file"), kOk);

  std::vector<int> numbers;
  for (TEXTBOX& box : boxes_of(w().main_page)) {
    if (box.exercise) numbers.push_back(box.exercise->number);
    // Boxes read from a file carry no step phase and are locked, and further down no box is
    // current.
    EXPECT_EQ(box.step_phase, kNoPhase);
    EXPECT_TRUE(box.flags & box_flag::kLocked);
  }
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
  // The std::string on the right makes this a comparison of text; two plain character pointers
  // would be compared by address.
  EXPECT_EQ(box_of_kind(w().main_page, object_kind::kPlanTitle)->left->lines->text.data(),
            std::string("Approach"));
  EXPECT_EQ(w().main_page.context.current_box, nullptr);
}

// A step whose markers would cover its text is a generation error: the
// previous file stays as the backup until a save without errors.
TEST_F(OpenSaveTest, GenerationErrorKeepsTheBackup) {
  make_lesson(0, "Navigation");
  make_page(0, "Approach");
  ASSERT_EQ(open_page(0, "Approach"), kOk);
  // The last text written without errors, which the backup must equal after the faulty save.
  std::string first = file_text(src(1));
  add_steps(1);
  TEXTBOX* step = box_of_kind(w().main_page, object_kind::kExercise);
  // This width brings about the generation error. The save still returns kOk, so the backup and
  // the message are the only signs of it.
  step->width = 60;

  ASSERT_EQ(store(), kOk);
  EXPECT_EQ(file_text(companion(1, "bak")), first);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text.rfind("Error <201> : ", 0), 0u);

  // The box is looked up afresh after the save instead of relying on the earlier pointer.
  step = box_of_kind(w().main_page, object_kind::kExercise);
  step->width = 10;
  ASSERT_EQ(store(), kOk);
  EXPECT_FALSE(exists(companion(1, "bak")));
}

// The lesson has one page, at position 0, so 1 is just past the end and -1 just before the start.
// Both get the same status.
TEST_F(OpenSaveTest, PageBeyondTheLessonIsRefused) {
  make_lesson(0, "Navigation");
  make_page(0, "Approach");
  EXPECT_EQ(open_page(1), 11);
  EXPECT_EQ(open_page(-1), 11);
}

class OnePageLessonTest : public PageFilesTest {
 protected:
  OnePageLessonTest() : PageFilesTest([](InitSettings& s) { s.flags.MULTI_PAGE = false; }) {}
};

TEST_F(OnePageLessonTest, StampIsIgnoredWithLessonsOfOnePage) {
  make_lesson(0, "Navigation");
  make_page(0, "  ");
  ASSERT_EQ(open_page(0, "Approach"), kOk);
  // With MULTI_PAGE off the page gets its title box only; the "Approach" passed on opening
  // produces no plan title box.
  EXPECT_EQ(box_kinds(w().main_page), std::vector<ObjectKind>{object_kind::kTitle});
}

}  // namespace
}  // namespace lp::test

// Reading another page file into a page: Import (as popup material) and
// the pasting of pages and lessons through their ".cpy" copies.
#include "lpdb/page_files.h"
#include "lpdb/popup_registry.h"
#include "page/text_records.h"
#include "pagefiles/page_files_fixture.h"
#include "pagefiles/page_lifecycle.h"

namespace lp::test {
namespace {

namespace fs = std::filesystem;

// Numbers come in box order with repeats kept, so two boxes showing the same popup can be compared
// by position.
std::vector<int> popup_numbers(const PageRecord& page) {
  std::vector<int> numbers;
  for (const TEXTBOX& box : boxes_of(page)) {
    if (box.popup) numbers.push_back(page_number_of(box.popup->page));
  }
  return numbers;
}

std::vector<std::string> texts_of_kind(const PageRecord& page, ObjectKind kind) {
  std::vector<std::string> texts;
  for (const TEXTBOX& box : boxes_of(page)) {
    // Takes only the first text of the left area. at(0) throws if that area has no text, which
    // fails the test instead of reading past the end.
    if (box.kind == kind && box.left) texts.push_back(area_texts(*box.left).at(0));
  }
  return texts;
}

// The lesson has two pages, the first with one step and the second with none at first. The second
// serves to produce the file to import, then the first is opened again as the usual target.
class ImportTest : public PageFilesTest {
 protected:
  ImportTest() : PageFilesTest([](InitSettings& s) { s.flags.SRC_NUMBER = true; }) {
    make_lesson_with_steps(0, {1, 0});
    fs::create_directories(other);
    // Page 2 of the lesson is made into the file to import: two steps, and
    // three popup boxes showing popups 2100 (twice) and 2101.
    EXPECT_EQ(open_page(1), kOk);
    add_steps(2);
    add_popup_box(30, 20, 2100, 3, 4);
    add_popup_box(30, 22, 2101);
    add_popup_box(30, 24, 2100);
    write_page_to(imported);
    write_text(other / "page2100.src", "popup 2100\r\n");
    write_text(other / "page2101.src", "popup 2101\r\n");
    EXPECT_EQ(open_page(0), kOk);
    // Messages from the preparation are dropped, so the tests see only those of the import.
    ui.boxes.clear();
  }

  // Import is requested as a get of an exercise, with a pointer to the file name as data. The name
  // is a local variable so that it outlives the call.
  StatusWord import(const fs::path& path) {
    std::string file = path.string();
    return dispatch(w(), action::kGet, object_kind::kExercise, 0, &file);
  }

  fs::path other = dir.path() / "other";
  // Members are initialised in the order of declaration, so `other` has to stay above this line.
  // Both are ready before the constructor body uses them.
  fs::path imported = other / "page0050.src";
};

TEST_F(ImportTest, PopupsOfTheFileBecomeNewPopupPagesWithCopiesOfTheirFiles) {
  ASSERT_EQ(import(imported), kOk);

  std::vector<int> numbers = popup_numbers(w().main_page);
  ASSERT_EQ(numbers.size(), 3u);
  // The file shows 2100, 2101, 2100. The new numbers must repeat in the same pattern, which means
  // one new popup for each different number and not one for each box.
  EXPECT_EQ(numbers[0], numbers[2]);
  EXPECT_NE(numbers[0], numbers[1]);
  EXPECT_GE(numbers[0], 2000);
  EXPECT_EQ(file_text(src(numbers[0])), "popup 2100\r\n");
  EXPECT_EQ(file_text(src(numbers[1])), "popup 2101\r\n");
  EXPECT_EQ(popup_count(w().lpdb), 2);
  PopupRecord record;
  ASSERT_GE(get_popup_by_pgnum(w().lpdb, ui, numbers[0], &record), 0);
  EXPECT_EQ(record.title.str(), "Get popup");
  // Column 3 and row 4 are the values given to the first box that shows 2100.
  EXPECT_EQ(record.column, 3);
  EXPECT_EQ(record.row, 4);
  EXPECT_EQ(record.width, 12);
  EXPECT_EQ(record.height, 6);
  // Importing registers the popup but does not count a reference yet; that happens when the page
  // is saved, as the saving test below shows.
  EXPECT_EQ(record.reference_count, 0);
  EXPECT_EQ(w().state.flags & editor_flag::kPopupLoading, 0);
  EXPECT_EQ(w().state.PageChanged, 1);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ImportTest, PageKeepsItsSourceNumberAndItsStepsFollowTheEarlierPages) {
  ASSERT_EQ(open_page(1), kOk);
  ASSERT_EQ(import(imported), kOk);
  // Exactly one source number is expected, and it is that of the receiving page, not one brought
  // in by the file.
  EXPECT_EQ(texts_of_kind(w().main_page, object_kind::kSourceNumber),
            std::vector<std::string>{"P" + std::to_string(page_number(1))});
  std::vector<int> numbers;
  for (const TEXTBOX& box : boxes_of(w().main_page)) {
    if (box.exercise) numbers.push_back(box.exercise->number);
  }
  // The page before has one step, so the two imported steps become 2 and 3.
  EXPECT_EQ(numbers, (std::vector<int>{2, 3}));
}

TEST_F(ImportTest, SavedImportReferencesTheNewPopupsOnly) {
  ASSERT_EQ(open_page(1), kOk);
  ASSERT_EQ(store(), kOk);  // page 2 itself shows the unregistered 2100 and 2101
  ui.boxes.clear();
  ASSERT_EQ(open_page(0), kOk);
  ASSERT_EQ(import(imported), kOk);
  ASSERT_EQ(store(), kOk);

  std::vector<int> numbers = popup_numbers(w().main_page);
  PageEntry entry;
  ASSERT_EQ(dispatch(w(), action::kGet, object_kind::kLessonPage, 0, &entry), kOk);
  // Three boxes give two entries, because a popup shown twice on a page is listed once.
  ASSERT_EQ(entry.popup_count, 2);
  EXPECT_EQ(page_number_of(entry.popups[0]), numbers[0]);
  EXPECT_EQ(page_number_of(entry.popups[1]), numbers[1]);
  for (int number : {numbers[0], numbers[1]}) {
    PopupRecord record;
    ASSERT_GE(get_popup_by_pgnum(w().lpdb, ui, number, &record), 0);
    // The reference is counted by page, so the popup shown in two boxes also has a count of 1.
    ASSERT_EQ(record.reference_count, 1);
    EXPECT_EQ(page_number_of(record.references[0].page_number), page_number(0));
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ImportTest, FileThatCannotBeOpenedIsReported) {
  EXPECT_EQ(import(other / "page0099.src"), 6);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <6> : Can not create new file[" +
                                                 (other / "page0099.src").string() + "]"});
  // The loading flag must be down after a failure too, not only after a complete import.
  EXPECT_EQ(w().state.flags & editor_flag::kPopupLoading, 0);
}

TEST_F(ImportTest, MoreThanTwentyPopupsInAFileAreRefused) {
  ASSERT_EQ(open_page(1), kOk);
  // These popups, 2200 to 2220, exceed the limit of twenty by themselves.
  for (int i = 0; i < 21; ++i) add_popup_box(40, 10 + i, 2200 + i);
  write_page_to(imported);
  ASSERT_EQ(open_page(0), kOk);
  ui.boxes.clear();
  // Going over the limit does not fail the call: twenty popups are registered, kOk is returned,
  // and the error shows only in the message box.
  ASSERT_EQ(import(imported), kOk);
  EXPECT_EQ(popup_count(w().lpdb), 20);
  ASSERT_FALSE(ui.boxes.empty());
  // rfind with position 0 looks at the start of the text only, so this is a test for the prefix.
  EXPECT_EQ(ui.boxes.back().text.rfind("Error <87> : ", 0), 0u);
}

class PasteTest : public PageFilesTest {
 protected:
  // Two pages with two steps and one step, numbered 1, 2 and 3 through the lesson.
  PasteTest() { make_lesson_with_steps(0, {2, 1}); }
};

TEST_F(PasteTest, CopiedPageIsPastedFromItsCopy) {
  int first = page_number(0);
  ASSERT_EQ(dispatch(w(), action::kCopy, object_kind::kLessonPage, 0), kOk);
  std::string copy = page_copy_name(settings, first);
  EXPECT_EQ(file_text(copy), file_text(src(first)));

  // Position 2 is just behind the last page. The pasted steps follow the existing 1 to 3 and
  // become 4 and 5.
  ASSERT_EQ(dispatch(w(), action::kPaste, object_kind::kLessonPage, 2), kOk);
  ASSERT_EQ(w().lesson.lesson.page_count, 3);
  int pasted = page_number(2);
  EXPECT_NE(pasted, first);
  EXPECT_EQ(step_numbers_of(2), (std::vector<int>{4, 5}));
  PageEntry entry;
  ASSERT_EQ(dispatch(w(), action::kGet, object_kind::kLessonPage, 2, &entry), kOk);
  // The title of the copied page is not taken over; the new entry has a single blank.
  EXPECT_EQ(entry.title.str(), " ");
  EXPECT_EQ(entry.steps, 2);
  // Pasting does not use up the copy, so the same one can be pasted again below.
  EXPECT_TRUE(exists(copy));

  // Pasted in front, the copy pushes the later pages' numbers on.
  ASSERT_EQ(dispatch(w(), action::kPaste, object_kind::kLessonPage, 0), kOk);
  EXPECT_EQ(step_numbers_of(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(step_numbers_of(1), (std::vector<int>{3, 4}));
  EXPECT_EQ(step_numbers_of(2), (std::vector<int>{5}));
  EXPECT_EQ(step_numbers_of(3), (std::vector<int>{6, 7}));
}

TEST_F(PasteTest, PastedLessonKeepsItsOwnTitleOnEveryPage) {
  ASSERT_EQ(dispatch(w(), action::kCopy, object_kind::kLesson, 0), kOk);
  EXPECT_TRUE(exists(page_copy_name(settings, page_number(0))));
  LessonEntry entry;
  entry.title.assign("Copied lesson");
  // The title comes from the entry passed here and must replace the one inside the copied pages,
  // which is why each page is opened and looked at below.
  ASSERT_EQ(dispatch(w(), action::kPaste, object_kind::kLesson, 2, &entry), kOk);

  open_lesson(2);
  ASSERT_EQ(w().lesson.lesson.page_count, 2);
  // Numbering starts again at 1 in the pasted lesson: two steps on its first page, then step 3 on
  // the second.
  EXPECT_EQ(step_numbers_of(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(step_numbers_of(1), (std::vector<int>{3}));
  for (int position : {0, 1}) {
    ASSERT_EQ(open_page(position), kOk);
    EXPECT_EQ(texts_of_kind(w().main_page, object_kind::kTitle),
              std::vector<std::string>{"Copied lesson"});
  }
  EXPECT_EQ(w().state.flags & editor_flag::kLessonPaste, 0);
}

}  // namespace
}  // namespace lp::test

// Step numbers run across the pages of a lesson: a page whose step count
// changes, or that is deleted, renumbers the pages after it.
#include <algorithm>

#include "pagefiles/checkpoint.h"
#include "pagefiles/page_files_fixture.h"

namespace lp::test {
namespace {

// Starts from one lesson of three pages with 2, 2 and 1 steps, each stored, and no page open. The
// helpers look at the same numbering in three places: the records in the files, the digits in the
// text rows and the step counts in the page entries.
class RenumberTest : public PageFilesTest {
 protected:
  RenumberTest() { make_lesson_with_steps(0, {2, 2, 1}); }

  std::vector<std::vector<int>> numbers_of_pages() {
    std::vector<std::vector<int>> pages;
    for (int p = 0; p < w().lesson.lesson.page_count; ++p) pages.push_back(step_numbers_of(p));
    return pages;
  }
  // Kept apart from numbers_of_pages because a renumbering has to change both the record and the
  // digits drawn on the page; one could be right while the other is stale.
  std::vector<std::vector<int>> shown_numbers_of_pages() {
    std::vector<std::vector<int>> pages;
    for (int p = 0; p < w().lesson.lesson.page_count; ++p) {
      pages.push_back(shown_step_numbers(file_text(src(page_number(p)))));
    }
    return pages;
  }
  std::vector<int> entry_steps() {
    std::vector<int> steps;
    for (int p = 0; p < w().lesson.lesson.page_count; ++p) {
      PageEntry entry;
      EXPECT_EQ(dispatch(w(), action::kGet, object_kind::kLessonPage, static_cast<std::int16_t>(p),
                         &entry),
                kOk);
      steps.push_back(entry.steps);
    }
    return steps;
  }
  // The recorder keeps events from the setup saves too, so tests clear working_events before the
  // action whose captions they compare.
  std::vector<std::string> captions() const {
    std::vector<std::string> found;
    for (const std::string& event : ui.working_events) {
      if (event.find("Reprocessing") != std::string::npos) found.push_back(event);
    }
    return found;
  }
  // Steps 1 to 5 spread over the pages as 2 + 2 + 1.
  std::vector<std::vector<int>> before = {{1, 2}, {3, 4}, {5}};
};

TEST_F(RenumberTest, LessonStartsNumberedAcrossItsPages) {
  EXPECT_EQ(numbers_of_pages(), before);
  EXPECT_EQ(shown_numbers_of_pages(), before);
  EXPECT_EQ(entry_steps(), (std::vector<int>{2, 2, 1}));
}

TEST_F(RenumberTest, SaveWithAnotherStepCountRenumbersTheFollowingPages) {
  ASSERT_EQ(open_page(0), kOk);
  // The first page goes from 2 steps to 3, which moves each later number up by one: {3, 4} becomes
  // {4, 5} and {5} becomes {6}.
  add_steps(1);
  ui.working_events.clear();
  ASSERT_EQ(store(), kOk);

  std::vector<std::vector<int>> after = {{1, 2, 3}, {4, 5}, {6}};
  EXPECT_EQ(numbers_of_pages(), after);
  EXPECT_EQ(shown_numbers_of_pages(), after);
  EXPECT_EQ(entry_steps(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(captions(), (std::vector<std::string>{"caption:Reprocessing page subindex 2",
                                                  "caption:Reprocessing page subindex 3"}));
  // Reprocessing goes through the other pages, yet the saved page must still be the current one
  // afterwards.
  EXPECT_EQ(w().lesson.CurrentPageIndex, 0);
  EXPECT_EQ(w().state.flags & editor_flag::kStepCountChanged, 0);
  EXPECT_FALSE(state.RenumberPending);
}

TEST_F(RenumberTest, SaveWithTheSameStepCountLeavesTheFollowingPages) {
  std::string second = file_text(src(page_number(1)));
  ASSERT_EQ(open_page(0), kOk);
  // Gives the save a real change that adds no step, so the untouched second file is not just the
  // result of an unchanged page.
  type_at(10, 20, "NOTE");
  ASSERT_EQ(store(), kOk);
  EXPECT_EQ(file_text(src(page_number(1))), second);
  EXPECT_TRUE(captions().empty());
}

TEST_F(RenumberTest, DeletingAPageRenumbersThePagesAfterIt) {
  // Read before the delete, because positions move down after it: the page at position 1 is then
  // found at 0.
  int deleted = page_number(0);
  int second = page_number(1);
  int third = page_number(2);
  ui.working_events.clear();
  ASSERT_EQ(dispatch(w(), action::kDelete, object_kind::kLessonPage, 0), kOk);

  EXPECT_FALSE(exists(src(deleted)));
  EXPECT_EQ(numbers_of_pages(), (std::vector<std::vector<int>>{{1, 2}, {3}}));
  EXPECT_EQ(shown_numbers_of_pages(), (std::vector<std::vector<int>>{{1, 2}, {3}}));
  // A delete names pages by page number in its captions, while a save names them by their place in
  // the lesson.
  EXPECT_EQ(captions(),
            (std::vector<std::string>{"caption:Reprocessing page " + std::to_string(second),
                                      "caption:Reprocessing page " + std::to_string(third)}));
  EXPECT_EQ(w().lesson.CurrentPageIndex, -1);
}

TEST_F(RenumberTest, CheckpointLeavesTheRenumberingToTheNextRealSave) {
  ASSERT_EQ(open_page(0), kOk);
  add_steps(1);
  ASSERT_EQ(write_checkpoint(w(), state), kOk);
  // The checkpoint updates the page's entry to 3 steps but leaves the other files alone, so this
  // flag has to carry the renumbering over to the next save.
  EXPECT_TRUE(state.RenumberPending);
  EXPECT_EQ(entry_steps(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(numbers_of_pages(), before);

  ASSERT_EQ(store(), kOk);
  EXPECT_FALSE(state.RenumberPending);
  EXPECT_EQ(numbers_of_pages(), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5}, {6}}));
}

// A save while the step edit dialog is open (the timer's or any other)
// keeps the renumbering for the next save rather than dropping it.
TEST_F(RenumberTest, SaveWhileTheStepEditorIsOpenKeepsTheRenumberingPending) {
  ASSERT_EQ(open_page(1), kOk);
  add_steps(1);
  state.step_editor_open = true;
  ASSERT_EQ(store(), kOk);
  EXPECT_TRUE(state.RenumberPending);
  // The second page now has three steps, yet the third still shows its old 5 because its
  // renumbering is held back.
  EXPECT_EQ(step_numbers_of(2), std::vector<int>{5});

  state.step_editor_open = false;
  // No step is added between the two saves; the pending flag alone makes this one renumber the
  // third page from 5 to 6.
  ASSERT_EQ(store(), kOk);
  EXPECT_EQ(numbers_of_pages(), (std::vector<std::vector<int>>{{1, 2}, {3, 4, 5}, {6}}));
}

TEST_F(RenumberTest, CheckpointUsedOnOpeningRenumbersAtTheNextSave) {
  ASSERT_EQ(open_page(0), kOk);
  add_steps(2);
  ASSERT_EQ(write_checkpoint(w(), state), kOk);
  // restart() clears the page file state, and RenumberPending with it. The flag asserted below
  // must therefore be set again by opening the page from its checkpoint.
  restart();
  open_lesson(0);
  // Queued before open_page, which asks for it. With two more steps the first page ends at 4, so
  // the others become {5, 6} and {7}.
  ui.checkpoint_answers.push_back(CheckpointAnswer::Use);
  ASSERT_EQ(open_page(0), kOk);
  ASSERT_TRUE(state.RenumberPending);
  ASSERT_EQ(store(), kOk);
  EXPECT_EQ(numbers_of_pages(), (std::vector<std::vector<int>>{{1, 2, 3, 4}, {5, 6}, {7}}));
}

// With MULTI_PAGE off, restart() sets the flag for one-page lessons and each page counts its steps
// from 1.
class OnePageRenumberTest : public PageFilesTest {
 protected:
  OnePageRenumberTest() : PageFilesTest([](InitSettings& s) { s.flags.MULTI_PAGE = false; }) {}
};

TEST_F(OnePageRenumberTest, PagesOfTheirOwnAreNotReprocessed) {
  make_lesson_with_steps(0, {2, 1});
  ASSERT_EQ(step_numbers_of(1), std::vector<int>{1});
  ui.working_events.clear();
  ASSERT_EQ(dispatch(w(), action::kDelete, object_kind::kLessonPage, 0), kOk);
  EXPECT_TRUE(std::none_of(
      ui.working_events.begin(), ui.working_events.end(),
      [](const std::string& e) { return e.find("Reprocessing") != std::string::npos; }));
  // The former second page is now at position 0 and keeps the number it had.
  EXPECT_EQ(step_numbers_of(0), std::vector<int>{1});
}

}  // namespace
}  // namespace lp::test

/*
 * Checks how exercise steps are numbered along the page and how the trigger slots of the step
 * being edited are walked, filled and copied. Steps are made through the Exercise/Create request,
 * so a test sees both the number in the step record and the number text in its box, which have to
 * agree after an insertion or removal. The slot tests build on the same fixture but first put one
 * step into modify mode, because slot requests work on the page's edit step.
 */
#include <gtest/gtest.h>

#include "page/record_chain.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

class StepsTest : public PageTest {
 protected:
  // Steps on rows 0, 2, 4, ... made through Exercise/Create.
  void make_steps(int count) {
    // Even rows leave a free row between neighbours, so a test can insert another step at row 3
    // without an overlap.
    for (int i = 0; i < count; ++i) create_step_at(2 * i);
  }
  std::string first_line(const TEXTBOX& box) { return texts(box).at(0); }
};

TEST_F(StepsTest, NewStepsAreNumberedInPageOrder) {
  make_steps(3);
  EXPECT_EQ(step_numbers(), (std::vector<int>{1, 2, 3}));
  // The number text is padded to two characters: 1 gives " 1", while 10 fills both places.
  EXPECT_EQ(first_line(*page().step_list.steps->box), " 1");
  EXPECT_EQ(page().step_list.steps->box->col, 2);
}

TEST_F(StepsTest, AStepInsertedBetweenRenumbersTheFollowingOnes) {
  make_steps(3);  // rows 0, 2, 4
  TEXTBOX& inserted = create_step_at(3);
  // Row 3 lies between the steps on rows 2 and 4, so the new step becomes 3 and the old third
  // becomes 4, in its record and in its box text.
  EXPECT_EQ(inserted.exercise->number, 3);
  EXPECT_EQ(step_numbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(first_line(*boxes().back()), " 4");
}

TEST_F(StepsTest, AButtonInsertedBetweenKeepsTheFollowingNumbers) {
  make_steps(3);
  TEXTBOX& button = create_step_at(3, object_kind::kButton);
  EXPECT_EQ(button.exercise->kind, step_kind::kButton);
  // A button carries the number of its place but does not use it up, so the step on row 4 stays 3
  // and the list reads 1, 2, 3, 3.
  EXPECT_EQ(button.exercise->number, 3);
  EXPECT_EQ(step_numbers(), (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(texts(button), std::vector<std::string>{""});
}

TEST_F(StepsTest, AnUnnumberedStepKeepsItsMarkAndCounts) {
  make_steps(3);
  page().step_list.steps->next->number = kUnnumbered;
  renumber_from(w(), page().step_list.steps, &report);
  // The marked step shows no number yet still takes the place of 2, so the one after it is 3.
  EXPECT_EQ(step_numbers(), (std::vector<int>{1, kUnnumbered, 3}));
}

TEST_F(StepsTest, NumbersRunOnFromTheLessonsEarlierPages) {
  reset(database_settings(fresh_directory("db")));
  open_lesson_pages(w(), {4, 5, 0}, 2);
  TEXTBOX& box = create_step_at(6);
  // The two pages before this one hold 4 and 5 steps, so the first step here is 4 + 5 + 1 = 10.
  // With one-page lessons the same counts are ignored and it is 1.
  EXPECT_EQ(box.exercise->number, 10);
  EXPECT_EQ(first_line(box), "10");

  reset(database_settings(fresh_directory("single")));
  open_lesson_pages(w(), {4, 5, 0}, 2);
  w().state.flags |= editor_flag::kOnePageLessons;
  EXPECT_EQ(create_step_at(6).exercise->number, 1);
}

TEST_F(StepsTest, ProfilePagesNumberFromOne) {
  reset(database_settings(fresh_directory("db")));
  open_lesson_pages(w(), {4, 5, 0}, 2);
  w().state.flags |= editor_flag::kProfilePage;
  cursor_to(10, 6);
  ASSERT_EQ(exercise(action::kCreate, 14), kOk);
  EXPECT_EQ(step_numbers(), std::vector<int>{1});
}

TEST_F(StepsTest, RemovingAStepRenumbersTheRest) {
  make_steps(3);
  EXERCISE& middle = *page().step_list.steps->next;
  page().step_list.edit_step = &middle;
  // The caller receives the box, and the box still owns its exercise, so middle stays valid here.
  // The edit step is cleared because it pointed at the removed record.
  std::unique_ptr<TEXTBOX> box = remove_step(w(), middle, &report);
  EXPECT_EQ(step_numbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(first_line(*boxes().back()), " 2");
  EXPECT_EQ(page().step_list.edit_step, nullptr);
  EXPECT_EQ(box->exercise.get(), &middle);
}

class SlotTest : public StepsTest {
 protected:
  // Modify makes the new step the edit step; without it step would stay null and the slot tests
  // would have nothing to fill.
  void SetUp() override {
    create_step_at(0);
    ASSERT_EQ(exercise(action::kModify), kOk);
    step = page().step_list.edit_step;
  }
  EXERCISE* step = nullptr;
  int slot() const { return ws->page().step_list.current_slot; }
  TRIGGER* out = nullptr;
  StatusWord select(int direction) {
    return dispatch(w(), action::kSet, object_kind::kTrigger, static_cast<std::int16_t>(direction),
                    &out);
  }
};

TEST_F(SlotTest, NextSlotWrapsAndStopsAtEmptySets) {
  step->slots[0] = new_trigger();
  step->slots[1] = new_trigger();
  ASSERT_EQ(select(1), kOk);
  EXPECT_EQ(slot(), 1);
  EXPECT_EQ(out, step->slots[1].get());
  select(1);  // slot 2 is empty but reachable from a filled one
  EXPECT_EQ(slot(), 2);
  select(1);  // slot 2 and slot 3 are empty
  EXPECT_EQ(slot(), 0);
  // Going forward from 9 gives 0, but going back from 0 stays at 0: the walk wraps in one
  // direction only.
  page().step_list.current_slot = 9;
  select(1);
  EXPECT_EQ(slot(), 0);
  select(-1);
  EXPECT_EQ(slot(), 0);
  page().step_list.current_slot = 5;
  select(-1);
  EXPECT_EQ(slot(), 4);
  // Slot 4 has no trigger, so the request hands back null instead of making one.
  EXPECT_EQ(out, nullptr);
  select(0);
  EXPECT_EQ(slot(), 0);
}

TEST_F(SlotTest, NextSetMakesATriggerOnlyForAValue) {
  // A next set of 0 means there is nothing to store, so the empty slot is left without a trigger.
  dispatch(w(), action::kNext, object_kind::kTrigger, 0);
  EXPECT_EQ(step->slots[0], nullptr);
  dispatch(w(), action::kNext, object_kind::kTrigger, 7);
  ASSERT_NE(step->slots[0], nullptr);
  EXPECT_EQ(step->slots[0]->next_set, 7);
  ASSERT_EQ(dispatch(w(), action::kGet, object_kind::kTrigger, 0, &out), kOk);
  EXPECT_EQ(out, step->slots[0].get());
}

TEST_F(SlotTest, ListItemNeedsAnEditStepAndATrigger) {
  EXPECT_EQ(list_item(w(), 0, list_kind::kSelection), nullptr);
  step->slots[0] = new_trigger();
  step->slots[0]->selections = new_selection();
  EXPECT_EQ(list_item(w(), 0, list_kind::kSelection), step->slots[0]->selections.get());
  EXPECT_EQ(list_item(w(), 1, list_kind::kSelection), nullptr);
  page().step_list.edit_step = nullptr;
  EXPECT_EQ(list_item(w(), 0, list_kind::kSelection), nullptr);
}

TEST_F(SlotTest, CopyOfAStepHasItsSetsButNoHelpOrNumber) {
  step->slots[3] = new_trigger();
  step->slots[3]->next_set = 4;
  step->slots[3]->criteria = new_selection();
  step->slots[3]->criteria->relation = '>';
  step->auto_sequence = new_selection();
  step->help_text = new_text_line("help");
  step->button_toggle = 1;
  // The copy comes in a box of its own, and its records are new ones: the criteria hold the same
  // relation at another address. The number is reset to 0 although the box text still equals the
  // source's.
  std::unique_ptr<TEXTBOX> copy = copy_exercise(*step);
  const EXERCISE& c = *copy->exercise;
  EXPECT_EQ(c.box, copy.get());
  EXPECT_EQ(c.number, 0);
  EXPECT_EQ(c.help_text, nullptr);
  EXPECT_EQ(c.button_toggle, 0);
  ASSERT_NE(c.slots[3], nullptr);
  EXPECT_EQ(c.slots[3]->next_set, 4);
  EXPECT_EQ(c.slots[3]->criteria->relation, '>');
  EXPECT_NE(c.slots[3]->criteria.get(), step->slots[3]->criteria.get());
  EXPECT_NE(c.auto_sequence, nullptr);
  EXPECT_EQ(texts(*copy), texts(*step->box));
}

}  // namespace
}  // namespace lp::test

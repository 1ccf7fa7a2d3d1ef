/*
 * Tests the editing of whole boxes on a page: creating, deleting, cutting, copying, pasting,
 * relocating, and opening a step or button to change its text or kind. Most tests place the cursor
 * or click a box, send one action through exercise() and compare the status number and the
 * resulting rows, texts and step numbers. The current box links the actions: a create or paste
 * sets it, and the next action works on it. Updates also read w().step_text, and relocation reads
 * and writes the shared report. Heights are stored as the number of rows less one, which the row
 * sums below depend on.
 */
#include <gtest/gtest.h>

#include "page/direct_label.h"
#include "page/edit_clipboard.h"
#include "page/page_edit.h"
#include "page/record_chain.h"
#include "page/text_grid.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

// Turns automatic placement off, so an overlap is refused with a status number. With the default
// settings the boxes in the way are moved instead.
InitSettings manual_settings() {
  InitSettings settings = default_settings();
  settings.flags.AUTO_PROFILE_OFF = true;
  return settings;
}

// Tests that need other settings call reset() with their own before they create anything.
class PageEditTest : public PageTest {
 protected:
  PageEditTest() : PageTest(manual_settings()) {}
  TEXTBOX* current() { return page().context.current_box; }
  // Clears current_box first, so a box found by current() afterwards is the one this call made and
  // not one left from an earlier action.
  StatusWord create(int request, int column, int row) {
    cursor_to(column, row);
    page().context.current_box = nullptr;
    return exercise(action::kCreate, static_cast<std::int16_t>(request));
  }
};

// The cursor is at column 30, but the step is laid out from column 2. Its width of 10 is the left
// area of 2, the right area of 7 and one column between them. Only the left area is protected, as
// the right one takes the user's text.
TEST_F(PageEditTest, CreateStepLaysOutBothAreas) {
  ASSERT_EQ(create(create_request::kStep, 30, 4), kOk);
  TEXTBOX& box = *current();
  EXPECT_EQ(box.kind, object_kind::kExercise);
  EXPECT_EQ((std::vector<int>{box.col, box.row, box.width, box.height}),
            (std::vector<int>{2, 4, 2 + 7 + 1, 0}));
  EXPECT_EQ((std::vector<int>{box.left->protection, box.left->kind, box.left->width}),
            (std::vector<int>{1, area_kind::kStep, 2}));
  EXPECT_EQ((std::vector<int>{box.right->protection, box.right->kind, box.right->width}),
            (std::vector<int>{0, area_kind::kStep, 7}));
  EXPECT_EQ(box.exercise->kind, step_kind::kToggle);
  EXPECT_EQ(box.exercise->box, &box);
  EXPECT_EQ(box.flags, box_flag::kNewArrow);
  EXPECT_EQ(box.mark, box_mark::kSelected);
  EXPECT_EQ(w().state.PageChanged, 1);
}

// Each request gives its own box kind, step kind and starting text. A button has a left area only,
// and a popup link starts with page 0 and a record that points back to its box.
TEST_F(PageEditTest, CreateRequestsMakeTheirKinds) {
  ASSERT_EQ(create(create_request::kIcStep, 0, 0), kOk);
  EXPECT_EQ(current()->exercise->kind, step_kind::kIc);
  EXPECT_EQ(texts(*current(), true), std::vector<std::string>{"Initial Conditions"});
  EXPECT_EQ(current()->right->width, 18);
  EXPECT_EQ(page().view.cursor_x, 2 + 2 + 1);  // the first column of the right area

  ASSERT_EQ(create(create_request::kButton, 0, 2), kOk);
  EXPECT_EQ(current()->exercise->kind, step_kind::kButton);
  EXPECT_EQ(current()->right, nullptr);

  ASSERT_EQ(create(create_request::kAtis, 10, 4), kOk);
  EXPECT_EQ(current()->kind, object_kind::kAtcClear);
  EXPECT_EQ(texts(*current()), std::vector<std::string>{"ATIS"});
  EXPECT_EQ(current()->left->kind, area_kind::kAtis);

  ASSERT_EQ(create(create_request::kPopup, 10, 6), kOk);
  EXPECT_EQ(current()->kind, object_kind::kPopupLink);
  EXPECT_EQ((std::vector<int>{current()->width, current()->height, current()->left->protection}),
            (std::vector<int>{6, 1, 1}));
  ASSERT_NE(current()->popup, nullptr);
  EXPECT_EQ(current()->popup->box, current());
  EXPECT_EQ(current()->popup->page, 0);

  // No box kind belongs to request 7, so it is refused.
  EXPECT_EQ(create(7, 0, 20), 87);
}

TEST_F(PageEditTest, TypingAfterCreatingAStepGoesIntoTheStep) {
  cursor_to(10, 0);
  ASSERT_EQ(type("old"), kOk);
  TEXTBOX& old_box = *current();
  cursor_to(0, 3);
  // Sent directly and not through create(), so current_box still points at the old text box when
  // the step is made. Typing must follow the new step and leave "old" alone.
  ASSERT_EQ(exercise(action::kCreate, create_request::kIcStep), kOk);
  TEXTBOX& step = *current();
  ASSERT_EQ(type("X"), kOk);
  EXPECT_EQ(texts(old_box), std::vector<std::string>{"old"});
  // Creating the step put the cursor on the first column of its right area, so the X lands before
  // the given text.
  EXPECT_EQ(texts(step, true), std::vector<std::string>{"XInitial Conditions"});
}

// Without DEFAULT_SET the same request makes a toggle step.
TEST_F(PageEditTest, DefaultSetMakesSetSteps) {
  InitSettings settings = manual_settings();
  settings.flags.DEFAULT_SET = true;
  reset(settings);
  ASSERT_EQ(create(create_request::kStep, 0, 0), kOk);
  EXPECT_EQ(current()->exercise->kind, step_kind::kSet);
}

TEST_F(PageEditTest, CreateRefusesOverlapsAndThePageBottom) {
  place_text(20, 5, {"text"});
  EXPECT_EQ(create(create_request::kStep, 0, 5), 82);
  // ATIS takes columns 18 to 21, and the text begins at column 20, so the two collide.
  EXPECT_EQ(create(create_request::kAtis, 18, 5), 82);
  EXPECT_EQ(boxes().size(), 1u);
  w().state.flags |= editor_flag::kSimTouch;  // touch blocks are two rows high
  // Row 39 is the last of 40. A block two rows high would end on row 40, hence 89, and no box is
  // added.
  EXPECT_EQ(create(create_request::kStep, 0, 39), 89);
  EXPECT_EQ(boxes().size(), 1u);
}

// The same overlap that gives 82 with manual placement succeeds here: a message is shown and the
// text goes from row 5 to row 6. The page bottom remains a hard limit.
TEST_F(PageEditTest, WithAutomaticPlacementAnOverlapIsOnlyShown) {
  reset(default_settings());
  place_text(20, 5, {"text"});
  ASSERT_EQ(create(create_request::kStep, 0, 5), kOk);
  EXPECT_FALSE(box_texts().empty());
  EXPECT_EQ(box_rows(), (std::vector<int>{5, 6}));  // the text moved below the step
  w().state.flags |= editor_flag::kSimTouch;
  EXPECT_EQ(create(create_request::kStep, 0, 39), 89);  // a text page has no placement
}

// Removing the three-row step lifts each box below by three rows: 14 becomes 11 and 20 becomes 17.
TEST_F(PageEditTest, DeletingAStepMovesTheBoxesBelowUpWhenTheyFit) {
  w().state.flags |= editor_flag::kSimTouch;
  w().settings.TOUCH_BLOCK.HEIGHT = 3;
  ASSERT_EQ(create(create_request::kStep, 2, 10), kOk);  // rows 10 to 12
  place_text(5, 14, {"after"});
  place_text(5, 20, {"later"});
  click(3, 10);
  ASSERT_EQ(exercise(action::kDelete), kOk);
  EXPECT_EQ(box_rows(), (std::vector<int>{11, 17}));
  EXPECT_EQ(current(), nullptr);
  EXPECT_TRUE(step_numbers().empty());
}

// The row of c's covers columns 0 to 34 on row 4. Moving "b" up from row 5 would put it on column
// 30 of that row, so it stays where it is.
TEST_F(PageEditTest, DeletingLeavesTheBoxesBelowWhenMovingUpWouldOverlap) {
  place_text(0, 4, {std::string(35, 'c')});
  place_text(0, 5, {"t"});
  place_text(30, 5, {"b"});
  click(0, 5);
  ASSERT_EQ(exercise(action::kDelete), kOk);
  EXPECT_EQ(box_rows(), (std::vector<int>{4, 5}));
}

// With nothing selected each operation has its own number, and paste reports the empty clipboard.
// A plain text box can be current and still cannot be opened for editing, which gives 41.
TEST_F(PageEditTest, NothingCurrentGivesTheOperationsMessages) {
  EXPECT_EQ(exercise(action::kDelete), 40);
  EXPECT_EQ(exercise(action::kCut), 39);
  EXPECT_EQ(exercise(action::kCopy), 38);
  EXPECT_EQ(exercise(action::kModify), 11);
  EXPECT_EQ(exercise(action::kPaste), 16);
  place_text(0, 0, {"plain"});
  click(0, 0);
  EXPECT_EQ(exercise(action::kModify), 41);
}

TEST_F(PageEditTest, ACutStepPastedTwiceGivesTwoIndependentSteps) {
  ASSERT_EQ(create(create_request::kStep, 0, 2), kOk);
  ASSERT_EQ(create(create_request::kStep, 0, 4), kOk);
  ASSERT_EQ(create(create_request::kStep, 0, 6), kOk);
  EXERCISE& middle = *page().step_list.steps->next;
  // A trigger on the middle step lets the test tell whether the pasted steps carry their contents
  // along and whether they share them.
  middle.slots[0] = new_trigger();
  middle.slots[0]->next_set = 2;
  click(3, 4);
  ASSERT_EQ(exercise(action::kCut), kOk);
  EXPECT_EQ(held_kind(w()), object_kind::kExercise);
  // The remaining two steps are renumbered without a gap.
  EXPECT_EQ(step_numbers(), (std::vector<int>{1, 2}));

  cursor_to(0, 0);
  page().context.current_box = nullptr;
  ASSERT_EQ(exercise(action::kPaste), kOk);
  cursor_to(0, 10);
  page().context.current_box = nullptr;
  ASSERT_EQ(exercise(action::kPaste), kOk);
  EXPECT_EQ(step_numbers(), (std::vector<int>{1, 2, 3, 4}));
  // The pastes went to rows 0 and 10, above and below the other steps, so they are the first step
  // of the chain and the last box of the page.
  EXERCISE* first = page().step_list.steps;
  EXERCISE* last = chain_last(page().context.boxes.get())->exercise.get();
  ASSERT_NE(first->slots[0], nullptr);
  ASSERT_NE(last->slots[0], nullptr);
  // Different trigger addresses prove that each paste made a full copy. If they were shared,
  // editing one step would change the other.
  EXPECT_NE(first->slots[0].get(), last->slots[0].get());
  EXPECT_EQ(last->slots[0]->next_set, 2);
  EXPECT_NE(w().clip.box, nullptr);  // pasting keeps the clipboard
}

TEST_F(PageEditTest, ThePasteEntryNamesTheHeldObject) {
  const std::pair<int, std::string> held[] = {{create_request::kStep, "Step"},
                                              {create_request::kButton, "Button"},
                                              {create_request::kAtis, "ATIS"},
                                              {create_request::kPopup, "Popup"}};
  for (const auto& [request, name] : held) {
    ASSERT_EQ(create(request, 20, 10), kOk);
    // The cut also clears the place, so the next kind can be created at the same column and row.
    ASSERT_EQ(exercise(action::kCut), kOk);
    EXPECT_EQ(held_object_name(w()), name);
  }
  place_text(20, 10, {"plain"});
  click(20, 10);
  ASSERT_EQ(exercise(action::kCopy), kOk);
  EXPECT_EQ(held_object_name(w()), "Text");
}

// The copy keeps its text but takes its column and row from the cursor. The original stays, which
// makes two boxes.
TEST_F(PageEditTest, CopiedBoxesPasteAtTheCursor) {
  place_text(5, 3, {"hello"});
  click(5, 3);
  ASSERT_EQ(exercise(action::kCopy), kOk);
  cursor_to(20, 12);
  page().context.current_box = nullptr;
  ASSERT_EQ(exercise(action::kPaste), kOk);
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ((std::vector<int>{current()->col, current()->row}), (std::vector<int>{20, 12}));
  EXPECT_EQ(texts(*current()), std::vector<std::string>{"hello"});
  EXPECT_EQ(boxes().size(), 2u);
}

// A held box of three rows pasted near the bottom of the 40-row page: it
// must end on row 39 at the latest, like a created step.
struct PasteRowCase {
  const char* name;
  bool step;  // a step of three rows; else a text box of three lines
  int row;    // where it is pasted
  StatusWord status;
};

class PasteNearThePageBottom : public PageEditTest,
                               public ::testing::WithParamInterface<PasteRowCase> {};

TEST_P(PasteNearThePageBottom, EndsOnThePageOrIsRefused) {
  const PasteRowCase& c = GetParam();
  if (c.step) {
    ASSERT_EQ(create(create_request::kStep, 0, 2), kOk);
    ASSERT_EQ(exercise(action::kModify), kOk);
    // A new step has one row, so it is opened and updated with three lines to reach the height of
    // 2 checked below.
    w().step_text = "a\r\nb\r\nc";
    ASSERT_EQ(exercise(action::kUpdate), kOk);
    click(3, 2);
  } else {
    place_text(5, 2, {"a", "b", "c"});
    click(5, 2);
  }
  ASSERT_EQ(current()->height, 2);
  ASSERT_EQ(exercise(action::kCopy), kOk);
  cursor_to(5, c.row);
  page().context.current_box = nullptr;
  // The last row is the pasted row plus the height: 37 + 2 = 39 still fits, 38 + 2 = 40 does not.
  EXPECT_EQ(exercise(action::kPaste), c.status);
  if (c.status == kOk) {
    EXPECT_EQ(box_rows(), (std::vector<int>{2, c.row}));
    EXPECT_EQ(current()->row + current()->height, c.row + 2);
  } else {
    EXPECT_EQ(box_rows(), std::vector<int>{2});
    // A refused paste adds no box and leaves nothing current.
    EXPECT_EQ(current(), nullptr);
  }
  // Two steps after a successful paste of a step, one after a refused one, and none in the text
  // cases.
  EXPECT_EQ(step_numbers().size(), c.step && c.status == kOk ? 2u : (c.step ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(Cases, PasteNearThePageBottom,
                         ::testing::Values(PasteRowCase{"StepEndingOnTheLastRow", true, 37, kOk},
                                           PasteRowCase{"StepPastTheLastRow", true, 38, 89},
                                           PasteRowCase{"TextEndingOnTheLastRow", false, 37, kOk},
                                           PasteRowCase{"TextPastTheLastRow", false, 38, 89},
                                           PasteRowCase{"TextOnTheLastRow", false, 39, 89}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A title can be copied but not pasted as a further box; it is refused with 15, as is a held
// object of a kind that is not a page object.
TEST_F(PageEditTest, PasteRefusesWhatDoesNotBelongOnAPage) {
  TEXTBOX& title = place_text(5, 0, {"Title"}, object_kind::kTitle);
  click(5, 0);
  ASSERT_EQ(exercise(action::kCopy), kOk);
  page().context.current_box = nullptr;
  cursor_to(0, 5);
  EXPECT_EQ(exercise(action::kPaste), 15);
  (void)title;
  // Both the lesson's clipboard and the editing clip are emptied, so the title copied above cannot
  // influence the second check.
  w().lesson.clipboard.clear();
  w().clip.clear();
  w().lesson.clipboard.kind = 3;  // a lesson
  EXPECT_EQ(exercise(action::kPaste), 15);
}

// While popup_current is set, the actions and boxes() work on the popup page, here ten rows high.
// A step is turned away with a message although the status is kOk, so the test has to look at the
// message and the empty page.
TEST_F(PageEditTest, OnlyButtonsPasteIntoAPopupPage) {
  ASSERT_EQ(create(create_request::kStep, 0, 2), kOk);
  ASSERT_EQ(exercise(action::kCopy), kOk);
  w().popup_current = true;
  w().popup_page.view = page().view;
  w().popup_page.view.page_rows = 10;
  cursor_to(1, 1);
  ASSERT_EQ(exercise(action::kPaste), kOk);
  EXPECT_EQ(box_texts().back(), "Can not paste, incompatible type");
  EXPECT_TRUE(boxes().empty());

  // The button has to be made and copied on the main page before switching back. The popup page
  // has a view of its own, so its cursor is still at column 1.
  w().popup_current = false;
  ASSERT_EQ(create(create_request::kButton, 0, 6), kOk);
  ASSERT_EQ(exercise(action::kCopy), kOk);
  w().popup_current = true;
  ASSERT_EQ(exercise(action::kPaste), kOk);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0]->col, 1);  // where the cursor is
}

// A deleted popup marked kDeletePopup has its page number entered in both lists. A cut one is
// entered only as removed, so its file is not listed for deletion.
TEST_F(PageEditTest, CutAndDeleteOfPopupsFillThePagesLists) {
  ASSERT_EQ(create(create_request::kPopup, 10, 2), kOk);
  current()->popup->page = 1200;
  current()->mark = box_mark::kDeletePopup;
  ASSERT_EQ(exercise(action::kDelete), kOk);
  EXPECT_TRUE(page().removed_popups.contains(1200));
  EXPECT_TRUE(page().deleted_popup_files.contains(1200));

  ASSERT_EQ(create(create_request::kPopup, 10, 2), kOk);
  current()->popup->page = 1300;
  ASSERT_EQ(exercise(action::kCut), kOk);
  EXPECT_TRUE(page().removed_popups.contains(1300));
  EXPECT_FALSE(page().deleted_popup_files.contains(1300));
  EXPECT_EQ(page().removed_popups.count, 2);
}

TEST_F(PageEditTest, AFortyFirstRemovedPopupIsRefused) {
  // Fills the list with distinct numbers from 1000 upward, so 1500 is not among them and 1001 is.
  for (int i = 0; i < kPopupListCapacity; ++i) {
    page().removed_popups.add_unique(static_cast<std::int16_t>(1000 + i));
  }
  ASSERT_EQ(create(create_request::kPopup, 10, 2), kOk);
  current()->popup->page = 1500;
  // The full list is noticed before the box is taken off the page: the delete returns 14 and the
  // box is still there.
  EXPECT_EQ(exercise(action::kDelete), 14);
  EXPECT_EQ(boxes().size(), 1u);
  current()->popup->page = 1001;  // listed already: no new entry needed
  EXPECT_EQ(exercise(action::kDelete), kOk);
  EXPECT_EQ(page().removed_popups.count, kPopupListCapacity);
}

TEST_F(PageEditTest, RelocateMovesAndLocksTheBox) {
  TEXTBOX& box = place_text(5, 5, {"move me"});
  click(5, 5);
  report.x = 15;
  report.y = 9;
  ASSERT_EQ(exercise(action::kRelocate), kOk);
  EXPECT_EQ((std::vector<int>{box.col, box.row}), (std::vector<int>{15, 9}));
  // The report goes in with the target position and comes back with the distance moved: 15 - 5 and
  // 9 - 5.
  EXPECT_EQ((std::vector<int>{report.x, report.y}), (std::vector<int>{10, 4}));
  EXPECT_TRUE(box.flags & box_flag::kLocked);
  EXPECT_EQ(current(), &box);
}

// Column 100 is cut back so that the three characters end within the 55 columns, giving 52, and
// row -3 becomes 0. A target on top of another box gives 88, and the box keeps its place and stays
// current.
TEST_F(PageEditTest, RelocateIsLimitedToThePageAndRefusesOverlaps) {
  TEXTBOX& box = place_text(5, 5, {"abc"});
  place_text(5, 20, {"blocker"});
  click(5, 5);
  report.x = 100;
  report.y = -3;
  ASSERT_EQ(exercise(action::kRelocate), kOk);
  EXPECT_EQ((std::vector<int>{box.col, box.row}), (std::vector<int>{55 - 3, 0}));
  cursor_to(box.col, box.row);
  report.x = 5;
  report.y = 20;
  EXPECT_EQ(exercise(action::kRelocate), 88);
  EXPECT_EQ((std::vector<int>{box.col, box.row}), (std::vector<int>{52, 0}));
  EXPECT_EQ(current(), &box);
}

// The chain of steps follows their rows. The step from row 2 goes to row 8, below the one on row
// 4, so the two swap places in the chain as well as numbers.
TEST_F(PageEditTest, RelocatingAStepRenumbers) {
  ASSERT_EQ(create(create_request::kStep, 0, 2), kOk);
  ASSERT_EQ(create(create_request::kStep, 0, 4), kOk);
  EXERCISE* first = page().step_list.steps;
  click(3, 2);
  report.x = 3;
  report.y = 8;
  ASSERT_EQ(exercise(action::kRelocate), kOk);
  EXPECT_EQ(first->box->row, 8);
  EXPECT_EQ(first->number, 2);
  EXPECT_EQ(page().step_list.steps->number, 1);
  EXPECT_EQ(page().step_list.steps->next, first);
}

// Starts with a new step already opened by kModify. The step belongs to its box on the page, so
// the pointer must not be used after a test has deleted that box.
class PlaceStepTest : public PageEditTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(create(create_request::kStep, 0, 2), kOk);
    ASSERT_EQ(exercise(action::kModify), kOk);
    step = page().step_list.edit_step;
    ASSERT_NE(step, nullptr);
  }
  EXERCISE* step = nullptr;

  // Appends a selection marked to be shown on the page to the step's first slot, creating the
  // trigger when there is none. Items are linked both ways, so prev is set before the ownership
  // moves into the chain.
  SELECTION& add_shown_selection(const EntryRef& label, int value) {
    if (!step->slots[0]) step->slots[0] = new_trigger();
    auto item = new_selection();
    item->entry = label;
    item->data_type = 4;
    set_value_int(*item, value);
    item->show_on_page = 1;
    SELECTION* last = chain_last(step->slots[0]->selections.get());
    // The reference is taken before the move, because item is null afterwards.
    SELECTION& raw = *item;
    if (last) {
      item->prev = last;
      last->next = std::move(item);
    } else {
      step->slots[0]->selections = std::move(item);
    }
    return raw;
  }
};

TEST_F(PlaceStepTest, ModifyOpensTheStepForEditing) {
  EXPECT_EQ(step->box->mark, box_mark::kStepEdit);
  EXPECT_EQ(page().step_list.current_slot, 0);
}

// A CR LF pair ends a line and is not stored. The width of 14 is the left area of 2, the 10
// characters of "first line" and 2 more, and the update ends the editing by marking the box as
// selected.
TEST_F(PlaceStepTest, TheTextGoesIntoTheRightArea) {
  w().step_text = "first line\r\nsecond";
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  TEXTBOX& box = *step->box;
  EXPECT_EQ(texts(box, true), (std::vector<std::string>{"first line", "second"}));
  EXPECT_EQ(box.right->user_lines, 2);
  EXPECT_EQ((std::vector<int>{box.width, box.height}), (std::vector<int>{2 + 10 + 2, 1}));
  EXPECT_EQ(box.mark, box_mark::kSelected);
}

// Nine selections are marked to be shown, but only eight lines are added after the typed one, so
// LAB8 is left out. The added lines are protected and do not count in user_lines, which keeps them
// apart from the text the user typed.
TEST_F(PlaceStepTest, ShownSelectionsAddUpToMaxAutoTextProtectedLines) {
  for (int i = 0; i < 9; ++i) {
    add_shown_selection(make_direct_label(EntryKind::DIRECT_LABEL, "lab" + std::to_string(i)), i);
  }
  w().step_text = "text";
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  std::vector<std::string> lines = texts(*step->box, true);
  ASSERT_EQ(lines.size(), 1u + 8u);
  EXPECT_EQ(lines[1], "LAB0: 0");
  EXPECT_EQ(lines[8], "LAB7: 7");
  EXPECT_EQ(area_line(*step->box->right, 0)->flags, 0);
  EXPECT_EQ(area_line(*step->box->right, 8)->flags, kLineProtected);
  EXPECT_EQ(step->box->right->user_lines, 1);
}

// The step grows from one row to three and covers rows 2 to 4, so the text on row 3 moves down by
// the two added rows. This happens with automatic placement off as well.
TEST_F(PlaceStepTest, AStepThatGrowsPushesTheRowsBelow) {
  place_text(10, 3, {"below"});
  w().step_text = "a\r\nb\r\nc";
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  EXPECT_EQ(box_rows(), (std::vector<int>{2, 5}));
}

TEST_F(PlaceStepTest, AnEmptyNewStepIsDeletedWithAutomaticPlacement) {
  page().step_list.steps->number = 2;
  w().step_text.clear();
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  EXPECT_EQ(boxes().size(), 1u);  // kept: placement is off

  // The same update with the same empty text now deletes the step; the placement setting is all
  // that changed in between.
  w().settings.flags.AUTO_PROFILE_OFF = false;
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  EXPECT_TRUE(boxes().empty());
}

// A button's text goes into its left area, which is protected. The single blank fills the second
// of its two rows, so last_line, an index from 0, is 1.
TEST_F(PageEditTest, AButtonWithOneLineGetsABlankSecondLine) {
  ASSERT_EQ(create(create_request::kButton, 0, 2), kOk);
  ASSERT_EQ(exercise(action::kModify), kOk);
  w().step_text = "Go";
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  TEXTBOX& box = *current();
  EXPECT_EQ(texts(box), (std::vector<std::string>{"Go", " "}));
  EXPECT_EQ((std::vector<int>{box.height, box.left->last_line, box.left->protection}),
            (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(box.width, 2);  // the width the button had
}

// Each kSet moves the open step on by one kind and rewrites the text of its left area at once.
// DEFAULT_SET makes the cycle start at the set kind, and the third call closes it, this time with
// the touch flag on.
TEST_F(PageEditTest, CyclingTheKindGoesSetIcToggle) {
  InitSettings settings = manual_settings();
  settings.flags.DEFAULT_SET = true;
  reset(settings);
  ASSERT_EQ(create(create_request::kStep, 0, 2), kOk);
  ASSERT_EQ(exercise(action::kModify), kOk);
  EXERCISE& step = *page().step_list.edit_step;
  ASSERT_EQ(exercise(action::kSet), kOk);
  EXPECT_EQ(step.kind, step_kind::kIc);
  EXPECT_EQ(texts(*step.box)[0], "* N");
  exercise(action::kSet);
  EXPECT_EQ(step.kind, step_kind::kToggle);
  EXPECT_EQ(texts(*step.box)[0], "*  ");
  w().state.flags |= editor_flag::kSimTouch;
  exercise(action::kSet);
  EXPECT_EQ(step.kind, step_kind::kSet);
  EXPECT_EQ(texts(*step.box)[0], "1A");
}

// For a button kSet returns kOk but changes neither kind nor text. Its left area holds the user's
// words, where a step has its marker, so rewriting it would lose them.
TEST_F(PageEditTest, CyclingLeavesAButtonsText) {
  ASSERT_EQ(create(create_request::kButton, 0, 2), kOk);
  ASSERT_EQ(exercise(action::kModify), kOk);
  w().step_text = "Go";
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  ASSERT_EQ(exercise(action::kSet), kOk);
  EXPECT_EQ(page().step_list.edit_step->kind, step_kind::kButton);
  EXPECT_EQ(texts(*current())[0], "Go");
}

}  // namespace
}  // namespace lp::test

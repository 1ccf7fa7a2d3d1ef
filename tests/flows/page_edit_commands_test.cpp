/*
 * Runs the page editor's commands for creating, copying, cutting, pasting, deleting, locking and
 * modifying boxes, and checks the page, the clipboard and the messages they leave. A test puts
 * boxes on the page, makes one current, calls a command and then reads the results. What a command
 * acts on comes from shared state: the cursor, the current box, the clipboard and the text paste
 * mode, which a copy sets and later calls see. Messages pile up in the scripted user interface, so
 * a test that checks a second step clears them first. The last tests check which menu entries that
 * same state offers.
 */
#include <gtest/gtest.h>

#include "flow_world.h"
#include "flows/page_edit_commands.h"
#include "flows/page_edit_menu.h"
#include "page/edit_clipboard.h"
#include "page/text_grid.h"
#include "page_fixture.h"
#include "source/page_source_info.h"

namespace lp::test {
namespace {

using Texts = std::vector<std::string>;

class PageCommands : public PageTest {
 protected:
  PageEditState state;
  ScriptedQuestions questions{ui};

  // The page's boxes as "kind@col,row", in page order.
  Texts layout() const {
    Texts out;
    for (const TEXTBOX* box : boxes()) {
      out.push_back(std::to_string(box->kind) + "@" + std::to_string(box->col) + "," +
                    std::to_string(box->row));
    }
    return out;
  }

  // Puts an ATIS box (kind 19) at the cell and returns it. The current box is cleared first, so
  // that the create doesn't start with an older box selected; afterwards the new box is the
  // current one, and that is how it is found here.
  TEXTBOX& atisAt(int column, int row) {
    cursor_to(column, row);
    page().context.current_box = nullptr;
    EXPECT_TRUE(create_on_page(w(), 19, report));
    return *page().context.current_box;
  }

  // Sets the cursor and the current box together, because the commands read both. It writes the
  // fields directly instead of clicking, so no pick runs and no message can appear.
  void select(TEXTBOX& box) {
    cursor_to(box.col, box.row);
    page().context.current_box = &box;
  }
};

struct DeleteCase {
  const char* name;
  ObjectKind kind;  // 5: a step; 28: a button; else a text box of that kind
  bool cut;
  bool answer;
  Texts questions;
  Texts boxes;  // messages shown
  bool gone;
};

// One case of deleting or cutting a single box, with the question asked, the message shown and
// whether the box went.
class DeleteCommand : public PageCommands, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteCommand, AsksAndGuardsAsTheWindowDoes) {
  const DeleteCase& c = GetParam();
  TEXTBOX* box = nullptr;
  if (c.kind == object_kind::kExercise || c.kind == object_kind::kButton) {
    // Steps and buttons come from the same helper and differ in the number passed: 28 makes a
    // button, 14 a step. The 14 is what the create takes; the finished step has kind 5, as in the
    // case.
    box = &create_step_at(4, c.kind == object_kind::kButton ? 28 : 14);
  } else if (c.kind == object_kind::kAtcClear) {
    box = &atisAt(10, 4);
  } else {
    // Titles and plain text share this branch. They differ in their kind alone, so a refusal for
    // kinds 6 and 26 comes from the kind and not from the contents.
    box = &place_text(10, 4, {"HELLO", "THERE"}, c.kind);
  }
  select(*box);
  // Drops whatever the setup showed, so that the comparison below sees the command's own messages.
  ui.boxes.clear();
  questions.yes = c.answer;
  // Cut takes no questions object, so it can't ask; it reports through the done field of its
  // outcome, while delete returns a plain bool.
  bool done = c.cut ? cut_current_box_command(w(), state, report).done
                    : delete_current_box_command(w(), questions, report);
  EXPECT_EQ(questions.asked, c.questions);
  EXPECT_EQ(ui.texts(), c.boxes);
  EXPECT_EQ(done, c.gone);
  // The page holds just the one box of this case, so an empty page means the box is gone, and a
  // refused command must leave it there.
  EXPECT_EQ(boxes().empty(), c.gone);
  if (c.cut && c.gone) {
    // A cut that succeeds leaves the box in the clipboard under its own kind. Delete isn't checked
    // for this.
    EXPECT_EQ(held_kind(w()), c.kind);
  }
}

// The title rows answer yes and still expect no question: the refusal comes before the asking.
// CutAsksNothing sets the answer to no and still expects the box gone, which shows that cut
// doesn't depend on an answer.
INSTANTIATE_TEST_SUITE_P(
    Boxes, DeleteCommand,
    testing::Values(
        DeleteCase{
            "TextYes", 0, false, true, {"Delete: Are you sure you want to delete Text"}, {}, true},
        DeleteCase{
            "TextNo", 0, false, false, {"Delete: Are you sure you want to delete Text"}, {}, false},
        DeleteCase{
            "Step", 5, false, true, {"Delete: Are you sure you want to delete step"}, {}, true},
        DeleteCase{"Button",
                   28,
                   false,
                   true,
                   {"Delete: Are you sure you want to delete button"},
                   {},
                   true},
        DeleteCase{
            "Atis", 19, false, true, {"Delete: Are you sure you want to delete ATIS"}, {}, true},
        DeleteCase{"Title", 6, false, true, {}, {"Error <119> : Can not delete page title"}, false},
        DeleteCase{
            "PlanTitle", 26, false, true, {}, {"Error <119> : Can not delete page title"}, false},
        DeleteCase{
            "TitleCut", 6, true, true, {}, {"Error <119> : Can not delete page title"}, false},
        DeleteCase{"CutAsksNothing", 0, true, false, {}, {}, true}),
    [](const testing::TestParamInfo<DeleteCase>& p) { return std::string(p.param.name); });

// With no current box both commands stop with the same message, one from each call, and delete
// doesn't get as far as its question.
TEST_F(PageCommands, DeleteWithoutABoxNamesTheOperation) {
  EXPECT_FALSE(delete_current_box_command(w(), questions, report));
  EXPECT_FALSE(cut_current_box_command(w(), state, report).done);
  EXPECT_EQ(box_texts(), (Texts{"Error <0> : [Select an item to perform operation]",
                                "Error <0> : [Select an item to perform operation]"}));
  EXPECT_TRUE(questions.asked.empty());
}

// The refused paste leaves the page as it was and keeps the clipboard, so the second attempt needs
// no new copy.
TEST_F(PageCommands, PasteOnTopOfABoxIsRefused) {
  TEXTBOX& atis = atisAt(10, 4);
  select(atis);
  ASSERT_TRUE(copy_current_box_command(w(), state).done);
  EXPECT_FALSE(paste_on_page(w(), report));
  EXPECT_EQ(box_texts(), Texts{"Error <0> : [Can not paste on top another object]"});
  EXPECT_EQ(layout(), Texts{"19@10,4"});

  ui.boxes.clear();
  // Both the current box and the cursor must leave the first ATIS box before the paste is
  // accepted; the new box then lands at the cursor, 20,8.
  page().context.current_box = nullptr;
  cursor_to(20, 8);
  EXPECT_TRUE(paste_on_page(w(), report));
  EXPECT_TRUE(ui.boxes.empty()) << box_texts().front();
  EXPECT_EQ(layout(), (Texts{"19@10,4", "19@20,8"}));
}

TEST_F(PageCommands, PasteOfAnEmptyClipboardShowsSixteen) {
  EXPECT_FALSE(paste_on_page(w(), report));
  EXPECT_EQ(box_texts(), Texts{"Error <16> : Clipboard is empty"});
}

TEST_F(PageCommands, CopyOfPlainTextGivesItsLinesJoinedByCarriageReturns) {
  TEXTBOX& text = place_text(3, 2, {"ONE", "TWO", "", "FOUR"});
  select(text);
  CopyOutcome copied = copy_current_box_command(w(), state);
  ASSERT_TRUE(copied.done);
  // The empty third line is kept, so two carriage returns stand next to each other; no return
  // follows the last line.
  EXPECT_EQ(copied.text, std::optional<std::string>("ONE\rTWO\r\rFOUR"));
  EXPECT_TRUE(state.text_paste);

  // Any other object ends text paste mode and gives no text.
  select(atisAt(20, 10));
  // This copy has to undo what the text copy left behind: the mode goes off and the outcome
  // carries no text, while the clipboard changes to the ATIS kind.
  copied = copy_current_box_command(w(), state);
  EXPECT_TRUE(copied.done);
  EXPECT_FALSE(copied.text);
  EXPECT_FALSE(state.text_paste);
  EXPECT_EQ(held_kind(w()), object_kind::kAtcClear);
}

// Cut returns the same outcome type as copy, so the caller gets the text from it even though the
// box has left the page.
TEST_F(PageCommands, CutOfPlainTextHandsItsTextOverAndTakesTheBox) {
  select(place_text(3, 2, {"GONE"}));
  CopyOutcome cut = cut_current_box_command(w(), state, report);
  EXPECT_TRUE(cut.done);
  EXPECT_EQ(cut.text, std::optional<std::string>("GONE"));
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(held_kind(w()), object_kind::kText);
}

struct PasteTextCase {
  const char* name;
  std::string text;
  Texts lines;
};

// Pastes one string onto an empty page and compares the lines of the single box it produces.
class PasteText : public PageCommands, public testing::WithParamInterface<PasteTextCase> {};

TEST_P(PasteText, TypesTheTextAtTheCursor) {
  cursor_to(5, 3);
  EXPECT_TRUE(paste_text_on_page(w(), GetParam().text, report));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(texts(*boxes().front()), GetParam().lines);
  EXPECT_EQ(boxes().front()->col, 5);
  EXPECT_EQ(ws->state.PageChanged, 1);
  // The scroll report comes once for the whole paste, not once per line: the cases of two and
  // three lines expect 1 as well.
  EXPECT_EQ(report.scrolled, 1);
}

// A carriage return, a line feed and the pair of both each count as one line end, so CrLf gives
// two lines with no blank between them. A line end at the very end opens one more, empty line: AB,
// CD and an empty string.
INSTANTIATE_TEST_SUITE_P(LineEnds, PasteText,
                         testing::Values(PasteTextCase{"OneLine", "HELLO", {"HELLO"}},
                                         PasteTextCase{"CarriageReturns", "AB\rCD", {"AB", "CD"}},
                                         PasteTextCase{"CrLf", "AB\r\nCD", {"AB", "CD"}},
                                         PasteTextCase{"LineFeeds", "AB\nCD\n", {"AB", "CD", ""}}),
                         [](const testing::TestParamInfo<PasteTextCase>& p) {
                           return std::string(p.param.name);
                         });

TEST_F(PageCommands, PasteTextStopsAtTheCellsLeftOnThePage) {
  PageView& view = page().view;
  // Starting three columns before the edge on the last row leaves no room to the right and no row
  // below to go on to.
  cursor_to(view.page_columns - 3, view.page_rows - 1);
  paste_text_on_page(w(), "ABCDEFGH", report);
  ASSERT_EQ(boxes().size(), 1u);
  // Three cells: the last one is refused by the page edge (a beep).
  EXPECT_EQ(texts(*boxes().front()), Texts{"AB"});
}

// The ATIS box is copied just to fill the clipboard, so that the check for an empty one means
// something.
TEST_F(PageCommands, PasteTextEmptiesTheClipboardAndStopsAtAReservedCharacter) {
  select(atisAt(20, 10));
  copy_current_box_command(w(), state);
  page().context.current_box = nullptr;
  cursor_to(2, 2);
  // Typing ends at the exclamation mark: AB stays on the page and CD isn't typed.
  paste_text_on_page(w(), "AB!CD", report);
  EXPECT_EQ(box_texts(), Texts{"Error <85> : Reserved character, can not insert"});
  EXPECT_TRUE(clipboard_empty(w()));
  // Boxes are held in page order, so the text at row 2 comes before the ATIS box at row 10.
  EXPECT_EQ(texts(*boxes().front()), Texts{"AB"});
}

TEST_F(PageCommands, LockAllStepLocksEveryBoxButNotLaterSteps) {
  create_step_at(2);
  place_text(20, 8, {"TEXT"});
  lock_all_boxes(w(), state, true);
  EXPECT_TRUE(state.lock_all);
  for (const TEXTBOX* box : boxes()) EXPECT_TRUE(box->flags & box_flag::kLocked);
  // Created while lock_all is still set, yet unlocked: the lock goes to the boxes present at the
  // call and isn't inherited by new ones.
  TEXTBOX& later = create_step_at(20);
  EXPECT_FALSE(later.flags & box_flag::kLocked);
  // Unlocking also walks the whole page, so it covers the later step together with the two older
  // boxes.
  lock_all_boxes(w(), state, false);
  for (const TEXTBOX* box : boxes()) EXPECT_FALSE(box->flags & box_flag::kLocked);
  EXPECT_EQ(ws->state.PageChanged, 1);
}

// Tries the three situations in turn: no current box, a plain text that has nothing to open, and a
// step. The first two give different messages but the same Nothing result.
TEST_F(PageCommands, ModifyNamesWhatItOpens) {
  EXPECT_EQ(modify_on_page(w(), report), ModifyTarget::Nothing);
  EXPECT_EQ(box_texts(), Texts{"Error <0> : [Select item to modify]"});
  ui.boxes.clear();
  select(place_text(20, 8, {"TEXT"}));
  EXPECT_EQ(modify_on_page(w(), report), ModifyTarget::Nothing);
  EXPECT_EQ(box_texts(), Texts{"Error <41> : Select an item to modify"});
  TEXTBOX& step = create_step_at(2);
  select(step);
  EXPECT_EQ(modify_on_page(w(), report), ModifyTarget::StepEdit);
  // For a step the call does more than name the target: it stores the step's exercise as the one
  // being edited and marks the box accordingly.
  EXPECT_EQ(page().step_list.edit_step, step.exercise.get());
  EXPECT_EQ(step.mark, box_mark::kStepEdit);
}

TEST_F(PageCommands, PageLevelTakesANumber) {
  PageSourceInfo info;
  // The entry has to be a number as a whole: 12z is refused and not read as 12. A refused entry
  // leaves PageChanged at 0, so it doesn't make the page count as edited.
  for (const char* typed : {"", "x1", "12z"}) {
    EXPECT_FALSE(store_page_level(w(), info, typed)) << typed;
  }
  EXPECT_EQ(box_texts(), Texts(3, "Error <0> : [Invalide page level entry]"));
  EXPECT_EQ(ws->state.PageChanged, 0);
  EXPECT_TRUE(store_page_level(w(), info, "7"));
  EXPECT_EQ(info.page_level, 7);
  EXPECT_EQ(ws->state.PageChanged, 1);
}

// The menu state of the page window: each row is a page and what the
// entries offer on it.
// An empty clipboard names kind 0 in the Paste entry, as the name rule says.
struct MenuCase {
  const char* name;
  bool box_current;  // an ATIS box is current
  const char* held;  // "", "atis", "button", "text"
  bool text_paste;
  bool auto_off;
  bool step, atis, copy, cut, paste;
  const char* paste_text;
};

// Builds the page and clipboard of one row, then compares the menu state computed from them.
class PageMenu : public PageCommands, public testing::WithParamInterface<MenuCase> {};

TEST_P(PageMenu, FollowsTheCurrentBoxAndTheClipboard) {
  const MenuCase& c = GetParam();
  InitSettings settings = default_settings();
  settings.flags.AUTO_PROFILE_OFF = c.auto_off;
  settings.PopupRangeList.count = 1;
  settings.PopupRangeList.ranges[0] = {1000, 1999};
  reset(settings);
  std::string held = c.held;
  // What is held comes from a real copy of a box at row 20, well away from the one that may become
  // current at row 3.
  if (held == "atis") select(atisAt(30, 20));
  if (held == "text") select(place_text(30, 20, {"T"}));
  if (held == "button") select(create_step_at(20, 28));
  if (!held.empty()) {
    ASSERT_TRUE(copy_current_box_command(w(), state).done);
  }
  // The copied box was current, so this is cleared; from here box_current alone decides whether
  // the menu sees a current box.
  page().context.current_box = nullptr;
  if (c.box_current) select(atisAt(5, 3));
  // Set after the copy, since copying changes this mode itself: on for plain text, off for other
  // objects.
  state.text_paste = c.text_paste;
  PageMenuState menu = page_menu_state(w(), state, {});
  EXPECT_EQ(menu.step, c.step);
  EXPECT_EQ(menu.atis, c.atis);
  EXPECT_EQ(menu.popup, c.atis);  // a popup range is configured
  EXPECT_FALSE(menu.button);
  EXPECT_EQ(menu.copy, c.copy);
  EXPECT_EQ(menu.cut, c.cut);
  // Delete is offered exactly when cut is, in each of these rows.
  EXPECT_EQ(menu.delete_box, c.cut);
  EXPECT_EQ(menu.paste, c.paste);
  EXPECT_EQ(menu.paste_text, c.paste_text);
}

// Some rows are meant to be read in pairs. HeldAtis and HeldAtisOnABox differ in the current box,
// which turns Paste off. TextPaste has a current box too, but Paste stays on because text paste
// mode is set, and its label has no ampersand. BoxCurrentNoPlacement turns off the step entry
// through AUTO_PROFILE_OFF.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageMenu,
    testing::Values(MenuCase{"EmptyPage", false, "", false, false, true, true, false, false, false,
                             "&Paste Text"},
                    MenuCase{"BoxCurrent", true, "", false, false, true, false, true, true, false,
                             "&Paste Text"},
                    MenuCase{"BoxCurrentNoPlacement", true, "", false, true, false, false, true,
                             true, false, "&Paste Text"},
                    MenuCase{"HeldAtis", false, "atis", false, false, true, true, false, false,
                             true, "&Paste ATIS"},
                    MenuCase{"HeldAtisOnABox", true, "atis", false, false, true, false, true, true,
                             false, "&Paste ATIS"},
                    MenuCase{"HeldButtonOutsideAPopup", false, "button", false, false, true, true,
                             false, false, false, "&Paste Button"},
                    MenuCase{"TextPaste", true, "text", true, false, true, false, true, true, true,
                             "Paste Text"}),
    [](const testing::TestParamInfo<MenuCase>& p) { return std::string(p.param.name); });

// The menu agrees with the commands here: cut and delete refuse titles with error 119, so neither
// is offered. Help text is off for the title and on for a step.
TEST_F(PageCommands, TitlesCanBeCopiedButNotCutOrDeleted) {
  select(place_text(3, 0, {"TITLE"}, object_kind::kTitle));
  PageMenuState menu = page_menu_state(w(), state, {});
  EXPECT_TRUE(menu.copy);
  EXPECT_FALSE(menu.cut);
  EXPECT_FALSE(menu.delete_box);
  EXPECT_FALSE(menu.help_text);
  select(create_step_at(10));
  EXPECT_TRUE(page_menu_state(w(), state, {}).help_text);
}

}  // namespace
}  // namespace lp::test

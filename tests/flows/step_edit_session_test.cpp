/*
 * Runs the step edit session through its commands: applying, cutting and pasting items, moving
 * between sets, storing operators and text, and closing. The tests compare two sides, the items
 * held by the workspace and the view state kept in the session, such as highlight, scroll position
 * and row count. A list's row count includes one blank row after its items, and a highlight of -1
 * means none. Closing clears the session's step pointer, so a test that inspects the result saves
 * the step or its box first, or reopens the step through modify.
 */
#include <gtest/gtest.h>

#include "flows/step_edit_commands.h"
#include "page/edit_clipboard.h"
#include "shell/command_numbers.h"
#include "step_edit_fixture.h"

namespace lp::test {
namespace {

using Session = StepEditTest;

// Each list takes its items in order; criteria and automatic sequence items
// carry the list's operator, selections none.
TEST_F(Session, ApplyCreatesInEachListWithItsOperator) {
  // One list with the operator to set and the connectives expected on its two items. The selection
  // case skips the operator call, so its op has no effect and both connectives stay 0.
  struct Case {
    std::uint8_t list;
    std::uint8_t op;
    std::vector<int> connectives;
  };
  for (const Case& c :
       {Case{list_kind::kSelection, 2, {0, 0}}, Case{list_kind::kCriterion, 2, {2, 2}},
        Case{list_kind::kCriterion, 1, {1, 1}}, Case{list_kind::kAutoSequence, 2, {2, 2}}}) {
    // Each case needs an empty page, or items of the case before would be counted. The reset drops
    // the opened step, so a new one is opened before anything is applied.
    reset(default_settings());
    open_step();
    if (c.list != list_kind::kSelection) {
      ASSERT_EQ(set_step_operator(w(), session, c.list, c.op), kOk);
    }
    ASSERT_EQ(add("XA", c.list), kOk);
    ASSERT_EQ(add("XB", c.list), kOk);
    EXPECT_EQ(labels(c.list), (std::vector<std::string>{"XA", "XB"})) << int{c.list};
    EXPECT_EQ(connectives(c.list), c.connectives) << int{c.list};
    // Two items and the blank row make 3.
    EXPECT_EQ(session.lists[c.list].rows, 3);
    // An item must land in the chosen list alone, so the other two are checked to be empty.
    for (std::uint8_t other = 0; other < 3; ++other) {
      if (other != c.list) {
        EXPECT_TRUE(labels(other).empty());
      }
    }
  }
}

// Create inserts before the highlighted item; modify replaces it; the
// highlight and the scroll position stay.
TEST_F(Session, ApplyWorksAtTheHighlightedItem) {
  ASSERT_EQ(add("XA", list_kind::kCriterion), kOk);
  ASSERT_EQ(add("XB", list_kind::kCriterion), kOk);
  // Row 1 is XB, so XC goes in at index 1 and pushes XB to 2. The highlight stays at index 1 and
  // now rests on XC, which is why the modify below replaces XC and not XB.
  highlight_row(session, list_kind::kCriterion, 1);
  session.lists[list_kind::kCriterion].top = 1;
  ASSERT_EQ(add("XC", list_kind::kCriterion), kOk);
  EXPECT_EQ(labels(list_kind::kCriterion), (std::vector<std::string>{"XA", "XC", "XB"}));
  auto changed = label_item("XD", list_kind::kCriterion, "7");
  ASSERT_EQ(apply_step_item(w(), session, action::kModify, object_kind::kCriteria, *changed), kOk);
  EXPECT_EQ(labels(list_kind::kCriterion), (std::vector<std::string>{"XA", "XD", "XB"}));
  EXPECT_EQ(session.lists[list_kind::kCriterion].highlighted, 1);
  EXPECT_EQ(session.lists[list_kind::kCriterion].top, 1);
  EXPECT_EQ(session.lists[list_kind::kCriterion].rows, 4);
}

// A refusal of the page model is shown and changes nothing.
TEST_F(Session, ApplyShowsTheRefusalOfAFullList) {
  // Three criteria fit under the settings used here. The fourth returns status 60, and the same
  // number appears in the message box.
  for (const char* label : {"XA", "XB", "XC"}) ASSERT_EQ(add(label, list_kind::kCriterion), kOk);
  EXPECT_EQ(add("XD", list_kind::kCriterion), 60);
  EXPECT_EQ(labels(list_kind::kCriterion).size(), 3U);
  ASSERT_FALSE(ui.texts().empty());
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the wording open.
  EXPECT_EQ(ui.texts().front().rfind("Error <60> : ", 0), 0U);
}

// With no highlight, each command must fail with its own message and leave the item in place. The
// commands share one signature, so the table can hold them as function pointers.
TEST_F(Session, ItemCommandsNeedAHighlightedItem) {
  struct Case {
    StatusWord (*command)(Workspace&, StepEditSession&);
    std::string box;
  };
  for (const Case& c :
       {Case{delete_step_item, "Error <72> : Select a selection/criterion to delete"},
        Case{cut_step_item, "Error <73> : Select a selection/criterion to cut"},
        Case{copy_step_item, "Error <38> : Select an item to copy"}}) {
    // Boxes pile up across rounds, so they are cleared to compare one command's message alone. XA
    // is applied again in each round on the same page, and the list is still expected to hold one
    // item.
    ui.boxes.clear();
    ASSERT_EQ(add("XA", list_kind::kSelection), kOk);
    EXPECT_NE(c.command(w(), session), kOk);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{c.box});
    EXPECT_EQ(labels(list_kind::kSelection).size(), 1U);
  }
}

// Cut takes the highlighted item; paste puts it back into the list of its
// kind, before the highlighted item there.
TEST_F(Session, CutAndPasteMoveAnItemWithinItsList) {
  ASSERT_EQ(add("XA", list_kind::kAutoSequence), kOk);
  ASSERT_EQ(add("XB", list_kind::kAutoSequence), kOk);
  ASSERT_EQ(add("XS", list_kind::kSelection), kOk);
  // Items exist, but the item commands stay off until one of them is highlighted. Paste depends on
  // the clipboard instead and stays off until the cut below fills it.
  EXPECT_FALSE(step_edit_menu(w(), session).item_commands);
  highlight_row(session, list_kind::kAutoSequence, 1);
  EXPECT_TRUE(step_edit_menu(w(), session).item_commands);
  EXPECT_FALSE(step_edit_menu(w(), session).paste);
  ASSERT_EQ(cut_step_item(w(), session), kOk);
  EXPECT_EQ(labels(list_kind::kAutoSequence), std::vector<std::string>{"XA"});
  // Cutting the last row, 1, moves the highlight to the remaining item at row 0. The paste
  // therefore inserts before XA, and the order turns from XA, XB into XB, XA.
  EXPECT_EQ(session.lists[list_kind::kAutoSequence].highlighted, 0);
  EXPECT_TRUE(step_edit_menu(w(), session).paste);
  ASSERT_EQ(paste_step_item(w(), session), kOk);
  EXPECT_EQ(labels(list_kind::kAutoSequence), (std::vector<std::string>{"XB", "XA"}));
  EXPECT_EQ(labels(list_kind::kSelection), std::vector<std::string>{"XS"});
  // Deleting the only selection leaves no row to move to, so the highlight becomes -1.
  highlight_row(session, list_kind::kSelection, 0);
  ASSERT_EQ(delete_step_item(w(), session), kOk);
  EXPECT_TRUE(labels(list_kind::kSelection).empty());
  EXPECT_EQ(session.lists[list_kind::kSelection].highlighted, -1);
}

// At most one list has a highlight, which lets the item commands find their target without being
// told the list. A highlight set in the criteria must therefore remove the one in the selections.
TEST_F(Session, HighlightingOneListClearsTheOthers) {
  ASSERT_EQ(add("XA", list_kind::kSelection), kOk);
  ASSERT_EQ(add("XB", list_kind::kCriterion), kOk);
  highlight_row(session, list_kind::kSelection, 0);
  highlight_row(session, list_kind::kCriterion, 0);
  EXPECT_EQ(session.lists[list_kind::kSelection].highlighted, -1);
  EXPECT_EQ(highlighted_list(session), list_kind::kCriterion);
  // The list holds one item at row 0, so row 1 is the blank one; choosing it removes the highlight
  // instead of moving it.
  highlight_row(session, list_kind::kCriterion, 1);  // the blank row
  EXPECT_EQ(highlighted_list(session), -1);
}

// The arrows move the highlight within the items and scroll by one row.
TEST_F(Session, ArrowsMoveTheHighlightAndScroll) {
  for (const char* label : {"XA", "XB", "XC", "XD"}) ASSERT_EQ(add(label, 0), kOk);
  // The first step down from no highlight, -1, lands on row 0.
  move_highlight(session, 0, 1, 2);
  EXPECT_EQ(session.lists[0].highlighted, 0);
  // Five more steps stop at the last item, row 3, and do not reach the blank row 4. With 2 as the
  // last argument the list scrolls to top 2, so rows 2 and 3 are in view.
  for (int i = 0; i < 5; ++i) move_highlight(session, 0, 1, 2);
  EXPECT_EQ(session.lists[0].highlighted, 3);
  EXPECT_EQ(session.lists[0].top, 2);
  // Three steps up go from row 3 to row 0, and the scroll position follows back to 0.
  for (int i = 0; i < 3; ++i) move_highlight(session, 0, -1, 2);
  EXPECT_EQ(session.lists[0].highlighted, 0);
  EXPECT_EQ(session.lists[0].top, 0);
}

// The auto text is rebuilt from the shown selections in list order, not in the order they were
// switched on. XB is shown first here, yet XA stands above it once both are shown.
TEST_F(Session, ShowOnPageToggleRebuildsTheAutoText) {
  ASSERT_EQ(add("XA", list_kind::kSelection, "ON"), kOk);
  ASSERT_EQ(add("XB", list_kind::kSelection, "2"), kOk);
  EXPECT_EQ(session.auto_text, "");
  EXPECT_TRUE(toggle_show_on_page(w(), session, 1));
  EXPECT_EQ(session.auto_text, "XB 2");
  EXPECT_TRUE(toggle_show_on_page(w(), session, 0));
  EXPECT_EQ(session.auto_text, "XA ON\r\nXB 2");
  EXPECT_TRUE(toggle_show_on_page(w(), session, 1));
  EXPECT_EQ(session.auto_text, "XA ON");
  // Row 2 is the blank row after the two selections, so there is nothing to toggle and the call
  // reports false.
  EXPECT_FALSE(toggle_show_on_page(w(), session, 2));
  EXPECT_TRUE(session.auto_text_changed);
  std::vector<SelectionRow> rows = selection_rows(w());
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_TRUE(rows[0].shown);
  EXPECT_FALSE(rows[1].shown);
  EXPECT_EQ(step_list_rows(w(), 0).back(), "");
}

// Next stores the next-set number and moves on while a set is used; from
// an unused set it goes back to the first. The lists follow the set.
TEST_F(Session, SetsMoveAndReloadTheLists) {
  ASSERT_EQ(add("XA", list_kind::kSelection), kOk);
  ASSERT_EQ(add("XC", list_kind::kCriterion), kOk);
  ASSERT_EQ(add("XQ", list_kind::kAutoSequence), kOk);
  ASSERT_EQ(move_step_set(w(), session, 1), kOk);
  // Set 1 is in use, so moving on reaches set 2, whose selection list has only the blank row. The
  // automatic sequence item XQ is still listed, since that list does not change with the set.
  EXPECT_EQ(session.set_number, 2);
  EXPECT_TRUE(labels(list_kind::kSelection).empty());
  EXPECT_EQ(session.lists[list_kind::kSelection].rows, 1);
  EXPECT_EQ(labels(list_kind::kAutoSequence), std::vector<std::string>{"XQ"});
  ASSERT_EQ(add("XB", list_kind::kSelection), kOk);
  // XB makes set 2 used, so the next move reaches set 3. Nothing is added there, and the move
  // after it returns to set 1.
  ASSERT_EQ(move_step_set(w(), session, 1), kOk);
  EXPECT_EQ(session.set_number, 3);
  ASSERT_EQ(move_step_set(w(), session, 1), kOk);
  EXPECT_EQ(session.set_number, 1);
  EXPECT_EQ(labels(list_kind::kCriterion), std::vector<std::string>{"XC"});
  // Moving back from set 1 stays at set 1 and still succeeds.
  ASSERT_EQ(move_step_set(w(), session, -1), kOk);
  EXPECT_EQ(session.set_number, 1);
  ASSERT_EQ(move_step_set(w(), session, 1), kOk);
  EXPECT_EQ(labels(list_kind::kSelection), std::vector<std::string>{"XB"});
}

// The dialog has no next-set field: moving between sets and closing keep
// the next-set numbers the sets hold (a page read from its file has them).
TEST_F(Session, SetsKeepTheirNextSetNumbers) {
  ASSERT_EQ(add("XA", list_kind::kSelection), kOk);
  // The number goes straight to the page model, since the session offers no call for it. It
  // applies to the current set, so set 1 gets 3 here and set 2 gets 1 after the move.
  ASSERT_EQ(dispatch(w(), action::kNext, object_kind::kTrigger, 3), kOk);
  ASSERT_EQ(move_step_set(w(), session, 1), kOk);
  ASSERT_EQ(add("XB", list_kind::kSelection), kOk);
  ASSERT_EQ(dispatch(w(), action::kNext, object_kind::kTrigger, 1), kOk);
  ASSERT_EQ(move_step_set(w(), session, -1), kOk);
  // Closing sets the session's step to null, so the pointer is kept for the checks below.
  EXERCISE* step = session.step;
  ChangeReport closing;
  ASSERT_EQ(close_step_edit(w(), session, closing), kOk);
  // Slots count from 0 and sets from 1, so set 1 is slot 0 and set 2 is slot 1.
  ASSERT_TRUE(step->slots[0] && step->slots[1]);
  EXPECT_EQ(step->slots[0]->next_set, 3);
  EXPECT_EQ(step->slots[1]->next_set, 1);
}

// The operators are stored at once and read back when the step is opened.
TEST_F(Session, OperatorsAreStoredAndReadBack) {
  ASSERT_EQ(add("XA", list_kind::kCriterion), kOk);
  ASSERT_EQ(add("XB", list_kind::kCriterion), kOk);
  ASSERT_EQ(add("XQ", list_kind::kAutoSequence), kOk);
  // The operator is changed after both items exist, so the call has to rewrite the connectives
  // already stored and not just set the one for later items.
  ASSERT_EQ(set_step_operator(w(), session, list_kind::kCriterion, 2), kOk);
  EXPECT_EQ(connectives(list_kind::kCriterion), (std::vector<int>{2, 2}));
  ASSERT_EQ(set_step_operator(w(), session, list_kind::kAutoSequence, 2), kOk);
  ChangeReport closing;
  ASSERT_EQ(close_step_edit(w(), session, closing), kOk);
  ASSERT_EQ(exercise(action::kModify), kOk);
  // The new session takes its operators from the step. The automatic sequence holds a single item,
  // and its operator 2 must survive closing all the same.
  session = open_step_edit(w());
  EXPECT_EQ(session.criteria_operator, 2);
  EXPECT_EQ(session.auto_operator, 2);
}

TEST_F(Session, CloseHandsTheTextToTheStep) {
  EXPECT_EQ(session.caption, "Step Edit");
  set_step_text(session, "START ENGINES\r\nCHECK GAUGES");
  ASSERT_EQ(add("XA", list_kind::kSelection, "ON"), kOk);
  ASSERT_TRUE(toggle_show_on_page(w(), session, 0));
  EXPECT_TRUE(session.text_changed);
  // The earlier edits may already have marked the page as changed, so the mark is cleared to show
  // that closing sets it.
  w().state.PageChanged = 0;
  TEXTBOX* box = session.step->box;
  ChangeReport closing;
  ASSERT_EQ(close_step_edit(w(), session, closing), kOk);
  EXPECT_EQ(w().state.PageChanged, 1);
  // The typed lines come first and the generated line follows. The page line has a colon, XA: ON,
  // which the session's auto text does not use.
  EXPECT_EQ(texts(*box, true),
            (std::vector<std::string>{"START ENGINES", "CHECK GAUGES", "XA: ON"}));
  EXPECT_EQ(session.step, nullptr);
  ASSERT_EQ(exercise(action::kModify), kOk);
  session = open_step_edit(w());
  // Reopening splits the text again: the generated line is left out, or it would be added a second
  // time on the next close. The caption now shows the first typed line in place of Step Edit.
  EXPECT_EQ(session.text, "START ENGINES\r\nCHECK GAUGES");
  EXPECT_EQ(session.caption, "START ENGINES");
  EXPECT_FALSE(session.text_changed);
}

// The slash is the only character tried with SLASH_DISABLE both ways: accepted while it is off,
// refused while it is on. The letter A with the flag on shows that the flag does not block
// ordinary characters.
TEST_F(Session, ReservedCharactersAreRefusedInTheText) {
  struct Case {
    char c;
    bool slash_disable;
    bool accepted;
  };
  for (const Case& c : {Case{'@', false, false}, Case{';', false, false}, Case{'!', false, false},
                        Case{'/', false, true}, Case{'/', true, false}, Case{'A', true, true},
                        Case{'.', false, true}}) {
    w().settings.flags.SLASH_DISABLE = c.slash_disable;
    EXPECT_EQ(step_text_accepts(w(), c.c), c.accepted) << c.c;
  }
}

TEST_F(Session, ModifyChoosesTheDialogOfTheHighlightedItem) {
  ASSERT_EQ(add("XA", list_kind::kSelection), kOk);
  auto malf = new_selection();
  malf->entry = make_direct_label(EntryKind::VARMALF_LABEL, "XM");
  ASSERT_EQ(apply_step_item(w(), session, action::kInsert, object_kind::kSelection, *malf), kOk);
  ASSERT_EQ(add("XC", list_kind::kCriterion), kOk);
  StepItemTarget target;
  // Nothing is highlighted yet, so no target is found and message 41 is shown.
  EXPECT_FALSE(modify_target(w(), session, target));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <41> : Select an item to modify"});
  struct Case {
    std::uint8_t list;
    int row;
    ValueDialog dialog;
  };
  // The dialog follows the kind of the item's entry, not its list: XA and XC are direct labels in
  // different lists and both open CDB, while XM opens VARMALF.
  for (const Case& c : {Case{list_kind::kSelection, 0, ValueDialog::CDB},
                        Case{list_kind::kSelection, 1, ValueDialog::VARMALF},
                        Case{list_kind::kCriterion, 0, ValueDialog::CDB}}) {
    highlight_row(session, c.list, c.row);
    ASSERT_TRUE(modify_target(w(), session, target));
    EXPECT_EQ(target.dialog, c.dialog);
    EXPECT_EQ(target.list, c.list);
    EXPECT_EQ(target.index, c.row);
  }
}

// A new criterion or automatic sequence item through the CDB dialog is
// refused with message 49 once the list holds MAX_CRITERIA items.
TEST_F(Session, CdbLabelDialogsOpenBelowMaxCriteria) {
  // With a limit of 2, one item still lets the dialog open and the second closes the way. The
  // question alone shows the message, so exactly one box is expected after both calls.
  w().settings.MAX_CRITERIA = 2;
  for (std::uint8_t list : {list_kind::kCriterion, list_kind::kAutoSequence}) {
    int command = list == list_kind::kCriterion ? command::kCriterion : command::kAutoSequence;
    ui.boxes.clear();
    ASSERT_EQ(add("XA", list), kOk);
    EXPECT_TRUE(cdb_label_may_open(w(), command));
    ASSERT_EQ(add("XB", list), kOk);
    EXPECT_FALSE(cdb_label_may_open(w(), command));
    ASSERT_EQ(ui.texts().size(), 1U);
    EXPECT_EQ(ui.texts()[0].rfind("Error <49> : Maximum number of criteria", 0), 0U);
  }
  // Both limited lists are full by now, yet these two commands may still open their dialogs
  // because the limit does not cover them.
  EXPECT_TRUE(cdb_label_may_open(w(), command::kSelection));
  EXPECT_TRUE(cdb_label_may_open(w(), command::kVarMalf));
}

// The step made by SetUp is discarded, and one at another place is opened that counts as a button.
// Its number stays empty, while ordinary steps have one.
TEST_F(Session, ButtonStepsAreCaptionedAndHaveNoNumber) {
  reset(default_settings());
  create_step_at(4, 28);
  ASSERT_EQ(exercise(action::kModify), kOk);
  session = open_step_edit(w());
  EXPECT_EQ(session.caption, "Button Edit");
  EXPECT_EQ(session.number_text, "");
  EXPECT_EQ(session.show_on_page_default, 0);
}

TEST_F(Session, SettingsDecideWhatTheDialogShows) {
  struct Case {
    bool no_auto_seq;
    bool gen_auto_text;
    bool auto_controls;
    int show_default;
  };
  for (const Case& c : {Case{false, false, true, 0}, Case{true, true, false, 1}}) {
    // The settings are handed to the reset and the step is opened afterwards, because the session
    // reads them when it opens. The two cases flip both flags: NO_AUTO_SEQ hides the automatic
    // sequence controls, and GEN_AUTO_TEXT becomes the default for showing items on the page.
    InitSettings settings = default_settings();
    settings.flags.NO_AUTO_SEQ = c.no_auto_seq;
    settings.flags.GEN_AUTO_TEXT = c.gen_auto_text;
    reset(settings);
    open_step();
    EXPECT_EQ(session.auto_controls, c.auto_controls);
    EXPECT_EQ(session.show_on_page_default, c.show_default);
    EXPECT_TRUE(session.set_buttons);
    EXPECT_FALSE(session.profile_controls);
    EXPECT_FALSE(session.number_text.empty());
  }
}

// While the dialog is open the menu offers what acts on it.
TEST_F(Session, MenuStateWhileTheDialogIsOpen) {
  // The expected answer has three states: true and false are the dialog's own decision, and an
  // empty optional means it leaves the command to others, as for save and exit.
  struct Case {
    int command;
    bool no_varmalf;
    bool no_auto_seq;
    std::optional<bool> enabled;
  };
  for (const Case& c :
       {Case{command::kStep, false, false, false}, Case{command::kPopup, false, false, false},
        Case{command::kCopyToDisk, false, false, false},
        Case{command::kUpdateAll, false, false, false},
        Case{command::kTypeover, false, false, false}, Case{command::kSelection, true, true, true},
        Case{command::kVarMalf, false, false, true}, Case{command::kVarMalf, true, false, false},
        Case{command::kAutoSequence, false, false, true},
        Case{command::kAutoSequence, false, true, false}, Case{command::kCut, false, false, false},
        Case{command::kPaste, false, false, false},
        Case{command::kSave, false, false, std::nullopt},
        Case{command::kExit, false, false, std::nullopt}}) {
    w().settings.flags.NO_VARMALF = c.no_varmalf;
    w().settings.flags.NO_AUTO_SEQ = c.no_auto_seq;
    EXPECT_EQ(step_edit_command_enabled(w(), session, c.command), c.enabled) << c.command;
  }
  // Open and paste wait for a state of the session: open for a highlighted item, paste for a
  // filled clipboard.
  ASSERT_EQ(add("XA", list_kind::kSelection), kOk);
  highlight_row(session, list_kind::kSelection, 0);
  EXPECT_EQ(step_edit_command_enabled(w(), session, command::kOpen), true);
  ASSERT_EQ(copy_step_item(w(), session), kOk);
  EXPECT_EQ(step_edit_command_enabled(w(), session, command::kPaste), true);
}

// The panel buttons keep their own list's highlight, clear the others and
// mark the panel in use; the criteria frame is numbered once.
TEST_F(Session, PanelButtonsClearTheOtherHighlights) {
  CatalogEntry& frame = w().catalog.new_entry(EntryKind::FRAME);
  w().catalog.CriteriaFrame = &frame;
  ASSERT_EQ(add("XA", list_kind::kSelection), kOk);
  ASSERT_EQ(add("XB", list_kind::kCriterion), kOk);
  highlight_row(session, list_kind::kSelection, 0);
  // The selection panel needs no criteria frame and returns 0. The other two panels return the
  // frame's number, and asking a second time must give the same number without adding another
  // panel to the catalogue.
  EXPECT_EQ(start_panel(w(), session, list_kind::kSelection), 0);
  EXPECT_EQ(session.lists[list_kind::kSelection].highlighted, 0);
  EXPECT_EQ(session.panel_in_use, 0);
  int number = start_panel(w(), session, list_kind::kCriterion);
  EXPECT_GT(number, 0);
  EXPECT_EQ(highlighted_list(session), -1);
  EXPECT_EQ(session.panel_in_use, 1);
  EXPECT_EQ(start_panel(w(), session, list_kind::kAutoSequence), number);
  EXPECT_EQ(session.panel_in_use, 2);
  EXPECT_EQ(w().catalog.panels.count(), 1);
}

}  // namespace
}  // namespace lp::test

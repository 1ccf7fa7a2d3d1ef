/*
 * Clicks through panels as a user would and checks three results together: the items in the step's
 * lists, the picture or text of the row, and the effect and controls the click returns. Text typed
 * into a row is not stored at once; it travels as the pending edit of the next click, commit or
 * close and lands in the row that was highlighted before. Tests therefore click a row first and
 * hand over its text afterwards. Rows do not notice changes made outside the panel until
 * refresh_panel runs.
 */
#include "frdb/cdb_catalog.h"
#include "page/dispatch.h"
#include "page/steps.h"
#include "panel_fixture.h"

namespace lp::test {
namespace {

using Texts = std::vector<std::string>;

// Rows of SEVEN's first column: Light, Engine RPM, Heading, Code; second:
// Call sign, Fill tanks, Flight modes.
constexpr int kLight = 0, kRpm = 1, kHeading = 2, kCode = 3;
// Row numbers restart at 0 here, so these go with column 1.
constexpr int kCall = 0, kFill = 1, kModes = 2;

// Starting from no item, four clicks give ON, OFF, none and ON again. The third click removes the
// item, which is why its expected list is empty.
TEST_F(PanelTest, BooleanPictureCyclesOnOffAndNone) {
  PanelLayout& layout = open(number_of("SEVEN"));
  const Texts expected[] = {{"LIGHT:ON"}, {"LIGHT:OFF"}, {}, {"LIGHT:ON"}};
  const RowPicture pictures[] = {RowPicture::BOOL_ON, RowPicture::BOOL_OFF, RowPicture::BOOL_NONE,
                                 RowPicture::BOOL_ON};
  for (int i = 0; i < 4; ++i) {
    PanelClick result = click_value(layout, 0, kLight);
    EXPECT_EQ(result.effect, ClickEffect::Changed);
    EXPECT_EQ(items(list_kind::kSelection), expected[i]) << i;
    EXPECT_EQ(row_view(w(), layout.first, kLight).picture, pictures[i]) << i;
  }
  EXPECT_EQ(w().state.PageChanged, 1);
}

// 209 and 269 are the last x before their pictures, so a hit test that is off by one fails here.
// The row still gets selected; the lists and the page flag stay as they were.
TEST_F(PanelTest, ClicksLeftOfThePictureChangeNothing) {
  PanelLayout& layout = open(number_of("SEVEN"));
  struct Case {
    int column, row, x;
  };
  // Left of the Boolean picture (210) and of the predset picture (270), and
  // left of a menu's value area (190).
  for (Case c : {Case{0, kLight, 209}, Case{1, kFill, 269}, Case{1, kModes, 150}}) {
    PanelClick result = click(layout, c.column, c.row, c.x);
    EXPECT_EQ(result.effect, ClickEffect::Selected) << c.row;
  }
  EXPECT_EQ(items(list_kind::kSelection), Texts{});
  EXPECT_EQ(w().state.PageChanged, 0);
}

TEST_F(PanelTest, PredefinedSetTogglesAndShowsItsPicture) {
  PanelLayout& layout = open(number_of("SEVEN"));
  click_value(layout, 1, kFill);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"FILL:"});
  EXPECT_EQ(row_view(w(), *layout.second, kFill).picture, RowPicture::PRED_SET);
  EXPECT_TRUE(row_view(w(), *layout.second, kFill).has_item);
  click_value(layout, 1, kFill);
  EXPECT_EQ(items(list_kind::kSelection), Texts{});
  EXPECT_EQ(row_view(w(), *layout.second, kFill).picture, RowPicture::PRED_NONE);
}

TEST_F(PanelTest, NewItemsTakeDelayMinusOneAndTheShowOnPageDefault) {
  PanelLayout& layout = open(number_of("SEVEN"));
  PanelStep step{1, -1};
  // Called directly because the fixture's click passes a fixed step context. The 1 in this one
  // comes back as show_on_page, while the delay of a new item is -1 whatever the step says.
  click_panel_row(w(), layout, step, {}, {1, kWidth - 5, kFill * kPanelRowHeight, kWidth});
  SELECTION* item = list_item(w(), 0, list_kind::kSelection);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->delay, -1);
  EXPECT_EQ(item->show_on_page, 1);
}

TEST_F(PanelTest, NewItemsGoToTheHighlightedPositionOfTheSelectionList) {
  PanelLayout& layout = open(number_of("SEVEN"));
  click_value(layout, 0, kLight);
  click_value(layout, 1, kFill);
  // The second number is the highlighted list position. At 0 the new item goes in front of LIGHT
  // and FILL; the -1 of step_context put those two at the end, in click order.
  PanelStep step{0, 0};
  click_panel_row(w(), layout, step, {}, {1, kWidth - 5, kModes * kPanelRowHeight, kWidth});
  choose_menu_command(w(), layout, step, 10001);
  EXPECT_EQ(items(list_kind::kSelection), (Texts{"MODES:MODE_A", "LIGHT:ON", "FILL:"}));
}

// Command 10000 means no choice and 10001 onwards count the menu's entries, so 10002 stores Mode
// B. Choosing again replaces the row's item and does not add a second one, and 10000 removes it.
// The click itself just offers the menu; the help text names the current choice once there is one.
TEST_F(PanelTest, MenuRowOffersItsItemsAndStoresTheChosenIndex) {
  PanelLayout& layout = open(number_of("SEVEN"));
  PanelClick result = click_value(layout, 1, kModes);
  EXPECT_EQ(result.effect, ClickEffect::ShowMenu);
  EXPECT_EQ(result.menu, (Texts{"Mode A", "Mode B"}));
  EXPECT_EQ(result.help, "Flight modes\nPick one.");
  EXPECT_EQ(row_view(w(), *layout.second, kModes).text, "NONE");
  choose_menu_command(w(), layout, step_context(), 10002);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"MODES:MODE_B"});
  EXPECT_EQ(row_view(w(), *layout.second, kModes).text, "Mode B");
  choose_menu_command(w(), layout, step_context(), 10001);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"MODES:MODE_A"});
  result = click_value(layout, 1, kModes);
  EXPECT_EQ(result.help, "Flight modes\nMode A\n");
  choose_menu_command(w(), layout, step_context(), 10000);
  EXPECT_EQ(items(list_kind::kSelection), Texts{});
}

TEST_F(PanelTest, FrameRowNumbersItsFrameAndAsksToOpenIt) {
  PanelLayout& layout = open(number_of("SYSTEMS"));
  ASSERT_EQ(layout.first.count(), 1);
  PanelClick result = click_value(layout, 0, 0);
  EXPECT_EQ(result.effect, ClickEffect::OpenPanel);
  EXPECT_EQ(result.panel_number, 6);
  EXPECT_EQ(row_view(w(), layout.first, 0).text, ">>>>>");
  // A second click returns the same 6: the frame is numbered once and keeps its number.
  EXPECT_EQ(click_value(layout, 0, 0).panel_number, 6);
  EXPECT_EQ(w().catalog.panels.frame(6)->name.view(), "PUMPS");
}

// x is 10, far left of the value area, and a value row still opens for editing. The edit text is
// empty while the row has no item. Slider position 100 gives 1350, halfway between the limits 0
// and 2700.
TEST_F(PanelTest, ValueRowShowsHelpLimitsAndTheEditBox) {
  PanelLayout& layout = open(number_of("SEVEN"));
  PanelClick result = click(layout, 0, kRpm, 10);
  EXPECT_EQ(result.effect, ClickEffect::Edit);
  EXPECT_EQ(result.label, "Engine RPM");
  EXPECT_EQ(result.help, "Engine RPM\nRevolutions\nper minute");
  EXPECT_EQ(result.edit_text, "");
  EXPECT_TRUE(result.controls.limits_shown);
  EXPECT_EQ(result.controls.minimum, "0");
  EXPECT_EQ(result.controls.maximum, "2700");
  EXPECT_TRUE(result.controls.slider_enabled);
  EXPECT_EQ(layout.first.highlighted, kRpm);
  EXPECT_EQ(row_view(w(), layout.first, kRpm).value, RowValue::Nothing);
  EXPECT_EQ(slider_text(layout, 100, "x"), "1350");
}

// Having limits does not imply a slider: Heading shows 0.0 to 359.9 without one. For Call sign the
// maximum is a text length, so 6 also replaces the usual max_length of 99 and the minimum stays
// empty.
TEST_F(PanelTest, LimitsOfEachKindOfRow) {
  PanelLayout& layout = open(number_of("SEVEN"));
  struct Case {
    int column, row;
    bool shown;
    std::string minimum, maximum;
    bool slider;
    int max_length;
  };
  for (const Case& c :
       {Case{0, kLight, false, "", "", false, 99},
        Case{0, kHeading, true, "0.0", "359.9", false, 99},
        Case{0, kCode, true, "10", "77", true, 99}, Case{1, kCall, true, "", "6", false, 6},
        Case{1, kFill, false, "", "", false, 99}}) {
    RowControls controls = click(layout, c.column, c.row, 10).controls;
    EXPECT_EQ(controls.limits_shown, c.shown) << c.row;
    EXPECT_EQ(controls.minimum, c.minimum) << c.row;
    EXPECT_EQ(controls.maximum, c.maximum) << c.row;
    EXPECT_EQ(controls.slider_enabled, c.slider) << c.row;
    EXPECT_EQ(controls.max_length, c.max_length) << c.row;
  }
}

// The pending text belongs to the row being left. 9999 arrives with the click on Heading but is
// stored for Engine RPM, cut to its maximum 2700; 400 arrives with the click on Code and becomes
// Heading's 359.9. Clicking Engine RPM again offers the clamped value for editing, not the typed
// one.
TEST_F(PanelTest, TypedValuesAreClampedWhenTheNextRowIsClicked) {
  PanelLayout& layout = open(number_of("SEVEN"));
  click(layout, 0, kRpm, 10);
  PanelEdit typed{"9999", "", 0, false};
  click(layout, 0, kHeading, 10, typed);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"RPM:2700"});
  PanelClick code = click(layout, 0, kCode, 10, {"400", "", 0, false});
  EXPECT_EQ(items(list_kind::kSelection), (Texts{"RPM:2700", "HDG:359.9"}));
  EXPECT_EQ(code.label, "Code");
  EXPECT_EQ(click(layout, 0, kRpm, 10).edit_text, "2700");
  EXPECT_EQ(row_view(w(), layout.first, kHeading).text, "359.9");
}

// 9 is not an octal digit, so the commit fails with a message and CODE:17 stays. Blank text is no
// error: it removes the row's item.
TEST_F(PanelTest, CommitRefusalsShowTheirMessageAndKeepTheItems) {
  PanelLayout& layout = open(number_of("SEVEN"));
  click(layout, 0, kCode, 10);
  ASSERT_TRUE(commit(layout, {"17", "", 0, false}));
  EXPECT_EQ(items(list_kind::kSelection), Texts{"CODE:17"});
  click(layout, 0, kCode, 10);
  EXPECT_FALSE(commit(layout, {"9", "", 0, false}));
  EXPECT_EQ(ui.texts(), Texts{"Error <0> : [invalid input for octal field]"});
  EXPECT_EQ(items(list_kind::kSelection), Texts{"CODE:17"});
  click(layout, 0, kCode, 10);
  ASSERT_TRUE(commit(layout, {"   ", "", 0, false}));
  EXPECT_EQ(items(list_kind::kSelection), Texts{});
}

// A delay of -1 is shown as an empty field, and typing 0 stores -1 again, so the two inputs "" and
// "0" must not be confused: here the value text is empty in both commits and the item remains.
TEST_F(PanelTest, DelayFieldSetsTheDelayOfTheRowsItem) {
  PanelLayout& layout = open(number_of("SEVEN"));
  click_value(layout, 1, kFill);
  PanelClick again = click(layout, 1, kFill, 10, {"", "", 0, false});
  EXPECT_EQ(again.controls.delay, "");
  commit(layout, {"", "12", 0, false});
  EXPECT_EQ(list_item(w(), 0, list_kind::kSelection)->delay, 12);
  EXPECT_EQ(click(layout, 1, kFill, 10).controls.delay, "12");
  commit(layout, {"", "0", 0, false});
  EXPECT_EQ(list_item(w(), 0, list_kind::kSelection)->delay, -1);
}

TEST_F(PanelTest, ClickBelowTheLastRowOnlyCommits) {
  PanelLayout& layout = open(number_of("SEVEN"));
  click(layout, 0, kRpm, 10);
  // The second column has rows 0 to 2, so row 3 is the first position below them. The pending 100
  // still goes to Engine RPM, and afterwards no row is highlighted.
  PanelClick below = click(layout, 1, 3, 10, {"100", "", 0, false});
  EXPECT_EQ(below.effect, ClickEffect::Nothing);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"RPM:100"});
  EXPECT_EQ(highlighted_row(layout).cell, nullptr);
}

TEST_F(PanelTest, RowsFollowTheStepListsWhenItemsChangeElsewhere) {
  PanelLayout& layout = open(number_of("SEVEN"));
  click_value(layout, 0, kLight);
  click_value(layout, 1, kFill);
  // Position 0 is LIGHT, the first item clicked. The delete goes past the panel, so the rows have
  // to be refreshed before they are read.
  ASSERT_EQ(dispatch(w(), action::kDelete, object_kind::kSelection, 0), kOk);
  refresh_panel(w(), layout);
  EXPECT_FALSE(row_view(w(), layout.first, kLight).has_item);
  EXPECT_TRUE(row_view(w(), *layout.second, kFill).has_item);
  // The next set has lists of its own.
  select_slot(w(), 1);
  ASSERT_EQ(w().page().step_list.current_slot, 1);
  refresh_panel(w(), layout);
  EXPECT_FALSE(row_view(w(), *layout.second, kFill).has_item);
}

// The match is one way: an item from a menu's set belongs to the row of the menu, not to a row of
// its own entry, while a predefined set matches itself. That is how an inserted MODE_B turns up as
// the text of the Flight modes row.
TEST_F(PanelTest, ItemsOfAMenusSetMatchTheMenuRow) {
  const CatalogEntry& mode_b = *find_frdb_entry(w().catalog, "MODE_B");
  const CatalogEntry& menu = *find_frdb_entry(w().catalog, "MODES");
  const CatalogEntry& fill = *find_frdb_entry(w().catalog, "FILL");
  EXPECT_TRUE(item_matches_row(mode_b, menu));
  EXPECT_FALSE(item_matches_row(mode_b, mode_b));
  EXPECT_TRUE(item_matches_row(fill, fill));
  EXPECT_FALSE(item_matches_row(fill, menu));
  PanelLayout& layout = open(number_of("SEVEN"));
  auto record = new_selection();
  record->entry = catalog_ref(&mode_b);
  set_value_int(*record, 1);
  // The dispatcher gets a raw pointer; `record` remains the owner and frees the selection when the
  // test ends.
  ASSERT_EQ(dispatch(w(), action::kInsert, object_kind::kSelection, 0, record.get()), kOk);
  refresh_panel(w(), layout);
  EXPECT_EQ(row_view(w(), *layout.second, kModes).text, "Mode B");
}

// The relation, like the text, goes to the row being left: '>' arrives with the click on the
// second row yet marks IAS, and '<' then marks WOW. The two setters at the end act at once on the
// highlighted row, which is IAS again. '#' is displayed as !=.
TEST_F(PanelTest, CriteriaTakeTheRelationTickedAtTheCommit) {
  PanelLayout& layout = open(criteria_panel_number(w()), PanelPurpose::Criteria);
  click(layout, 0, 0, 10);
  click(layout, 0, 1, kWidth - 5, {"120", "", '>', false});
  EXPECT_EQ(items(list_kind::kCriterion), (Texts{"IAS:> 120", "WOW:ON"}));
  click(layout, 0, 0, 10, {"", "", '<', false});
  EXPECT_EQ(items(list_kind::kCriterion), (Texts{"IAS:> 120", "WOW:< ON"}));
  set_row_relation(w(), layout, '#');
  EXPECT_EQ(items(list_kind::kCriterion), (Texts{"IAS:!= 120", "WOW:< ON"}));
  set_row_relative(w(), layout, true);
  EXPECT_EQ(list_item(w(), 0, list_kind::kCriterion)->relative, 1);
  EXPECT_EQ(items(list_kind::kSelection), Texts{});
}

TEST_F(PanelTest, NotEqualCountsOnlyWithCritNotequal) {
  for (bool not_equal : {false, true}) {
    // A copy is needed because with_settings destroys the workspace that holds the original. For
    // the same reason the layout is opened anew in each round.
    InitSettings settings = w().settings;
    settings.flags.CRIT_NOTEQUAL = not_equal;
    with_settings(settings);
    PanelLayout& layout = open(criteria_panel_number(w()), PanelPurpose::Criteria);
    click(layout, 0, 0, 10);
    commit(layout, {"50", "", '#', false});
    EXPECT_EQ(list_item(w(), 0, list_kind::kCriterion)->relation, not_equal ? '#' : '=');
  }
}

// The frame is the one used for criteria; the purpose given on opening decides that items and the
// operator go to the auto sequence instead.
TEST_F(PanelTest, AutoSequencePanelFillsTheAutoSequenceAndItsOperator) {
  PanelLayout& layout = open(criteria_panel_number(w()), PanelPurpose::AutoSequence);
  click_value(layout, 0, 1);
  EXPECT_EQ(items(list_kind::kAutoSequence), Texts{"WOW:ON"});
  EXPECT_EQ(items(list_kind::kCriterion), Texts{});
  ASSERT_EQ(set_panel_operator(w(), layout, 2), kOk);
  EXPECT_EQ(list_item(w(), 0, list_kind::kAutoSequence)->connective, 2);
}

// With 2 of 4 rows visible the highest top is 2, so 9 is cut to 2. The second column follows to 2
// although it has just 3 rows. View row 0 is then row 2, Heading: top 1 shows rows 1 and 2 and
// keeps it in view, top 0 shows rows 0 and 1 and loses it, which returns true.
TEST_F(PanelTest, ScrollingTheEditedRowOutOfViewAsksForACommit) {
  PanelLayout& layout = open(number_of("SEVEN"));
  layout.first.visible = layout.second->visible = 2;
  EXPECT_FALSE(scroll_panel(layout, 9));
  EXPECT_EQ(layout.first.top, 2);
  EXPECT_EQ(layout.second->top, 2);
  click(layout, 0, 0, 10);
  EXPECT_EQ(layout.first.highlighted, kHeading);
  EXPECT_FALSE(scroll_panel(layout, 1));
  EXPECT_TRUE(scroll_panel(layout, 0));
}

TEST_F(PanelTest, CloseCommitsAndLeavesTheRegistry) {
  PanelLayout& layout = open(number_of("SEVEN"));
  // open() took next_window and then raised it, so the panel's own window is one less.
  std::uint32_t window = next_window - 1;
  click(layout, 0, kRpm, 10);
  EXPECT_EQ(close_panel_layout(w(), layout, window, step_context(), {"250", "", 0, false}),
            kPanelRegistryOk);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"RPM:250"});
  EXPECT_EQ(w().catalog.open_panels.size(), 0u);
}

}  // namespace
}  // namespace lp::test

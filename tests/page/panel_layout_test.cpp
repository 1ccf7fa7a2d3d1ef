/*
 * Checks how a frame turns into a panel layout: which resource it uses, how its nodes are spread
 * over the columns and which list its rows act on. It also covers the life of layouts. They are
 * kept by panel number and outlast the window that showed them, while the registry counts open
 * windows separately, so each has a limit of its own. Most tests open a frame by name and compare
 * row titles.
 */
#include <filesystem>

#include "frdb/cdb_catalog.h"
#include "panel_fixture.h"

namespace lp::test {
namespace {

using Titles = std::vector<std::string>;

// An odd node goes to the first column: 7 nodes give (7 + 1) / 2 = 4 rows and leave 3. row_count
// is that of the longer column.
TEST_F(PanelTest, TwoColumnsSplitSevenNodesFourAndThree) {
  PanelLayout& layout = open(number_of("SEVEN"));
  EXPECT_EQ(layout.resource, PanelResource::MENUWINDOW);
  EXPECT_EQ(titles(layout.first), (Titles{"Light", "Engine RPM", "Heading", "Code"}));
  ASSERT_TRUE(layout.second);
  EXPECT_EQ(titles(*layout.second), (Titles{"Call sign", "Fill tanks", "Flight modes"}));
  EXPECT_EQ(layout.row_count(), 4);
  EXPECT_EQ(layout.first.list_kind, list_kind::kSelection);
}

TEST_F(PanelTest, SingleColumnShowsEveryNodeInOneColumn) {
  InitSettings settings = w().settings;
  settings.flags.SINGLE_COLUMN = true;
  // Rebuilds the workspace, so the frame has to be looked up and opened after this call.
  with_settings(settings);
  PanelLayout& layout = open(number_of("SEVEN"));
  EXPECT_EQ(layout.resource, PanelResource::MENUSINGLE);
  EXPECT_EQ(layout.first.count(), 7);
  EXPECT_FALSE(layout.second);
}

TEST_F(PanelTest, CriteriaFrameActsOnTheListItWasOpenedFor) {
  std::int16_t number = criteria_panel_number(w());
  EXPECT_EQ(number, 6);  // after the five panels of the InitFrame
  // Asking again must return the number given the first time, not take another one.
  EXPECT_EQ(criteria_panel_number(w()), number);
  struct Case {
    PanelPurpose purpose;
    std::uint8_t list;
  };
  for (Case c : {Case{PanelPurpose::Criteria, list_kind::kCriterion},
                 Case{PanelPurpose::AutoSequence, list_kind::kAutoSequence}}) {
    PanelLayout& layout = open(number, c.purpose);
    EXPECT_EQ(layout.resource, PanelResource::CRITEFRAME);
    EXPECT_EQ(titles(layout.first), (Titles{"Airspeed", "Weight on wheels"}));
    EXPECT_EQ(layout.first.list_kind, c.list);
  }
}

// The second column lists the groups and the first shows the malfunctions of the chosen one, group
// 0 on opening. Choosing group 1 refills the first column in the same layout.
TEST_F(PanelTest, MalfunctionPanelListsItsGroupsAndShowsTheChosenOne) {
  PanelLayout& layout = open(number_of("GROUPS"));
  EXPECT_EQ(layout.resource, PanelResource::MALFFRAME);
  ASSERT_TRUE(layout.second);
  EXPECT_EQ(titles(*layout.second), (Titles{"Pump malfunctions", "Valve malfunctions"}));
  EXPECT_EQ(titles(layout.first), (Titles{"Pump 1 FAIL", "Pump 1 LEAK"}));
  show_malfunction_group(w().catalog, w().panel_layouts, layout, 1);
  EXPECT_EQ(titles(layout.first), (Titles{"Valve 1 STUCK"}));
  EXPECT_NE(body_of<FrameBody>(*find_frdb_entry(w().catalog, "VALVES"))->panel_number, 0);
}

// The frame appears as the single entry of the group column, so the layout has the same two parts
// as one with real groups.
TEST_F(PanelTest, MalfunctionFrameWithoutGroupsIsItsOwnGroup) {
  PanelLayout& layout = open(number_of("PUMPS"));
  EXPECT_EQ(layout.resource, PanelResource::MALFFRAME);
  EXPECT_EQ(titles(*layout.second), (Titles{"Pump malfunctions"}));
  EXPECT_EQ(titles(layout.first), (Titles{"Pump 1 FAIL", "Pump 1 LEAK"}));
}

TEST_F(PanelTest, DemoFramesOpenWithTheirNodes) {
  load_frdb(std::filesystem::path(LP_SOURCE_DIR) / "data/demo/frdb");
  PanelLayout& engines = open(2);
  EXPECT_EQ(engines.frame->name.view(), "ENGINES");
  const auto& nodes = body_of<FrameBody>(*engines.frame)->nodes;
  // Written from the node count, so it holds for odd and even frames alike.
  EXPECT_EQ(engines.first.count(), static_cast<int>((nodes.size() + 1) / 2));
  EXPECT_EQ(engines.first.count() + engines.second->count(), static_cast<int>(nodes.size()));
  PanelLayout& engine_malf = open(number_of("ENGINE_MALF"));
  EXPECT_EQ(engine_malf.resource, PanelResource::MALFFRAME);
  EXPECT_EQ(engine_malf.first.row(0)->entry->name.view(), "ENG1FIRE");
}

TEST_F(PanelTest, OpeningAgainReusesTheLayoutAndItsCells) {
  PanelLayout& first = open(number_of("SEVEN"));
  RowCell* light = first.first.row(0);
  // Window 1 is the first that open() hands out. Taking it off the registry frees the window but
  // not the layout, so the next open returns the same layout and the same cells.
  EXPECT_EQ(w().catalog.open_panels.remove_frdb_panel(1), kPanelRegistryOk);
  PanelLayout& again = open(number_of("SEVEN"));
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.first.row(0), light);
  EXPECT_EQ(&w().panel_layouts.cell(*light->entry), light);
}

// append numbers the same frame anew each time, and a new number needs a new layout. Each window
// is removed at once, otherwise the limit of 20 open windows would stop the loop long before 100
// layouts exist. The refused open leaves no window registered.
TEST_F(PanelTest, TheHundredAndFirstLayoutIsRefusedWithMessage34) {
  CatalogEntry* frame = find_frdb_entry(w().catalog, "SEVEN");
  std::uint32_t window = 1;
  for (int i = 0; i < 100; ++i) {
    std::int16_t number = w().catalog.panels.append(*frame);
    PanelLayout* layout = open_panel_layout(w(), number, window, PanelPurpose::Selection);
    ASSERT_NE(layout, nullptr) << i;
    w().catalog.open_panels.remove_frdb_panel(window++);
  }
  EXPECT_EQ(w().panel_layouts.size(), 100u);
  std::int16_t extra = w().catalog.panels.append(*frame);
  EXPECT_EQ(open_panel_layout(w(), extra, window, PanelPurpose::Selection), nullptr);
  EXPECT_EQ(ui.texts(), Titles{"Error <34> : Frame database panel is full"});
  EXPECT_EQ(w().catalog.open_panels.size(), 0u);
}

// The frame keeps its number, so the 20 windows share one layout and it is the window limit that
// refuses the next one, with the same message as for layouts.
TEST_F(PanelTest, TheTwentyFirstOpenWindowIsRefusedWithMessage34) {
  for (int i = 0; i < 20; ++i) open(number_of("SEVEN"));
  EXPECT_EQ(open_panel_layout(w(), number_of("SEVEN"), 99, PanelPurpose::Selection), nullptr);
  EXPECT_EQ(ui.texts(), Titles{"Error <34> : Frame database panel is full"});
  EXPECT_EQ(w().catalog.open_panels.size(), 20u);
}

// Both classes end the value area at 290: 190 + 100 and 220 + 70. A click at x 280, as click_value
// makes, is therefore inside it and right of both pictures.
TEST_F(PanelTest, RowGeometryFollowsTheScreenClass) {
  RowGeometry wide = row_geometry(300, 0);
  EXPECT_EQ(wide.value_x, 190);
  EXPECT_EQ(wide.value_width, 100);
  RowGeometry small = row_geometry(300, 1);
  EXPECT_EQ(small.value_x, 220);
  EXPECT_EQ(small.value_width, 70);
  EXPECT_EQ(small.bool_x, 210);
  EXPECT_EQ(small.pred_x, 270);
}

}  // namespace
}  // namespace lp::test

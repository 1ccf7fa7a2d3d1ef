/*
 * Inserts a panel's default values into the selection list and checks their order, their display
 * text and what is left when one node fails.
 */
#include "panel_fixture.h"

namespace lp::test {
namespace {

using Texts = std::vector<std::string>;

TEST_F(PanelTest, DefaultAddsEachNodesDefaultInFrameOrder) {
  PanelLayout& layout = open(number_of("START"));
  ASSERT_EQ(insert_panel_defaults(w(), layout, step_context()), kOk);
  EXPECT_EQ(items(list_kind::kSelection),
            (Texts{"ALT:1500", "GEAR:ON", "MODES:MODE_B", "FREEZE:"}));
  EXPECT_TRUE(row_view(w(), layout.first, 0).has_item);
  EXPECT_FALSE(row_view(w(), layout.first, 1).has_item);
  EXPECT_FALSE(ui.working_shown());
}

// Nodes are handled in order and nothing is rolled back: SPD:90, added before the computation was
// met, stays in the list.
TEST_F(PanelTest, DefaultStopsAtAComputationWithMessage87) {
  PanelLayout& layout = open(number_of("BADIC"));
  EXPECT_EQ(insert_panel_defaults(w(), layout, step_context()), msg::kUnexpectedResult);
  EXPECT_EQ(items(list_kind::kSelection), Texts{"SPD:90"});
  EXPECT_EQ(ui.texts(),
            Texts{"Error <87> : Unexpected result , System may crash [insert default value]"});
}

TEST_F(PanelTest, DefaultOfTheDemoInitialConditions) {
  load_frdb(std::filesystem::path(LP_SOURCE_DIR) / "data/demo/frdb");
  PanelLayout& layout = open(1);
  ASSERT_EQ(insert_panel_defaults(w(), layout, step_context()), kOk);
  Texts got = items(list_kind::kSelection);
  // Must stop the test when the list is short, since got[4] is read below.
  ASSERT_GE(got.size(), 5u);
  EXPECT_EQ(got[1], "IC_LAT:N51:57:32");
  EXPECT_EQ(got[4], "IC_HDG:237.0");
}

}  // namespace
}  // namespace lp::test

#include <filesystem>

#include "frdb/cdb_catalog.h"
#include "page/panel_search.h"
#include "panel_fixture.h"

namespace lp::test {
namespace {

using Texts = std::vector<std::string>;

class LabelSearchTest : public PanelTest {
 protected:
  Texts names(std::string_view query, std::size_t limit = 50) {
    Texts out;
    for (const SearchRow* row : label_search(w()).find(query, limit).hits) {
      out.push_back(std::string(row->node->name.view()));
    }
    return out;
  }
  const SearchRow& only(std::string_view query) {
    SearchResult result = label_search(w()).find(query, 50);
    if (result.hits.size() != 1) throw std::runtime_error("not one hit");
    return *result.hits.front();
  }
};

TEST_F(LabelSearchTest, FindsByLabelNameAndTitleIgnoringCase) {
  struct Case {
    std::string query;
    Texts hits;
  };
  const Case cases[] = {
      {"engrpm", {"RPM"}},           // the CDB label
      {"Rpm", {"RPM"}},              // the name
      {"engine r", {"RPM"}},         // the title, across a blank
      {"fuelq", {"FILL"}},           // a label set by a predefined set
      {"mode", {"MODES", "MODES"}},  // the menu in the two frames that list it
      {"TEMPÉRATURE", {"CABIN"}},    // Latin-1 letters fold too
      {"zzz", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::string query = c.query;
    // The test source is UTF-8; the catalogue holds Latin-1 bytes.
    if (auto at = query.find("\xc3\x89"); at != std::string::npos) query.replace(at, 2, "\xc9");
    EXPECT_EQ(names(query), c.hits) << c.query;
  }
}

TEST_F(LabelSearchTest, PrefixHitsComeBeforeSubstringHits) {
  // "al" starts ALT (in the fourth frame) and is inside CALL (in the
  // first): the prefix hit leads.
  Texts hits = names("al");
  ASSERT_GE(hits.size(), 2u);
  EXPECT_EQ(hits[0], "ALT");
  EXPECT_EQ(hits[1], "CALL");
  // "Flight modes" holds "light" inside; "ight" is inside both.
  EXPECT_EQ(names("light"), (Texts{"LIGHT", "MODES", "MODES"}));
  EXPECT_EQ(names("ight"), (Texts{"LIGHT", "MODES", "MODES"}));
}

TEST_F(LabelSearchTest, TheLimitCutsTheListAndSaysSo) {
  SearchResult all = label_search(w()).find("e", 100);
  ASSERT_GT(all.hits.size(), 3u);
  EXPECT_FALSE(all.more);
  SearchResult cut = label_search(w()).find("e", 3);
  EXPECT_EQ(cut.hits.size(), 3u);
  EXPECT_TRUE(cut.more);
}

TEST_F(LabelSearchTest, HitsCarryTheirFramePath) {
  EXPECT_EQ(only("engrpm").path, "Seven nodes");
  EXPECT_EQ(only("mfp1leak").path, "Systems > Pump malfunctions");
  EXPECT_EQ(only("mfv1stk").path, "Systems > Valve malfunctions");
  // The criteria frame serves criteria, not selections.
  EXPECT_EQ(names("weight on"), Texts{});
}

TEST_F(LabelSearchTest, ChoosingAHitOpensItsPanelAtItsRow) {
  const SearchRow& hit = only("call sign");
  SearchTarget target = search_target(w(), hit);
  EXPECT_EQ(target.panel_number, number_of("SEVEN"));
  PanelLayout& layout = open(target.panel_number);
  PanelClick shown = reveal_search_hit(w(), layout, step_context(), {}, hit, target.group, kWidth);
  EXPECT_EQ(shown.effect, ClickEffect::Edit);
  EXPECT_EQ(shown.label, "Call sign");
  EXPECT_EQ(layout.second->highlighted, 0);
  EXPECT_EQ(items(list_kind::kSelection), Texts{});
}

TEST_F(LabelSearchTest, ABooleanHitIsHighlightedNotToggled) {
  const SearchRow& hit = only("lighton");
  PanelLayout& layout = open(search_target(w(), hit).panel_number);
  PanelClick shown = reveal_search_hit(w(), layout, step_context(), {}, hit, -1, kWidth);
  EXPECT_EQ(shown.effect, ClickEffect::Selected);
  EXPECT_EQ(layout.first.highlighted, 0);
  EXPECT_EQ(items(list_kind::kSelection), Texts{});
}

TEST_F(LabelSearchTest, AHitInAMalfunctionGroupOpensTheGroupsPanel) {
  const SearchRow& hit = only("mfv1stk");
  SearchTarget target = search_target(w(), hit);
  EXPECT_EQ(target.panel_number, number_of("VALVES"));
  EXPECT_EQ(target.group, -1);
  // Under a malfunction frame that lists groups, the group is chosen there.
  CatalogEntry& groups = *find_frdb_entry(w().catalog, "GROUPS");
  SearchRow grouped = hit;
  grouped.malfunction_panel = &groups;
  target = search_target(w(), grouped);
  EXPECT_EQ(target.panel_number, number_of("GROUPS"));
  EXPECT_EQ(target.group, 1);
  PanelLayout& layout = open(target.panel_number);
  reveal_search_hit(w(), layout, step_context(), {}, grouped, target.group, kWidth);
  EXPECT_EQ(titles(layout.first), Texts{"Valve 1 STUCK"});
  EXPECT_EQ(layout.first.highlighted, 0);
}

TEST_F(LabelSearchTest, ARowBelowTheViewIsScrolledIn) {
  load_frdb(std::filesystem::path(LP_SOURCE_DIR) / "data/demo/frdb");
  const SearchRow& hit = *label_search(w()).find("MFE2OILL", 5).hits.at(0);
  PanelLayout& layout = open(search_target(w(), hit).panel_number);
  layout.first.visible = 3;
  PanelClick shown = reveal_search_hit(w(), layout, step_context(), {}, hit, -1, kWidth);
  EXPECT_EQ(shown.label, "Right engine OIL_LEAK");
  EXPECT_EQ(layout.first.highlighted, 7);
  EXPECT_LE(layout.first.top, 7);
  EXPECT_GT(layout.first.top + 3, 7);
}

}  // namespace
}  // namespace lp::test

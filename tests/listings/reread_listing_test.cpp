#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "listings/page_preview.h"
#include "source/golden_pages.h"
#include "source/pgsread.h"

// A page read back from the file written of it lists its steps as the page
// did when it was edited: each criterion after the first is joined by the
// list's AND or OR, however many the list holds.
namespace lp::test {
namespace {

struct ListCase {
  const char* name;
  std::vector<std::uint8_t> connectives;  // as the editor sets them
};

std::vector<std::string> step_listings(const Workspace& ws) {
  std::vector<std::string> out;
  for (const EXERCISE* step = ws.page().step_list.steps; step; step = step->next) {
    out.push_back(step_listing(ws, *step));
  }
  return out;
}

// A step per list: its trigger slot and its auto sequence hold criteria
// joined as the editor joins them (the head without connective, every later
// item with the list's).
void build_page(Workspace& ws, const std::vector<ListCase>& cases) {
  golden::add_golden_catalog(ws.catalog);
  int row = 2;
  int number = 1;
  for (const ListCase& c : cases) {
    EXERCISE& step = golden::add_step(ws.page(), 2, row, step_kind::kSet, number++, {c.name});
    row += 2;
    TRIGGER& slot = golden::slot_of(step, 0);
    int value = 100;
    for (std::uint8_t connective : c.connectives) {
      set_value_int(
          golden::add_criterion(slot.criteria, golden::node(ws, "N_INT"), 4, '>', connective),
          value);
      set_value_int(golden::add_criterion(step.auto_sequence, golden::node(ws, "N_INT"), 4, '<',
                                          connective, list_kind::kAutoSequence),
                    value);
      value += 100;
    }
    set_value_int(golden::add_selection(slot, golden::node(ws, "N_INT"), 4), 5);
  }
}

TEST(RereadListing, StepsListAsTheyDidWhenEdited) {
  const std::vector<ListCase> cases = {
      {"ONE", {0}},
      {"TWO AND", {0, 1}},
      {"THREE AND", {0, 1, 1}},
      {"THREE OR", {0, 2, 2}},
      {"FOUR AND", {0, 1, 1, 1}},
      {"TWO UNJOINED", {0, 0}},
  };
  golden::GoldenWorkspace edited(InitSettings{});
  build_page(edited.ws, cases);
  PageSourceInfo info;
  SourceWriteRequest request;
  request.lesson = 1;
  std::ostringstream out;
  generate_page_source(edited.ws, info, request, out);

  golden::GoldenWorkspace reread(InitSettings{});
  golden::add_golden_catalog(reread.ws.catalog);
  PageSourceInfo read_info;
  PopupTable popups;
  ASSERT_EQ(read_page_source_bytes(reread.ws, out.str(), "page0001.src", reread.ws.page(),
                                   read_info, popups),
            0);
  std::vector<std::string> expected = step_listings(edited.ws);
  std::vector<std::string> got = step_listings(reread.ws);
  ASSERT_EQ(got.size(), cases.size());
  for (std::size_t i = 0; i + 1 < cases.size(); ++i)
    EXPECT_EQ(got[i], expected[i]) << cases[i].name;
  // Criteria the editor left without connective are joined by AND once read.
  EXPECT_EQ(expected.back().find(".AND."), std::string::npos);
  EXPECT_NE(got.back().find(".AND."), std::string::npos);
}

}  // namespace
}  // namespace lp::test

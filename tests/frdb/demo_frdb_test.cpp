// The demo workspace's frame database loads without a message and offers
// what a lesson author of the twin trainer needs.
#include <gtest/gtest.h>

#include <set>

#include "frdb/panel_table.h"
#include "frdb_fixture.h"

namespace lp {
namespace {

class DemoFrdbTest : public test::FrdbTest {
 protected:
  void SetUp() override {
    // A copy, so that a failing load cannot write frame.err into the sources.
    const std::filesystem::path demo = std::filesystem::path(LP_SOURCE_DIR) / "data/demo/frdb";
    for (const char* name : {"refer.lib", "catsel.lib", "malf.lib", "frame.dat"}) {
      std::filesystem::copy_file(demo / name, dir.path() / name);
    }
  }
};

TEST_F(DemoFrdbTest, LoadsWithoutAMessage) {
  ASSERT_EQ(load(), 0);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(catalog.unresolved_references, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "frame.err"));
}

TEST_F(DemoFrdbTest, OffersPanelsCriteriaAndMalfunctions) {
  ASSERT_EQ(load(), 0);
  ASSERT_NE(catalog.InitFrame, nullptr);
  ASSERT_NE(catalog.CriteriaFrame, nullptr);
  EXPECT_EQ(catalog.CriteriaFrame, &entry("CRITERIA"));
  PanelNumbering numbering = number_panel_frames(catalog, ui);
  EXPECT_EQ(numbering.count, static_cast<int>(frame("MAIN_INDEX").nodes.size()) - 1);
  EXPECT_EQ(frame("CRITERIA").panel_number, 0);
  EXPECT_NE(frame("IC").flags & frame_flag::kIcFrame, 0);
  for (CatalogEntry* node : frame("MALFUNCTIONS").nodes) {
    if (const FrameBody* f = body_of<FrameBody>(*node)) {
      EXPECT_NE(f->flags & frame_flag::kMalfFrame, 0);
    }
  }
  EXPECT_EQ(catalog.menus.size(), 3u);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DemoFrdbTest, UsesEveryDataType) {
  ASSERT_EQ(load(), 0);
  std::set<DataType> types;
  for (const CatalogEntry* f : catalog.frames) {
    for (const CatalogEntry* node : body_of<FrameBody>(*f)->nodes) {
      if (const ValinpBody* v = body_of<ValinpBody>(*node)) types.insert(v->data_type);
    }
  }
  EXPECT_EQ(types.size(), 11u);
}

}  // namespace
}  // namespace lp

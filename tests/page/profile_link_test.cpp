/*
 * Checks that page operations report to the profile model, with a recording fake standing in for
 * it inside the workspace. The fixture gives the fake to the workspace and keeps a raw pointer to
 * it. Through that pointer a test sets the answers the fake will give, then drives the page by
 * request, key or click, and reads back what was recorded. An answer has to be set before the
 * operation that asks for it.
 */
#include <gtest/gtest.h>

#include "page/page_edit.h"
#include "page/profile_link.h"
#include "page/text_edit.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

// Records what the page operations ask of the profile model.
class FakeProfile : public ProfileLink {
 public:
  int rebuilds = 0;
  int releases = 0;
  std::vector<const TEXTBOX*> removed;
  std::vector<const TEXTBOX*> moved;
  std::vector<std::pair<int, int>> picks;
  std::vector<const TEXTBOX*> placed;
  std::int16_t phase = kNoPhase;
  StatusWord place_result = kOk;

  void rebuild_map(Workspace&) override { ++rebuilds; }
  void release_lines(Workspace&) override { ++releases; }
  void box_removed(Workspace&, TEXTBOX& box) override { removed.push_back(&box); }
  void box_moved(Workspace&, TEXTBOX& box) override { moved.push_back(&box); }
  std::int16_t current_phase(const Workspace&) const override { return phase; }
  StatusWord place_step(Workspace&, TEXTBOX& box) override {
    placed.push_back(&box);
    return place_result;
  }
  void pick_line(Workspace&, int x, int y) override { picks.emplace_back(x, y); }
};

class ProfileLinkTest : public PageTest {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<FakeProfile>();
    // The pointer is taken before the move, which leaves fake null. From then on the workspace
    // owns the object, so profile is valid only as long as w().profile holds it.
    profile = fake.get();
    w().profile = std::move(fake);
    w().state.flags |= editor_flag::kProfilePage;
  }
  TEXTBOX& step_at(int column, int row) {
    cursor_to(column, row);
    // Create starts with no box current, so the box returned below is the one it made.
    page().context.current_box = nullptr;
    EXPECT_EQ(exercise(action::kCreate, create_request::kStep), kOk);
    return *page().context.current_box;
  }
  FakeProfile* profile = nullptr;
};

TEST_F(ProfileLinkTest, ANewStepTakesTheCurrentPhaseAndStaysAtTheCursor) {
  profile->phase = 102;
  TEXTBOX& box = step_at(30, 12);
  EXPECT_EQ(box.step_phase, 102);
  EXPECT_EQ((std::vector<int>{box.col, box.row}), (std::vector<int>{30, 12}));
  EXPECT_EQ(profile->rebuilds, 1);
  // The fake still answers 102 for this second step, so its kNoPhase follows from the kind of
  // request and not from the model.
  cursor_to(40, 20);
  page().context.current_box = nullptr;
  ASSERT_EQ(exercise(action::kCreate, create_request::kIcStep), kOk);
  EXPECT_EQ(page().context.current_box->step_phase, kNoPhase);  // IC steps stay off the profile
}

TEST_F(ProfileLinkTest, PlacingAStepWithAPhaseAsksTheProfile) {
  profile->phase = 101;
  TEXTBOX& box = step_at(30, 12);
  ASSERT_EQ(exercise(action::kModify), kOk);
  w().step_text = "climb";
  ASSERT_EQ(exercise(action::kUpdate), kOk);
  EXPECT_EQ(profile->placed, std::vector<const TEXTBOX*>{&box});
  // The model's status comes back unchanged as the result of the update and also appears in the
  // message box.
  profile->place_result = 300;
  EXPECT_EQ(exercise(action::kUpdate), 300);
  EXPECT_EQ(box_texts().back(), "Error <300> : [Cannot place step]");
}

TEST_F(ProfileLinkTest, RemovedAndMovedStepsAreReported) {
  TEXTBOX& first = step_at(30, 12);
  report.x = 35;
  report.y = 14;
  ASSERT_EQ(exercise(action::kRelocate), kOk);
  EXPECT_EQ(profile->moved, std::vector<const TEXTBOX*>{&first});
  ASSERT_EQ(exercise(action::kDelete), kOk);
  EXPECT_EQ(profile->removed, std::vector<const TEXTBOX*>{&first});
  TEXTBOX& second = step_at(10, 5);
  ASSERT_EQ(exercise(action::kCut), kOk);
  EXPECT_EQ(profile->removed.back(), &second);
}

TEST_F(ProfileLinkTest, AClickBesideEveryBoxPicksAProfileLine) {
  page().view.left_column = 4;
  w().state.cell_width = 10;
  report.pointer_x = 123;
  report.pointer_y = 77;
  click(20, 7);
  // The scrolled-off columns are added to x as pixels, 123 + 4 * 10 = 163, while y arrives as 77.
  EXPECT_EQ(profile->picks, (std::vector<std::pair<int, int>>{{123 + 4 * 10, 77}}));
  move(lp::key::kDown);  // the keyboard has no point to test
  EXPECT_EQ(profile->picks.size(), 1u);
}

TEST_F(ProfileLinkTest, TypingAndReleasingReachTheProfile) {
  cursor_to(8, 3);
  ASSERT_EQ(type("ab"), kOk);
  EXPECT_EQ(profile->rebuilds, 1 + 2);  // the new box, then each character
  release_page(w());
  EXPECT_EQ(profile->releases, 1);
  EXPECT_TRUE(boxes().empty());
}

}  // namespace
}  // namespace lp::test

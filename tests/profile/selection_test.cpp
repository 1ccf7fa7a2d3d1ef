/*
 * Clicks on a profile page are turned into a selected line, either through pick_line with pixel
 * positions or through pick_box with a pointer report. Picking sets selected_line, keeps the one
 * before in previous_selected_line and moves the highlight. When the line belongs to the profile,
 * its phase also becomes the current one. The tests share the model that the fixture builds, so
 * within a test each click starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include "page/text_edit.h"
#include "profile/profile_arrows.h"
#include "profile/profile_selection.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

using Selection = ProfilePage;

TEST_F(Selection, AClickOnASegmentSelectsItAndMakesItsPhaseCurrent) {
  segment(0, 727, 84, 727, 0);
  LINE_STRUCT* climb = segment(84, 727, 168, 637, 5000);
  // Halfway along the climb, at x 126, the line is at y 682, so this click is 2 pixels off and
  // still hits.
  model->pick_line(ws, 126, 684);
  EXPECT_EQ(model->selected_line, climb);
  EXPECT_EQ(climb->highlighted, 1);
  EXPECT_EQ(model->current.id, 101);
  EXPECT_EQ(model->current.phase_class, phase_class::kClimb);
  EXPECT_EQ(model->current_phase(ws), 101);
}

TEST_F(Selection, AnArrowIsSelectedWithAllItsSegments) {
  LINE_STRUCT* level = segment(0, 727, 84, 727, 0);
  add_arrow(ws, {{300, 100}, {300, 200}, {400, 200}}, nullptr, false);
  model->pick_line(ws, 40, 729);
  model->pick_line(ws, 350, 198);
  // The first click hit the level segment 2 pixels off. The second replaces it, so its highlight
  // has to go while the pointer to it is kept.
  EXPECT_EQ(model->previous_selected_line, level);
  EXPECT_EQ(model->selected_line, &model->arrows.back());
  EXPECT_EQ(level->highlighted, 0);
  for (const LINE_STRUCT& s : model->arrows) EXPECT_EQ(s.highlighted, 1);
  // An arrow leaves the current phase alone.
  EXPECT_EQ(model->current.id, 1);
  // Nothing is near 600, 600: a miss clears the selection and the highlight of the whole arrow,
  // yet the arrow stays on record as the previous selection.
  model->pick_line(ws, 600, 600);
  EXPECT_EQ(model->selected_line, nullptr);
  EXPECT_EQ(model->previous_selected_line, &model->arrows.back());
  for (const LINE_STRUCT& s : model->arrows) EXPECT_EQ(s.highlighted, 0);
}

TEST_F(Selection, SegmentsOfTheProfileLineWinOverArrows) {
  LINE_STRUCT* level = segment(0, 500, 200, 500, 0);
  add_arrow(ws, {{0, 500}, {200, 500}}, nullptr, false);
  // Both lines run through this point, and the arrow was added last, so neither distance nor age
  // in favour of the newest may decide.
  model->pick_line(ws, 100, 500);
  EXPECT_EQ(model->selected_line, level);
}

struct ToleranceCase {
  std::int16_t screen_class;
  int miss;  // pixels off the line
  bool hit;
};

TEST_F(Selection, TheToleranceShrinksOnSmallerScreens) {
  const ToleranceCase cases[] = {{0, 7, true},  {0, 8, false}, {1, 5, true},
                                 {1, 6, false}, {2, 3, true},  {2, 4, false}};
  LINE_STRUCT* level = segment(0, 500, 200, 500, 0);
  for (const ToleranceCase& c : cases) {
    ws.state.ScreenClass = c.screen_class;
    // The page is reused between cases: a miss right after a hit, such as 8 pixels after 7, passes
    // because the miss clears the selection.
    model->pick_line(ws, 100, 500 + c.miss);
    EXPECT_EQ(model->selected_line == level, c.hit) << c.screen_class << " " << c.miss;
  }
}

TEST_F(Selection, AClickBesideEveryBoxPicksTheLineScrolledIntoView) {
  segment(0, 727, 300, 500, 3000);
  LINE_STRUCT* level = segment(300, 500, 600, 500, 3000);
  ws.page().view.left_column = 10;  // 120 pixels scrolled off
  ChangeReport report;
  report.x = 20;
  report.y = 26;
  // Ten columns of 12 pixels are scrolled off, so pointer 280 means 400 on the page, inside the
  // level segment. Taken unshifted, 280 would lie left of its start at 300.
  report.pointer_x = 400 - 120;
  report.pointer_y = 502;
  ASSERT_EQ(pick_box(ws, true, report), kOk);
  EXPECT_EQ(ws.page().context.current_box, nullptr);
  EXPECT_EQ(model->selected_line, level);
  EXPECT_EQ(model->current.id, 201);
}

}  // namespace
}  // namespace lp::test

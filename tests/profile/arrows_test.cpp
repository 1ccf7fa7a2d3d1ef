/*
 * Checks how arrows on the profile graph are made, tied to boxes, moved and deleted, and how
 * segments read from a file join them. An arrow is a run of line segments in model->arrows, each
 * starting where the one before ends, with the head on the last. add_arrow turns points of the
 * scrolled view into such a run, puts it at the front of the list and may place a step on the
 * phase it points at. Segments that are read go through append_line_record first and get their box
 * from link_arrows_to_boxes once all are in.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "profile/line_records.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

using Arrows = ProfilePage;

// Reduces a segment to its two ends, so that a comparison ignores the head, the list number and
// the box.
std::array<int, 4> points(const LINE_STRUCT& s) {
  return {s.x1, s.y1, s.x2, s.y2};
}

TEST_F(Arrows, NeedAtLeastTwoPoints) {
  // 87 is the refusal for one point as well as for none, and nothing may be added to the list.
  EXPECT_EQ(add_arrow(ws, {{10, 10}}, nullptr, false), 87);
  EXPECT_EQ(add_arrow(ws, {}, nullptr, false), 87);
  EXPECT_TRUE(model->arrows.empty());
}

TEST_F(Arrows, SegmentsRunThroughThePointsInGraphPixels) {
  ws.page().view.left_column = 3;  // 36 pixels scrolled off
  ASSERT_EQ(add_arrow(ws, {{10, 100}, {50, 100}, {100, 150}}, nullptr, false), kOk);
  ASSERT_EQ(model->arrows.size(), 2u);
  const LINE_STRUCT& first = model->arrows.front();
  const LINE_STRUCT& last = model->arrows.back();
  // The scroll of 3 columns of 12 pixels is added to x and not to y: 10 + 36 = 46 and 50 + 36 =
  // 86. The next segment starts at that same 86.
  EXPECT_EQ(points(first), (std::array<int, 4>{46, 100, 86, 100}));
  EXPECT_EQ(points(last), (std::array<int, 4>{86, 100, 136, 150}));
  EXPECT_EQ(first.list, line_list::kArrow);
  // A segment that another one continues keeps a head of zeros.
  EXPECT_EQ(first.head, (std::array<std::int16_t, 4>{}));
  // 6 pixels back along the 45 degree segment and 3 to either side.
  EXPECT_EQ(last.head, (std::array<std::int16_t, 4>{130, 148, 134, 144}));
  EXPECT_EQ(ws.state.PageChanged, 1);
}

TEST_F(Arrows, ArrowheadOfAnAxisParallelSegment) {
  LINE_STRUCT s;
  s.x1 = 40;
  s.y1 = 50;
  s.x2 = 100;
  s.y2 = 50;
  compute_arrowhead(s);
  // The head holds two points, 6 pixels back from the end and 3 to each side: 100 - 6 = 94, then
  // 50 + 3 and 50 - 3. The point on the right hand of the direction comes first, which is why the
  // upward arrow below gives 43 before 37.
  EXPECT_EQ(s.head, (std::array<std::int16_t, 4>{94, 53, 94, 47}));
  s.x2 = 40;
  s.y2 = 10;  // pointing up
  compute_arrowhead(s);
  EXPECT_EQ(s.head, (std::array<std::int16_t, 4>{43, 16, 37, 16}));
}

TEST_F(Arrows, TheNewestArrowComesFirst) {
  add_arrow(ws, {{0, 0}, {50, 50}}, nullptr, false);
  add_arrow(ws, {{200, 0}, {250, 50}}, nullptr, false);
  // The tests rely on this order: front() is the first segment of the arrow added last.
  EXPECT_EQ(model->arrows.front().x1, 200);
  EXPECT_EQ(model->arrows.back().x1, 0);
}

TEST_F(Arrows, TheBoxUnderTheFirstPointOwnsTheArrow) {
  TEXTBOX& box = step_box(10, 20);  // visible row 18
  // With cells of 12 by 19 pixels this is x 125, y 345, just inside column 10 of visible row 18.
  add_arrow(ws, {{10 * 12 + 5, 18 * 19 + 3}, {300, 600}}, nullptr, false);
  EXPECT_EQ(model->arrows.front().box, &box);
  // One row below the box still counts.
  add_arrow(ws, {{20 * 12, 19 * 19 + 1}, {300, 600}}, nullptr, false);
  EXPECT_EQ(model->arrows.front().box, &box);
  add_arrow(ws, {{21 * 12, 18 * 19}, {300, 600}}, nullptr, false);  // right of it
  EXPECT_EQ(model->arrows.front().box, nullptr);
}

TEST_F(Arrows, AnUnplacedStepTakesThePhaseUnderTheArrowhead) {
  // The climb runs from (0, 727) to (500, 300), so at x 200 it passes y 556. An arrow ending at
  // (200, 560) points at it from 4 pixels below.
  segment(0, 727, 500, 300, 0, phase_class::kClimb);
  TEXTBOX& step = step_box(10, 20);
  step.flags = box_flag::kNewArrow;
  // No class is current: only an arrow ended for any class finds the phase.
  add_arrow(ws, {{125, 345}, {200, 560}}, &step, false);
  EXPECT_EQ(step.step_phase, kNoPhase);
  add_arrow(ws, {{125, 345}, {200, 560}}, &step, true);
  EXPECT_EQ(step.step_phase, 101);
  // The step's time comes from the x of the second head point, not from the arrow's end, and is
  // rounded to whole minutes.
  int head_x = model->arrows.front().head[2];
  EXPECT_EQ(step.step_time, seconds_to_minutes(x_to_time(model->layout, head_x)));
  // Once the step is placed, the mark that it waits for a new arrow must be gone.
  EXPECT_EQ(step.flags & box_flag::kNewArrow, 0);
}

TEST_F(Arrows, TheCurrentClassFindsThePhaseToo) {
  segment(0, 727, 500, 300, 0, phase_class::kClimb);
  TEXTBOX& step = step_box(10, 20);
  // With this phase current, the arrow finds it without the "any class" argument of the test
  // above.
  model->current = CurrentPhase{101, phase_class::kClimb};
  add_arrow(ws, {{125, 345}, {200, 560}}, &step, false);
  EXPECT_EQ(step.step_phase, 101);
}

TEST_F(Arrows, DeletingAnySegmentRemovesTheWholeArrowAndUnplacesItsStep) {
  TEXTBOX& step = step_box(10, 20, 101, 15);
  // This arrow has no box and ends up behind the step's three segments. It must survive the
  // deletion.
  add_arrow(ws, {{400, 10}, {450, 60}}, nullptr, false);
  add_arrow(ws, {{0, 0}, {50, 50}, {100, 50}, {150, 90}}, &step, false);
  ASSERT_EQ(model->arrows.size(), 4u);
  // Adding arrows has set the flag already, so it is cleared to show that deleting sets it too.
  ws.state.PageChanged = 0;
  // The second element is the middle segment of the step's arrow, so the run has to be followed in
  // both directions.
  delete_arrow(ws, *std::next(model->arrows.begin()));
  ASSERT_EQ(model->arrows.size(), 1u);
  EXPECT_EQ(model->arrows.front().x1, 400);
  EXPECT_EQ(step.step_phase, kNoPhase);
  EXPECT_EQ(ws.state.PageChanged, 1);
}

TEST_F(Arrows, DeleteCanLeaveTheStepItsPhase) {
  TEXTBOX& step = step_box(10, 20, 101, 15);
  add_arrow(ws, {{0, 0}, {50, 50}}, &step, false);
  // The last argument keeps the step on its phase although its arrow goes.
  delete_arrow(ws, model->arrows.front(), true);
  EXPECT_TRUE(model->arrows.empty());
  EXPECT_EQ(step.step_phase, 101);
}

TEST_F(Arrows, DeletingTheSelectedArrowClearsTheSelection) {
  add_arrow(ws, {{0, 0}, {50, 50}}, nullptr, false);
  // Both selections point into the list itself and would dangle if they outlived the erased
  // segment.
  model->selected_line = &model->arrows.front();
  model->previous_selected_line = &model->arrows.front();
  delete_arrow(ws, model->arrows.front());
  EXPECT_EQ(model->selected_line, nullptr);
  EXPECT_EQ(model->previous_selected_line, nullptr);
}

TEST_F(Arrows, ADeletedStepTakesItsArrowAlongWithAutomaticPlacement) {
  TEXTBOX& step = step_box(10, 20, 101, 15);
  add_arrow(ws, {{0, 0}, {50, 50}}, &step, false);
  model->box_removed(ws, step);
  EXPECT_TRUE(model->arrows.empty());
}

// The same page with automatic placement switched off. The settings come from a static function
// because they are an argument to the base constructor, which runs before the object's own members
// exist.
class ArrowsWithoutPlacement : public ProfilePage {
 protected:
  static InitSettings settings() {
    InitSettings s;
    s.flags.AUTO_PROFILE_OFF = true;
    return s;
  }
  ArrowsWithoutPlacement() : ProfilePage(settings()) {}
};

TEST_F(ArrowsWithoutPlacement, ADeletedStepOnlyUnlinksItsArrow) {
  TEXTBOX& step = step_box(10, 20, 101, 15);
  add_arrow(ws, {{0, 0}, {50, 50}}, &step, false);
  model->box_removed(ws, step);
  ASSERT_EQ(model->arrows.size(), 1u);
  // The arrow stays on the graph, but it must not keep a pointer to a box that is going away.
  EXPECT_EQ(model->arrows.front().box, nullptr);
}

TEST_F(Arrows, AMovedBoxDrawsItsArrowFromTheMiddleOfItsLeftArea) {
  TEXTBOX& step = step_box(10, 20, 101, 15);
  add_arrow(ws, {{0, 0}, {100, 50}, {300, 600}}, &step, false);
  step.col = 30;
  step.row = 12;
  // last_line is an index, so 1 means two lines of 19 pixels. Their middle is 19 pixels below the
  // box's top, which gives y = 10 * 19 + 19 = 209.
  step.left->last_line = 1;
  model->box_moved(ws, step);
  const LINE_STRUCT& first = model->arrows.front();
  EXPECT_EQ(first.x1, 30 * 12 + 12);
  EXPECT_EQ(first.y1, (12 - 2) * 19 + 19);
  // Only the start of the first segment follows the box; the rest of the arrow stays where it was
  // drawn.
  EXPECT_EQ(points(model->arrows.back()), (std::array<int, 4>{100, 50, 300, 600}));
}

TEST_F(Arrows, ASingleSegmentArrowTurnsItsHeadWhenItsBoxMoves) {
  TEXTBOX& step = step_box(10, 20, 101, 15);
  add_arrow(ws, {{0, 50}, {100, 50}}, &step, false);
  step.col = 8;  // now straight above the end
  step.row = 2;
  step.left->width = 1;
  model->box_moved(ws, step);
  const LINE_STRUCT& arrow = model->arrows.front();
  // One column of 12 pixels puts the middle at 8 * 12 + 6 = 102, and one line of 19 puts it at 19
  // / 2 = 9 in whole pixels.
  EXPECT_EQ(points(arrow), (std::array<int, 4>{102, 9, 100, 50}));
  LINE_STRUCT expected = arrow;
  compute_arrowhead(expected);
  EXPECT_EQ(arrow.head, expected.head);
  // These are the head points from before the move. Without this check a head that was never
  // recomputed could go unnoticed.
  EXPECT_NE(arrow.head, (std::array<std::int16_t, 4>{94, 53, 94, 47}));
}

TEST_F(Arrows, ReadArrowsBelongToTheBoxAtTheirFirstPoint) {
  TEXTBOX& step = step_box(10, 20, 101, 15);  // visible row 18
  // The records hold graph pixels already, so the scrolled view must not shift the search for the
  // box.
  ws.page().view.left_column = 2;
  auto add = [&](int x1, int y1, int x2, int y2) {
    LINE_STRUCT s;
    s.list = line_list::kArrow;
    s.x1 = static_cast<std::int16_t>(x1);
    s.y1 = static_cast<std::int16_t>(y1);
    s.x2 = static_cast<std::int16_t>(x2);
    s.y2 = static_cast<std::int16_t>(y2);
    append_line_record(*model, s);
  };
  add(10 * 12 + 3, 18 * 19 + 2, 300, 400);  // from inside the box
  add(300, 400, 320, 600);                  // the same arrow goes on
  add(600, 50, 650, 90);                    // another arrow, from nowhere
  link_arrows_to_boxes(ws);
  // The middle element is the second record. The box is tied to the segment that ends the arrow,
  // not to the one that starts inside the box, and arrow_of_box finds it there.
  auto it = model->arrows.begin();
  EXPECT_EQ(it->box, nullptr);
  EXPECT_EQ((++it)->box, &step);
  EXPECT_EQ((++it)->box, nullptr);
  EXPECT_EQ(arrow_of_box(*model, step), &*std::next(model->arrows.begin()));
}

TEST(LineRecords, ReadSegmentsGoToTheirListInOrder) {
  ProfileModel model;
  LINE_STRUCT line;
  line.x1 = 5;
  EXPECT_EQ(append_line_record(model, line), kOk);
  line.x1 = 6;
  EXPECT_EQ(append_line_record(model, line), kOk);
  line.list = line_list::kArrow;
  EXPECT_EQ(append_line_record(model, line), kOk);
  line.list = 2;
  // A list number that is neither plain lines nor arrows is refused, and neither list grows.
  EXPECT_EQ(append_line_record(model, line), 87);
  ASSERT_EQ(model.lines.size(), 2u);
  EXPECT_EQ(model.lines.back().x1, 6);
  EXPECT_EQ(model.arrows.size(), 1u);
}

TEST(LineRecords, HeadsGoWhereADrawnRunEnds) {
  // The first two segments meet at x 50 and form one run. The third starts at 200, away from the
  // second's end at 100, and is a run of its own.
  LineList list(3);
  auto it = list.begin();
  *it++ = LINE_STRUCT{0, 1, 0, 0, 50, 0, nullptr, {}, 0, 0, 0, 0, 0};
  *it++ = LINE_STRUCT{0, 1, 50, 0, 100, 0, nullptr, {}, 0, 0, 0, 0, 0};  // joined
  *it = LINE_STRUCT{0, 1, 200, 0, 250, 0, nullptr, {}, 0, 0, 0, 0, 0};
  finish_arrowheads(list);
  it = list.begin();
  EXPECT_EQ(it->head, (std::array<std::int16_t, 4>{}));
  // -3 + 0.5 truncates towards zero.
  EXPECT_EQ((++it)->head, (std::array<std::int16_t, 4>{94, 3, 94, -2}));
  // Nothing follows the last segment, so it ends its run too: 250 - 6 = 244.
  EXPECT_EQ((++it)->head, (std::array<std::int16_t, 4>{244, 3, 244, -2}));
}

}  // namespace
}  // namespace lp::test

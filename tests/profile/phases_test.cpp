/*
 * Builds flight profiles segment by segment and checks the class, number, order and values each
 * segment ends up with. Segments come in by three routes: raw pixels with an optional class, mouse
 * clicks that are snapped and rounded, and dialog values in minutes and feet. An id is the class
 * times a hundred plus the position within that class from left to right, so adding, deleting or
 * reclassifying a segment can renumber others. Steps refer to their phase by this id and have to
 * be updated along with it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "profile/profile_lookup.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

using Phases = ProfilePage;

std::vector<std::int16_t> phase_ids(const ProfileModel& model) {
  std::vector<std::int16_t> ids;
  for (const LINE_STRUCT& s : model.lines) ids.push_back(s.phase);
  return ids;
}

struct DrawnSegment {
  int x1, y1, x2, y2;
  std::int32_t altitude_end;
  std::int16_t expected_id;
};

// No class is passed, so it is derived from the segment itself. Each row starts where the one
// before it ended, and the ids count up per class: the second landing is 402 and the second cruise
// 202.
TEST_F(Phases, AutomaticClassFollowsTheCourseOfTheLine) {
  const DrawnSegment drawn[] = {
      {0, 727, 84, 727, 0, 1},          // first and level: Pre-flight
      {84, 727, 168, 637, 5000, 101},   // up: Climb
      {168, 637, 300, 637, 3000, 201},  // level at 3000 feet: Cruise
      {300, 637, 400, 700, 600, 301},   // down: Descent
      {400, 700, 500, 700, 50, 401},    // level at 50 feet: Landing
      {500, 700, 600, 705, -99, 402},   // 5 pixels is still level
      {600, 705, 700, 705, -100, 202},  // -100 feet counts as flying
  };
  for (const DrawnSegment& d : drawn) {
    LINE_STRUCT* added = segment(d.x1, d.y1, d.x2, d.y2, d.altitude_end);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->phase, d.expected_id) << d.x1;
  }
  EXPECT_EQ(ws.state.PageChanged, 1);
}

// The segment at x 200 is first in the list when it is added, so it also becomes Pre-flight. The
// second one starts at x 0, goes in front and takes number 1. The earlier one is renumbered but
// keeps its class.
TEST_F(Phases, ALevelSegmentFirstInTheListIsPreflightWhateverItsAltitude) {
  LINE_STRUCT* later = segment(200, 600, 300, 600, 3000);
  LINE_STRUCT* first = segment(0, 600, 100, 600, 3000);
  EXPECT_EQ(first->phase, 1);
  EXPECT_EQ(later->phase, 2);  // Pre-flight when it came, renumbered behind the new one
}

// The limit applies to the length of the segment, not to its width: 4 across and 5 down give the
// root of 41, about 6.4. A refused segment returns null and leaves the line unchanged.
TEST_F(Phases, SegmentsShorterThanSevenPixelsAreNotAdded) {
  EXPECT_EQ(segment(0, 0, 6, 0), nullptr);
  EXPECT_EQ(segment(0, 0, 4, 5), nullptr);  // 6.4 pixels
  EXPECT_NE(segment(0, 0, 7, 0), nullptr);
  EXPECT_EQ(model->lines.size(), 1u);
}

// Two segments start at x 100, and the one with the smaller y, which is higher on the page, comes
// first. The ids follow this order and not the order of adding: the cruise added first ends up as
// 202.
TEST_F(Phases, TheLineStaysSortedByStartThenHeight) {
  segment(300, 500, 400, 500, 0, phase_class::kCruise);
  segment(100, 500, 200, 500, 0, phase_class::kCruise);
  segment(100, 400, 200, 300, 0, phase_class::kClimb);
  std::vector<std::pair<int, int>> starts;
  for (const LINE_STRUCT& s : model->lines) starts.emplace_back(s.x1, s.y1);
  EXPECT_EQ(starts, (std::vector<std::pair<int, int>>{{100, 400}, {100, 500}, {300, 500}}));
  EXPECT_EQ(phase_ids(*model), (std::vector<std::int16_t>{101, 201, 202}));
}

// The two ends are swapped as whole points. Swapping the pixels alone would leave minute 20 and
// 2000 feet at the left end. Since y grows downwards, going from 700 to 600 is a climb.
TEST_F(Phases, ABackwardSegmentKeepsEachTimeAndAltitudeWithItsPoint) {
  NewSegment drawn;
  drawn.x1 = 200;
  drawn.y1 = 600;
  drawn.x2 = 100;
  drawn.y2 = 700;
  drawn.time_start = 20;
  drawn.time_end = 10;
  drawn.altitude_start = 2000;
  drawn.altitude_end = 1000;
  LINE_STRUCT* s = add_phase_segment(ws, drawn);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->x1, 100);
  EXPECT_EQ(s->y1, 700);
  EXPECT_EQ(s->time_start, 10);
  EXPECT_EQ(s->altitude_start, 1000);
  EXPECT_EQ(s->x2, 200);
  EXPECT_EQ(s->time_end, 20);
  EXPECT_EQ(s->altitude_end, 2000);
  EXPECT_EQ(s->phase, 101);  // it rises to the right
}

TEST_F(Phases, StepsStayWithTheirPhaseWhenTheClassIsRenumbered) {
  segment(300, 700, 400, 600, 0, phase_class::kClimb);
  TEXTBOX& late = step_box(30, 20, 101, 28);
  // This climb starts further left and takes over id 101, so the step has to follow its own
  // segment to 102. Left at 101, it would silently belong to the new climb.
  segment(100, 700, 200, 600, 0, phase_class::kClimb);
  EXPECT_EQ(late.step_phase, 102);
  TEXTBOX& early = step_box(10, 20, 101, 12);
  // This one lands between the other two: the late climb moves on to 103, while the early one
  // keeps 101.
  segment(200, 700, 300, 600, 0, phase_class::kClimb);
  EXPECT_EQ(phase_ids(*model), (std::vector<std::int16_t>{101, 102, 103}));
  EXPECT_EQ(early.step_phase, 101);
  EXPECT_EQ(late.step_phase, 103);
}

TEST_F(Phases, DrawnSegmentsSnapAndRoundTheirValues) {
  // Each call returns the point it really used after snapping, and the next call has to start from
  // it for the segments to join.
  PixelPoint at = add_drawn_segment(ws, {0, 727}, {84, 729});  // within 3: level
  EXPECT_EQ(at.x, 84);
  EXPECT_EQ(at.y, 727);
  EXPECT_EQ(model->lines.back().phase, 1);
  // At 8.4 pixels a minute, x 170 is 20.24 minutes, stored as 20. At 0.018 pixels a foot, y 545 is
  // 272 pixels above -5000 feet, or 10111 feet, stored as 10110.
  at = add_drawn_segment(ws, at, {170, 545});
  const LINE_STRUCT& climb = model->lines.back();
  EXPECT_EQ(climb.phase, 101);
  EXPECT_EQ(climb.time_start, 10);
  EXPECT_EQ(climb.time_end, 20);  // 1214 seconds
  EXPECT_EQ(climb.altitude_start, 0);
  EXPECT_EQ(climb.altitude_end, 10110);  // 10111 feet
  // A click left of the last point drops straight down from it.
  at = add_drawn_segment(ws, at, {160, 673});
  EXPECT_EQ(at.x, 170);
  EXPECT_EQ(model->lines.back().phase, 301);
  // One pixel off 673 still snaps to level, and y 673 is 144 pixels above the bottom: 8000 - 5000
  // = 3000 feet.
  at = add_drawn_segment(ws, at, {300, 672});
  EXPECT_EQ(model->lines.back().phase, 201);  // level at 3000 feet: Cruise
  EXPECT_EQ(model->lines.back().altitude_end, 3000);
  at = add_drawn_segment(ws, at, {302, 726});
  // y 726 is 91 pixels above the bottom, about 56 feet, which rounds to 60.
  at = add_drawn_segment(ws, at, {400, 726});
  EXPECT_EQ(model->lines.back().phase, 401);  // level at 60 feet: Landing
}

TEST_F(Phases, LineModeIgnoresTheSplitGridBand) {
  EXPECT_FALSE(inside_break_band(*model, 400));  // no band on this scale
  model->scale.kind = 2;
  model->scale.altitude_min = 0;
  model->scale.break_low = 10000;
  model->scale.break_high = 30000;
  // The band edges, 380 and 437, come from the layout, so it is computed again after the scale
  // fields change. The edges themselves do not count as inside.
  layout_profile(ws);
  EXPECT_TRUE(inside_break_band(*model, 400));
  EXPECT_FALSE(inside_break_band(*model, 380));
  EXPECT_FALSE(inside_break_band(*model, 437));
}

struct DefineCase {
  std::int16_t phase_class;
  std::int32_t start;
  std::int32_t duration;
  double start_altitude;
  double end_altitude;
  // expected segment, or none when y1 is -1
  int x1, y1, x2, y2;
};

// The cases build on each other, as each drawn segment stays in the line. Ten minutes are 84
// pixels and 5000 feet are 90, so the first case runs from 0,727 to 84,637. In the fourth case 100
// feet is under two pixels. Drawing nothing still returns kOk and shows no message.
TEST_F(Phases, DefinePhaseDrawsTheDialogValues) {
  const DefineCase cases[] = {
      {phase_class::kClimb, 0, 10, 0, 5000, 0, 727, 84, 637},
      // a level class draws at the end altitude
      {phase_class::kCruise, 10, 20, 1000, 5000, 84, 637, 252, 637},
      // negative duration: a vertical descent
      {phase_class::kDescent, 30, -5, 5000, 0, 252, 637, 252, 727},
      // vertical and under 7 pixels: nothing
      {phase_class::kDescent, 30, 0, 100, 0, 0, -1, 0, 0},
      // nothing at all to draw
      {phase_class::kCruise, 30, 0, 0, 0, 0, -1, 0, 0},
  };
  for (const DefineCase& c : cases) {
    std::size_t before = model->lines.size();
    EXPECT_EQ(
        define_phase(ws, c.phase_class, c.start, c.duration, c.start_altitude, c.end_altitude),
        kOk);
    if (c.y1 < 0) {
      EXPECT_EQ(model->lines.size(), before) << c.start;
      continue;
    }
    ASSERT_EQ(model->lines.size(), before + 1) << c.start;
    // Number 1 is enough for the lookup because no class is drawn twice in this table.
    const LINE_STRUCT& s = *phase_by_id(*model, phase_id(c.phase_class, 1));
    EXPECT_EQ((std::array<int, 4>{s.x1, s.y1, s.x2, s.y2}),
              (std::array<int, 4>{c.x1, c.y1, c.x2, c.y2}))
        << c.start;
    EXPECT_EQ(s.time_start, c.start);
    // A negative duration counts as zero, so start and end time are equal.
    EXPECT_EQ(s.time_end, c.start + std::max(0, c.duration));
    // The dialog is left ready for the next phase, which begins at the time and altitude where
    // this one ended.
    EXPECT_EQ(model->dialog.start_time, s.time_end);
    EXPECT_EQ(model->dialog.duration, 0);
    EXPECT_EQ(model->dialog.start_altitude, c.end_altitude);
    EXPECT_EQ(model->dialog.end_altitude, c.end_altitude);
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Phases, DefinePhaseRefusesValuesOutsideTheAxes) {
  struct Bad {
    std::int32_t start, duration;
    double from, to;
  };
  // One value is out of range in each row: a foot below the lowest altitude, a foot above the
  // highest, a start before zero, and an end at 115 + 6 = 121 on an axis of 120 minutes.
  const Bad cases[] = {
      {0, 10, -4001, 0},
      {0, 10, 0, 40001},
      {-1, 10, 0, 0},
      {115, 6, 0, 1000},
  };
  for (const Bad& c : cases) {
    EXPECT_EQ(define_phase(ws, phase_class::kClimb, c.start, c.duration, c.from, c.to), 301);
  }
  EXPECT_TRUE(model->lines.empty());
  ASSERT_EQ(ui.boxes.size(), 4u);
  EXPECT_EQ(ui.boxes[0].text, "Error <301> : [Illegal profile]");
  // The edges themselves are inside.
  EXPECT_EQ(define_phase(ws, phase_class::kClimb, 110, 10, -4000, 40000), kOk);
  EXPECT_EQ(model->lines.size(), 1u);
}

TEST_F(Phases, DeletingAClimbDeletesItsStepsAndRenumbersTheOtherClimbs) {
  segment(0, 700, 84, 600, 0, phase_class::kClimb);
  LINE_STRUCT* second = segment(84, 600, 168, 500, 0, phase_class::kClimb);
  // These values are set by hand so that they can be recognised in the dialog once the segment
  // behind this one is deleted.
  second->time_end = 20;
  second->altitude_end = 9000;
  LINE_STRUCT* third = segment(168, 500, 252, 400, 0, phase_class::kClimb);
  segment(252, 400, 300, 400, 9000, phase_class::kCruise);
  TEXTBOX& doomed = step_box(10, 20, 101, 5);
  TEXTBOX& kept = step_box(20, 20, 103, 25);
  ASSERT_EQ(ws.page().step_list.steps, doomed.exercise.get());
  // The step of the deleted climb goes too, so doomed must not be used from here on. The remaining
  // step becomes head of the list and number 1.
  delete_phase(ws, *model->lines.begin());
  EXPECT_EQ(phase_ids(*model), (std::vector<std::int16_t>{101, 102, 201}));
  EXPECT_EQ(third->phase, 102);
  EXPECT_EQ(kept.step_phase, 102);
  EXPECT_EQ(ws.page().step_list.steps, kept.exercise.get());
  EXPECT_EQ(kept.exercise->number, 1);
  // The dialog goes on from the start of the deleted first segment.
  EXPECT_EQ(model->dialog.start_time, 0);
  // With a segment left in front of the deleted one, the dialog continues from that segment's end:
  // minute 20 at 9000 feet.
  delete_phase(ws, *third);
  EXPECT_EQ(model->dialog.start_time, 20);
  EXPECT_EQ(model->dialog.start_altitude, 9000);
  EXPECT_EQ(ws.page().step_list.steps, nullptr);
  EXPECT_EQ(phase_ids(*model), (std::vector<std::int16_t>{101, 201}));
}

TEST_F(Phases, ChangingTheClassMovesTheStepsAlong) {
  LINE_STRUCT* climb = segment(0, 700, 84, 600, 0, phase_class::kClimb);
  segment(84, 600, 168, 500, 0, phase_class::kClimb);
  segment(168, 500, 252, 500, 0, phase_class::kCruise);
  TEXTBOX& step = step_box(10, 20, 101, 5);
  // The second climb inherits id 101 and the old cruise moves to 202. The step has to move to 201,
  // or it would end up with the wrong climb.
  change_phase_class(ws, *climb, phase_class::kCruise);
  EXPECT_EQ(phase_ids(*model), (std::vector<std::int16_t>{201, 101, 202}));
  EXPECT_EQ(step.step_phase, 201);
}

// The first phase of a class has no suffix. An id whose class has no name is shown as its number,
// and an unknown class gives an empty name.
TEST(PhaseNames, AsTheStepEditorShowsThem) {
  EXPECT_EQ(phase_name(101), "Climb");
  EXPECT_EQ(phase_name(1), "Pre-flight");
  EXPECT_EQ(phase_name(302), "Descent_2");
  EXPECT_EQ(phase_name(kNoPhase), "NONE");
  EXPECT_EQ(phase_name(950), "950");
  EXPECT_EQ(phase_class_name(4), "Landing");
  EXPECT_EQ(phase_class_name(5), "");
}

}  // namespace
}  // namespace lp::test

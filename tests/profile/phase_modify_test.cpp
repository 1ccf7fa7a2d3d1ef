/*
 * Changes one phase of a joined flight profile and checks how the change spreads to the other
 * segments, the steps and their arrows. modify_phase takes a phase, its new duration and its new
 * end altitude. The expected pixels follow from the default scale: ten minutes are 84 pixels wide,
 * 5000 feet are 90 pixels high, and 0 feet lies at y 727. phase_dialog_modify goes further, as it
 * can also delete the phase or give it another class.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "profile/profile_arrows.h"
#include "profile/profile_lookup.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

InitSettings without_placement() {
  InitSettings settings;
  settings.flags.AUTO_PROFILE_OFF = true;
  return settings;
}

// Pre-flight 0-10 min at 0 ft, Climb 10-20 min to 5000 ft, Cruise 20-40 min,
// Descent 40-50 min to 0 ft, all joined. Placement is off: only the geometry
// and the steps' times and flags are looked at here.
class ModifyPhase : public ProfilePage {
 protected:
  ModifyPhase() : ProfilePage(without_placement()) {}

  LINE_STRUCT* preflight = nullptr;
  LINE_STRUCT* climb = nullptr;
  LINE_STRUCT* cruise = nullptr;
  LINE_STRUCT* descent = nullptr;

  void SetUp() override {
    ProfilePage::SetUp();
    ASSERT_EQ(define_phase(ws, phase_class::kPreflight, 0, 10, 0, 0), kOk);
    ASSERT_EQ(define_phase(ws, phase_class::kClimb, 10, 10, 0, 5000), kOk);
    ASSERT_EQ(define_phase(ws, phase_class::kCruise, 20, 20, 5000, 5000), kOk);
    ASSERT_EQ(define_phase(ws, phase_class::kDescent, 40, 10, 5000, 0), kOk);
    ASSERT_EQ(model->lines.size(), 4u);
    // The line is sorted by start, so walking it yields the phases in the order they were defined.
    // The tests hold these pointers while the line changes, which relies on the segments keeping
    // their addresses.
    auto it = model->lines.begin();
    preflight = &*it++;
    climb = &*it++;
    cruise = &*it++;
    descent = &*it;
  }

  static std::array<int, 4> points(const LINE_STRUCT& s) { return {s.x1, s.y1, s.x2, s.y2}; }
};

// The climb grows from 10 to 20 minutes, so what follows it moves right by 84 pixels, and 10000
// feet is y 727 - 180 = 547. The level cruise takes the new altitude at both ends; the descent
// takes it at its start and still ends at 0 feet.
TEST_F(ModifyPhase, ASlopedPhaseDragsTheJoinedLevelPhaseAndTheNextStart) {
  TEXTBOX& own = step_box(10, 30, climb->phase, 15);
  TEXTBOX& later = step_box(20, 30, cruise->phase, 25);
  TEXTBOX& earlier = step_box(5, 30, preflight->phase, 5);
  modify_phase(ws, *climb, 20, 10000);
  EXPECT_EQ(points(*preflight), (std::array<int, 4>{0, 727, 84, 727}));
  EXPECT_EQ(points(*climb), (std::array<int, 4>{84, 727, 252, 547}));
  EXPECT_EQ(points(*cruise), (std::array<int, 4>{252, 547, 420, 547}));
  EXPECT_EQ(points(*descent), (std::array<int, 4>{420, 547, 504, 727}));
  EXPECT_EQ(climb->time_end, 30);
  EXPECT_EQ(climb->altitude_end, 10000);
  EXPECT_EQ(cruise->altitude_start, 10000);
  EXPECT_EQ(cruise->altitude_end, 10000);
  EXPECT_EQ((std::array<int, 2>{cruise->time_start, cruise->time_end}),
            (std::array<int, 2>{30, 50}));
  EXPECT_EQ(descent->altitude_start, 10000);
  EXPECT_EQ(descent->altitude_end, 0);
  EXPECT_EQ(descent->time_end, 60);
  // Minute 15 lies inside the climb before and after the change, so this time stays. The cruise
  // step travels with its phase: 25 + 10 = 35.
  EXPECT_EQ(own.step_time, 15);
  EXPECT_EQ(later.step_time, 35);
  EXPECT_EQ(earlier.step_time, 5);
  EXPECT_TRUE(own.flags & box_flag::kNewArrow);
  EXPECT_TRUE(later.flags & box_flag::kNewArrow);
  EXPECT_FALSE(earlier.flags & box_flag::kNewArrow);
  EXPECT_EQ(ws.state.PageChanged, 1);
}

TEST_F(ModifyPhase, ALevelPhaseStaysLevelAndItsNeighboursFollow) {
  TEXTBOX& own = step_box(20, 30, cruise->phase, 38);
  // 6000 feet is y 727 - 108 = 619, and ten minutes less pull the descent back from x 336 to x
  // 252.
  modify_phase(ws, *cruise, 10, 6000);
  EXPECT_EQ(points(*climb), (std::array<int, 4>{84, 727, 168, 619}));
  EXPECT_EQ(points(*cruise), (std::array<int, 4>{168, 619, 252, 619}));
  EXPECT_EQ(points(*descent), (std::array<int, 4>{252, 619, 336, 727}));
  EXPECT_EQ(climb->altitude_end, 6000);
  EXPECT_EQ(cruise->altitude_start, 6000);
  EXPECT_EQ(descent->altitude_start, 6000);
  EXPECT_EQ((std::array<int, 2>{descent->time_start, descent->time_end}),
            (std::array<int, 2>{30, 40}));
  // Its step keeps its time inside the shorter phase.
  EXPECT_EQ(own.step_time, 30);
}

TEST_F(ModifyPhase, AZeroDurationPullsTheLaterPhasesBack) {
  // The phase stays in the line as a segment of no length, and the end of the descent moves from x
  // 420 to 420 - 84 = 336.
  modify_phase(ws, *preflight, 0, 0);
  EXPECT_EQ(points(*preflight), (std::array<int, 4>{0, 727, 0, 727}));
  EXPECT_EQ(climb->x1, 0);
  EXPECT_EQ(climb->time_start, 0);
  EXPECT_EQ(descent->x2, 336);
}

TEST_F(ModifyPhase, ArrowsOfMovedStepsGoButTheStepsKeepTheirPhases) {
  TEXTBOX& step = step_box(20, 30, cruise->phase, 25);
  ASSERT_EQ(add_arrow(ws, {{300, 500}, {200, 630}}, &step, false), kOk);
  TEXTBOX& untouched = step_box(5, 30, preflight->phase, 5);
  ASSERT_EQ(add_arrow(ws, {{100, 500}, {40, 720}}, &untouched, false), kOk);
  // The altitude is unchanged, but five more minutes shift the cruise, so the arrow of its step no
  // longer fits.
  modify_phase(ws, *climb, 15, 5000);
  EXPECT_EQ(arrow_of_box(*model, step), nullptr);
  EXPECT_EQ(step.step_phase, cruise->phase);
  EXPECT_NE(arrow_of_box(*model, untouched), nullptr);
  EXPECT_EQ(model->arrows.size(), 1u);
}

TEST_F(ModifyPhase, TheDialogDeletesAPhaseOfNoDuration) {
  TEXTBOX& step = step_box(20, 30, cruise->phase, 25);
  (void)step;
  // The step goes with its phase, which empties the step list; its reference must not be used
  // after this call.
  phase_dialog_modify(ws, *cruise, 0, 5000);
  EXPECT_EQ(model->lines.size(), 3u);
  EXPECT_EQ(phase_by_id(*model, 201), nullptr);
  EXPECT_EQ(ws.page().step_list.steps, nullptr);
}

TEST_F(ModifyPhase, TheDialogGivesThePhaseTheClassOfItsNewSlope) {
  // From 5000 to 9000 feet the segment rises. Numbers run from left to right within a class, so it
  // becomes the second climb, 102.
  phase_dialog_modify(ws, *descent, 10, 9000);  // now rising
  EXPECT_EQ(class_of_phase(descent->phase), phase_class::kClimb);
  EXPECT_EQ(descent->phase, 102);
  // The first climb leaves its class, so 102 moves up to 101. It starts before the old cruise,
  // takes 201 and pushes that one to 202.
  phase_dialog_modify(ws, *climb, 10, 0);  // no longer rising
  EXPECT_EQ(class_of_phase(climb->phase), phase_class::kCruise);
  EXPECT_EQ(descent->phase, 101);
  EXPECT_EQ(climb->phase, 201);
  EXPECT_EQ(cruise->phase, 202);
}

}  // namespace
}  // namespace lp::test

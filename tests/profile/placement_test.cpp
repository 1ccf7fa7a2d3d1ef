/*
 * Places step boxes near the profile line and checks their cells, arrows and flags, first through
 * place_step and then through the dispatcher. A step's time gives a pixel on the line, the pixel
 * gives a page cell, and the box goes to a free place near it with an arrow back to the line.
 * Cells are 12 by 19 pixels, and the graph begins two rows down the page. A failed placement
 * returns 300 and leaves the box where it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "page/dispatch.h"
#include "page/text_edit.h"
#include "profile/profile_arrows.h"
#include "profile/step_placement.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

// Pre-flight 0-10 minutes at 0 feet, Climb 10-20 minutes to 10000 feet
// (pixels 84,727 to 168,547), Cruise 20-60 minutes at 10000 feet (up to
// x 504). The page starts with its initial-conditions step.
class Placement : public ProfilePage {
 protected:
  explicit Placement(InitSettings settings = {}) : ProfilePage(std::move(settings)) {}

  LINE_STRUCT* climb = nullptr;
  LINE_STRUCT* cruise = nullptr;

  void SetUp() override {
    ProfilePage::SetUp();
    ic_step();
    ASSERT_EQ(define_phase(ws, phase_class::kPreflight, 0, 10, 0, 0), kOk);
    ASSERT_EQ(define_phase(ws, phase_class::kClimb, 10, 10, 0, 10000), kOk);
    ASSERT_EQ(define_phase(ws, phase_class::kCruise, 20, 40, 10000, 10000), kOk);
    // The line is sorted by start time, so the climb is second and the cruise last.
    climb = &*std::next(model->lines.begin());
    cruise = &model->lines.back();
  }

  // A step as the create operation leaves it: flagged for an arrow.
  TEXTBOX& new_step(LINE_STRUCT* phase, std::int16_t time, int col = 50, int row = 46) {
    TEXTBOX& box = step_box(col, row, phase ? phase->phase : kNoPhase, time);
    // This replaces all flags, including the lock that a step without a phase gets from step_box.
    // Otherwise such a step would count as locked and no place would be looked for.
    box.flags = box_flag::kNewArrow;
    return box;
  }

  std::vector<std::array<int, 4>> arrow_of(const TEXTBOX& box) {
    std::vector<std::array<int, 4>> segments;
    // The lookup returns the last segment of the arrow, and arrow_run widens it to the whole run,
    // since an arrow with a corner has several segments. A box without an arrow gives an empty
    // list.
    LINE_STRUCT* last = arrow_of_box(*model, box);
    if (!last) return segments;
    ArrowRun run = arrow_run(*model, *last);
    for (auto it = run.first; it != run.end; ++it)
      segments.push_back({it->x1, it->y1, it->x2, it->y2});
    return segments;
  }

  static std::array<int, 2> cell(const TEXTBOX& box) { return {box.col, box.row}; }
};

TEST_F(Placement, ACruiseStepSitsFiveRowsAboveTheLineOneColumnBeforeItsTime) {
  TEXTBOX& step = new_step(cruise, 40);
  ASSERT_EQ(model->place_step(ws, step), kOk);
  // 40 minutes: pixel 336, column 28; the line at pixel 547 is row 30.
  EXPECT_EQ(cell(step), (std::array<int, 2>{27, 25}));
  // The arrow starts one column into the box, 28 x 12 = 336, at y 25 x 19 = 475, and stops 5
  // pixels short of the line at 547.
  EXPECT_EQ(arrow_of(step), (std::vector<std::array<int, 4>>{{336, 475, 336, 542}}));
  EXPECT_EQ(step.flags, 0);
  EXPECT_EQ(step.mark, box_mark::kNone);
  EXPECT_EQ(ws.state.flags & editor_flag::kProfileStepPlacement, 0);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Placement, AClimbStepStartsThreeColumnsBeforeItsTimeWithACorneredArrow) {
  TEXTBOX& step = new_step(climb, 15);
  ASSERT_EQ(model->place_step(ws, step), kOk);
  // 15 minutes: pixel 126, column 10; the line at column 10 is row 36.
  EXPECT_EQ(cell(step), (std::array<int, 2>{7, 33}));
  // The arrow leaves the box at x 8 x 12 = 96, which is left of its target at 126. It therefore
  // drops to 632, 5 pixels above the line, and then runs level to the step's time.
  EXPECT_EQ(arrow_of(step),
            (std::vector<std::array<int, 4>>{{96, 627, 96, 632}, {96, 632, 126, 632}}));
}

// The text covers the cell the step would normally get, row 25 at column 27. The step moves up one
// row and keeps its column; the text is not moved.
TEST_F(Placement, ABoxInTheWayMovesTheStepToTheCheapestFreePlace) {
  TEXTBOX& text = text_box(27, 25, 12);
  TEXTBOX& step = new_step(cruise, 40);
  ASSERT_EQ(model->place_step(ws, step), kOk);
  EXPECT_EQ(cell(step), (std::array<int, 2>{27, 24}));
  EXPECT_FALSE(boxes_overlap(ws, &step, &text));
  EXPECT_EQ(cell(text), (std::array<int, 2>{27, 25}));
}

TEST_F(Placement, StepsOfAPhaseStackUpwardsLatestFirst) {
  TEXTBOX& early = new_step(cruise, 30, 50, 44);
  TEXTBOX& middle = new_step(cruise, 40, 62, 44);
  TEXTBOX& late = new_step(cruise, 50, 74, 44);
  // Placing one step arranges the others of its phase as well. The latest gets the usual row 25
  // and each earlier one sits two rows higher. Their columns still follow their own times: 30
  // minutes is pixel 252, column 21, so the box starts at 20.
  ASSERT_EQ(model->place_step(ws, middle), kOk);
  EXPECT_EQ(cell(late), (std::array<int, 2>{34, 25}));
  EXPECT_EQ(cell(middle), (std::array<int, 2>{27, 23}));
  EXPECT_EQ(cell(early), (std::array<int, 2>{20, 21}));
  EXPECT_EQ(model->arrows.size(), 3u);
}

TEST_F(Placement, ALockedStepStaysAndOnlyGetsANewArrow) {
  TEXTBOX& step = step_box(40, 10, cruise->phase, 45);
  step.flags = box_flag::kLocked;
  // This arrow is a dummy that has to be replaced; if it stayed, the count below would be 2.
  add_arrow(ws, {{0, 0}, {10, 10}}, &step, false);
  ASSERT_EQ(model->place_step(ws, step), kOk);
  EXPECT_EQ(cell(step), (std::array<int, 2>{40, 10}));
  // From the box to 45 minutes, pixel 378, the old arrow gone.
  EXPECT_EQ(arrow_of(step), (std::vector<std::array<int, 4>>{{492, 190, 378, 542}}));
  EXPECT_EQ(model->arrows.size(), 1u);
  EXPECT_EQ(step.flags, box_flag::kLocked);
}

TEST_F(Placement, TheStepEditorsChoiceGivesTheTimeAndPhase) {
  TEXTBOX& step = step_box(50, 46, kNoPhase, 0);
  EXPECT_TRUE(step.flags & box_flag::kLocked);  // no phase yet
  step.flags = 0;                               // the editor's Lock left unticked
  // The choice overrides the time and phase stored in the box. It is used once: placing the step
  // clears it, together with the current phase, so it cannot affect the next step.
  model->step_choice = StepChoice{true, 40, cruise};
  ASSERT_EQ(model->place_step(ws, step), kOk);
  EXPECT_EQ(step.step_phase, cruise->phase);
  EXPECT_EQ(step.step_time, 40);
  EXPECT_EQ(cell(step), (std::array<int, 2>{27, 25}));
  // A changed time asks for a new arrow.
  EXPECT_EQ(arrow_of(step).size(), 1u);
  EXPECT_FALSE(model->step_choice.given);
  EXPECT_EQ(model->current.phase_class, phase_class::kNone);
}

TEST_F(Placement, NoPhaseUnderTheStepGives300) {
  // Minute 100 lies past the end of the line at minute 60, so no phase can be found from the time
  // either.
  TEXTBOX& step = new_step(nullptr, 100);
  EXPECT_EQ(model->place_step(ws, step), kCannotPlaceStep);
  EXPECT_EQ(cell(step), (std::array<int, 2>{50, 46}));
  EXPECT_EQ(step.step_phase, kNoPhase);
}

TEST_F(Placement, WithEverythingAroundTakenTheStepGoesStraightUp) {
  // The text leaves map row 3 free, the first row below the forbidden top margin. The step keeps
  // column 27 and ends at row 2, because a box is marked one row below its own.
  text_box(6, 3, 92, 40);  // map rows 4 to 44
  TEXTBOX& step = new_step(cruise, 40, 50, 47);
  ASSERT_EQ(model->place_step(ws, step), kOk);
  EXPECT_EQ(cell(step), (std::array<int, 2>{27, 2}));
}

TEST_F(Placement, NothingFreeUpToTheEdgeOfTheMapGives300) {
  // One row higher than in the test before, the text also takes map row 3. Above it lies the
  // forbidden margin, so the upward search finds nothing.
  text_box(6, 2, 92, 42);
  TEXTBOX& step = new_step(cruise, 40, 50, 47);
  EXPECT_EQ(model->place_step(ws, step), kCannotPlaceStep);
  EXPECT_EQ(cell(step), (std::array<int, 2>{50, 47}));
  // The pass is over: no box stays flagged as placed.
  for (const TEXTBOX& box : boxes_of(ws.page())) EXPECT_EQ(box.flags & box_flag::kPlaced, 0);
  EXPECT_EQ(ws.state.flags & editor_flag::kProfileStepPlacement, 0);
}

TEST_F(Placement, TheCurrentBoxAndCursorComeBack) {
  // The current box is a different one from the step, and the cursor is on neither, so a value
  // left over from the placement would show.
  TEXTBOX& text = text_box(80, 40, 3);
  TEXTBOX& step = new_step(cruise, 40);
  ws.page().context.current_box = &text;
  ws.page().view.cursor_x = 5;
  ws.page().view.cursor_y = 6;
  ASSERT_EQ(model->place_step(ws, step), kOk);
  EXPECT_EQ(ws.page().context.current_box, &text);
  EXPECT_EQ(ws.page().view.cursor_x, 5);
  EXPECT_EQ(ws.page().view.cursor_y, 6);
}

TEST_F(Placement, AStepMadeThroughTheDispatcherIsPlacedWhenTheEditorCloses) {
  // The user picks the cruise line, creates a step at the cursor and
  // confirms the step editor with 40 minutes into the flight.
  ChangeReport report;
  report.x = 60;
  report.y = 30;
  report.pointer_x = 400;
  // The line is at y 547, so the click is one pixel off and still picks it. The picked line then
  // gives the new step its phase.
  report.pointer_y = 548;
  ASSERT_EQ(pick_box(ws, true, report), kOk);
  ASSERT_EQ(model->selected_line, cruise);
  ws.page().view.cursor_x = 50;
  ws.page().view.cursor_y = 44;
  ASSERT_EQ(dispatch(ws, action::kCreate, object_kind::kExercise, 14, &report), kOk);
  TEXTBOX& step = *ws.page().context.current_box;
  EXPECT_EQ(step.step_phase, cruise->phase);
  // The box appears two rows below the cursor's row 44 and is not placed yet; that waits for the
  // update.
  EXPECT_EQ(cell(step), (std::array<int, 2>{50, 46}));
  ASSERT_EQ(dispatch(ws, action::kModify, object_kind::kExercise, 0, &report), kOk);
  model->step_choice = StepChoice{true, 40, cruise};
  ws.step_text = "Level off";
  ASSERT_EQ(dispatch(ws, action::kUpdate, object_kind::kExercise, 0, &report), kOk);
  EXPECT_EQ(cell(step), (std::array<int, 2>{27, 25}));
  EXPECT_EQ(arrow_of(step), (std::vector<std::array<int, 4>>{{336, 475, 336, 542}}));
  EXPECT_EQ(model->current_phase(ws), kNoPhase);
  EXPECT_EQ(ws.state.PageChanged, 1);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Placement, AFailedPlacementThroughTheDispatcherSaysSo) {
  ChangeReport report;
  // The current phase is set directly here, which stands in for picking the line. No editor choice
  // is given, so the time stored in the box counts.
  model->current = CurrentPhase{cruise->phase, phase_class::kCruise};
  ws.page().view.cursor_x = 50;
  ws.page().view.cursor_y = 44;
  ASSERT_EQ(dispatch(ws, action::kCreate, object_kind::kExercise, 14, &report), kOk);
  ASSERT_EQ(dispatch(ws, action::kModify, object_kind::kExercise, 0, &report), kOk);
  ws.page().context.current_box->step_time = 100;  // past the end of the line
  ws.step_text = "Too late";
  // The dispatcher passes the placement's error code on to its caller and also shows one message.
  EXPECT_EQ(dispatch(ws, action::kUpdate, object_kind::kExercise, 0, &report), 300);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "Error <300> : [Cannot place step]");
}

class PlacementOff : public Placement {
 protected:
  // The function is static because its result goes to the base constructor, which runs before this
  // object is complete.
  static InitSettings settings() {
    InitSettings s;
    s.flags.AUTO_PROFILE_OFF = true;
    return s;
  }
  PlacementOff() : Placement(settings()) {}
};

// With automatic placement off, place_step reports success without moving the box or drawing the
// arrow its flag asks for.
TEST_F(PlacementOff, LeavesTheStepWhereItIs) {
  TEXTBOX& step = new_step(cruise, 40);
  EXPECT_EQ(model->place_step(ws, step), kOk);
  EXPECT_EQ(cell(step), (std::array<int, 2>{50, 46}));
  EXPECT_TRUE(model->arrows.empty());
}

}  // namespace
}  // namespace lp::test

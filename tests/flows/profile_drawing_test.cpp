/*
 * Feeds clicks, mouse moves and mode changes to the line and arrow tools of a profile page and
 * checks the phases and arrows that end up in the model. `drawing` carries the mode and the points
 * so far from one call to the next, so the order of clicks decides the outcome. Toggling a mode
 * starts it and toggling it again ends it. The last tests delete the selected line or arrow, with
 * a question when steps hang on a phase.
 */
#include "flows/profile_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "flow_world.h"
#include "profile/profile_arrows.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

// The default scale: 84 pixels a time step of 10 minutes, 90 pixels an
// altitude step of 5000 feet, 0 feet at y 727 and 10000 feet at y 547.
class Drawing : public ProfilePage {
 protected:
  ProfileDrawing drawing;
  ChangeReport report;
  ScriptedQuestions ask{ui};

  explicit Drawing(InitSettings settings = {}) : ProfilePage(std::move(settings)) {}

  DrawingOutcome click(int x, int y, bool right = false) {
    return drawing_click(ws, drawing, {x, y}, right, report);
  }
  void mode(DrawingMode m) { toggle_drawing_mode(ws, drawing, m, report); }

  // The x and y values are pixels, t1 and t2 minutes, a1 and a2 feet. Plain numbers with a default
  // comparison let a whole drawing be checked in one go.
  struct Phase {
    int phase, x1, y1, x2, y2, t1, t2, a1, a2;
    bool operator==(const Phase&) const = default;
  };
  std::vector<Phase> phases() const {
    std::vector<Phase> all;
    for (const LINE_STRUCT& s : model->lines) {
      all.push_back({s.phase, s.x1, s.y1, s.x2, s.y2, s.time_start, s.time_end, s.altitude_start,
                     s.altitude_end});
    }
    return all;
  }
  std::vector<std::array<int, 4>> arrowSegments() const {
    std::vector<std::array<int, 4>> all;
    for (const LINE_STRUCT& s : model->arrows) all.push_back({s.x1, s.y1, s.x2, s.y2});
    return all;
  }
};

// Each point ends one phase and starts the next. From x 84 to 168 is one step of 84 pixels, so the
// climb runs from minute 10 to 20. The click at y 549 is 2 pixels off 547, so the cruise keeps y
// 547 and 10000 feet, and the descent starts from there.
TEST_F(Drawing, LineModeDrawsAClimbACruiseAndADescentPhaseByPhase) {
  mode(DrawingMode::Line);
  EXPECT_FALSE(click(84, 727).changed);  // the first point only starts the line
  EXPECT_TRUE(drawing.drawing());
  EXPECT_TRUE(click(168, 547).changed);
  EXPECT_EQ(report.scrolled, 1);
  EXPECT_TRUE(click(336, 549).changed);  // within 3 pixels: level
  EXPECT_TRUE(click(420, 727).changed);
  EXPECT_EQ(phases(), (std::vector<Phase>{{101, 84, 727, 168, 547, 10, 20, 0, 10000},
                                          {201, 168, 547, 336, 547, 20, 40, 10000, 10000},
                                          {301, 336, 547, 420, 727, 40, 50, 10000, 0}}));
  EXPECT_EQ(ws.state.PageChanged, 1);
  EXPECT_EQ(drawing.mode, DrawingMode::Line);
}

TEST_F(Drawing, TheRubberBandRunsFromTheLastPointAndTellsAltitudeAndTime) {
  mode(DrawingMode::Line);
  EXPECT_EQ(drawing_moved(ws, drawing, {100, 700}), "");  // nothing drawn yet
  EXPECT_TRUE(rubber_band(ws, drawing).empty());
  click(84, 727);
  EXPECT_EQ(drawing_moved(ws, drawing, {168, 547}), "Alt: 10000 ,Time: 0:20");
  ASSERT_EQ(rubber_band(ws, drawing).size(), 2u);
  EXPECT_EQ(rubber_band(ws, drawing)[0].x, 84);
  // 840 / 84 is 10 steps of 10 minutes, or 1:40, and (727 - 637) / 90 is one altitude step, or
  // 5000 feet.
  EXPECT_EQ(rubber_band_status(model->layout, {840, 637}), "Alt: 5000 ,Time: 1:40");
  // Scrolled by ten columns of 12 pixels: the band keeps its start on the axis.
  ws.main_page.view.left_column = 10;
  // 48 in the window plus the 120 pixels scrolled off is 168 on the page, hence 20 minutes. The
  // start of the band moves to -36, left of the window.
  EXPECT_EQ(drawing_moved(ws, drawing, {48, 727}), "Alt: 0 ,Time: 0:20");
  EXPECT_EQ(rubber_band(ws, drawing)[0].x, 84 - 120);
}

// A click outside does not even start a line. The right button ends line mode without using its
// own position as a point, so the single point leaves no phase behind.
TEST_F(Drawing, ClicksOutsideTheGraphAreIgnoredAndTheRightButtonEndsTheMode) {
  mode(DrawingMode::Line);
  click(-5, 700);
  click(100, 900);
  EXPECT_FALSE(drawing.drawing());
  click(84, 727);
  DrawingOutcome outcome = click(200, 600, true);
  EXPECT_TRUE(outcome.ended);
  EXPECT_FALSE(outcome.changed);
  EXPECT_EQ(drawing.mode, DrawingMode::None);
  EXPECT_TRUE(model->lines.empty());
}

// Ends the mode both ways with one point set, which is not enough for a phase.
TEST_F(Drawing, EscAndTheToolButtonAgainEndTheLineWithoutAdding) {
  mode(DrawingMode::Line);
  click(84, 727);
  end_drawing(drawing);
  EXPECT_FALSE(drawing.active());
  mode(DrawingMode::Line);
  click(84, 727);
  mode(DrawingMode::Line);
  EXPECT_FALSE(drawing.active());
  EXPECT_TRUE(model->lines.empty());
}

TEST_F(Drawing, AFifthPointAddsTheArrowAtOnceAndTheModeGoesOn) {
  ASSERT_EQ(define_phase(ws, phase_class::kCruise, 0, 60, 10000, 10000), kOk);
  mode(DrawingMode::Arrow);
  const int points[][2] = {{10, 10}, {20, 10}, {30, 20}, {40, 20}};
  for (const auto& p : points) EXPECT_FALSE(click(p[0], p[1]).changed);
  // The band has one point more than were clicked, its moving end: one click gives 2 points, four
  // clicks give 5.
  EXPECT_EQ(rubber_band(ws, drawing).size(), 5u);
  EXPECT_TRUE(click(100, 540).changed);
  EXPECT_EQ(arrowSegments(),
            (std::vector<std::array<int, 4>>{
                {10, 10, 20, 10}, {20, 10, 30, 20}, {30, 20, 40, 20}, {40, 20, 100, 540}}));
  EXPECT_EQ(drawing.mode, DrawingMode::Arrow);
  EXPECT_FALSE(drawing.drawing());
}

// In arrow mode the right button finishes the arrow but leaves the mode on, unlike line mode, so
// the next clicks start a second arrow at once. Its own position, 0,0 here, is not added as a
// point.
TEST_F(Drawing, TheRightButtonAddsTheArrowSoFarAndTheToolButtonToo) {
  mode(DrawingMode::Arrow);
  click(10, 10);
  click(50, 60);
  EXPECT_TRUE(click(0, 0, true).changed);
  EXPECT_EQ(arrowSegments(), (std::vector<std::array<int, 4>>{{10, 10, 50, 60}}));
  click(70, 70);
  click(90, 95);
  EXPECT_TRUE(toggle_drawing_mode(ws, drawing, DrawingMode::Arrow, report).changed);
  EXPECT_EQ(model->arrows.size(), 2u);
  EXPECT_FALSE(drawing.active());
}

// An arrow needs two points; finishing with one shows an error and adds nothing. Esc, in contrast
// to the right button, drops even two valid points.
TEST_F(Drawing, OnePointIsNoArrowAndEscDropsThePoints) {
  mode(DrawingMode::Arrow);
  click(10, 10);
  EXPECT_FALSE(click(0, 0, true).changed);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text.rfind("Error <87>", 0), 0u) << ui.boxes[0].text;
  click(10, 10);
  click(30, 30);
  end_drawing(drawing);
  EXPECT_TRUE(model->arrows.empty());
}

class SplitDrawing : public Drawing {
 protected:
  // The scale is changed after the base class has made the page, so the view is set up again to
  // lay out the gap between 10000 and 30000 feet as a band.
  void SetUp() override {
    Drawing::SetUp();
    model->scale.kind = 2;
    model->scale.break_low = 10000;
    model->scale.break_high = 30000;
    setup_profile_view(ws, default_profile_window(ws.settings));
  }
};

// Since y grows downwards, the first point is below the band and the last above it. The click in
// the middle adds nothing but keeps the line started, so the last click completes one phase.
TEST_F(SplitDrawing, ClicksInsideTheBandAreIgnored) {
  const ProfileLayout& layout = model->layout;
  ASSERT_LT(layout.band_top + 2, layout.band_bottom);
  mode(DrawingMode::Line);
  click(84, layout.band_bottom + 20);
  EXPECT_FALSE(click(168, (layout.band_top + layout.band_bottom) / 2).changed);
  EXPECT_TRUE(model->lines.empty());
  EXPECT_TRUE(click(168, layout.band_top - 10).changed);
  EXPECT_EQ(model->lines.size(), 1u);
}

TEST_F(Drawing, DeletingASelectedArrowOrEmptyPhaseAsksNothing) {
  ASSERT_EQ(define_phase(ws, phase_class::kCruise, 0, 60, 10000, 10000), kOk);
  ASSERT_EQ(add_arrow(ws, {{10, 10}, {50, 60}}, nullptr, false), kOk);
  model->selected_line = &model->arrows.front();
  EXPECT_TRUE(delete_selected_line_command(ws, ask, report));
  EXPECT_TRUE(model->arrows.empty());
  model->selected_line = &model->lines.front();
  EXPECT_TRUE(delete_selected_line_command(ws, ask, report));
  EXPECT_TRUE(model->lines.empty());
  EXPECT_TRUE(ask.asked.empty());
  // Deleting also clears the selection; a further call finds nothing to delete and returns false.
  EXPECT_FALSE(delete_selected_line_command(ws, ask, report));  // nothing selected
}

// The answer no keeps the phase and its selection, so the second call needs no new selection. Yes
// removes the phase and the step box that belongs to it.
TEST_F(Drawing, APhaseWithStepsGoesOnlyAfterTheQuestion) {
  ASSERT_EQ(define_phase(ws, phase_class::kCruise, 0, 60, 10000, 10000), kOk);
  LINE_STRUCT& cruise = model->lines.front();
  step_box(50, 20, cruise.phase, 30);
  model->selected_line = &cruise;
  ask.yes = false;
  EXPECT_FALSE(delete_selected_line_command(ws, ask, report));
  EXPECT_EQ(model->lines.size(), 1u);
  ask.yes = true;
  EXPECT_TRUE(delete_selected_line_command(ws, ask, report));
  EXPECT_TRUE(model->lines.empty());
  EXPECT_EQ(ask.asked, (std::vector<std::string>{
                           "Delete: Delete Phase will delete associated steps, Confirm Delete ?",
                           "Delete: Delete Phase will delete associated steps, Confirm Delete ?"}));
  for (const TEXTBOX& box : boxes_of(ws.page())) EXPECT_NE(box.kind, object_kind::kExercise);
}

}  // namespace
}  // namespace lp::test

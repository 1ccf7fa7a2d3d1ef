// The phase dialog's fields as the flows take them: what the dialog shows
// for a new and a modified phase, and the modify refusals.
#include "flows/phase_form.h"

#include <gtest/gtest.h>

#include "fuzz/fixed_questions.h"
#include "profile_fixture.h"
#include "shell/boxes.h"

namespace lp::test {
namespace {

using PhaseForms = ProfilePage;

// A new phase on an empty page starts from zero, with times shown whole and altitudes with one
// decimal. Modifying fills the form from the segment itself.
TEST_F(PhaseForms, SetupShowsTheWorkingValuesOrTheSegment) {
  PhaseDialogSetup fresh = new_phase_setup(ws, phase_class::kDescent);
  EXPECT_EQ(fresh.caption, "Descent");
  EXPECT_FALSE(fresh.modify);
  EXPECT_EQ(fresh.form.start_time, "0");
  EXPECT_EQ(fresh.form.end_altitude, "0.0");
  ASSERT_EQ(define_phase(ws, phase_class::kClimb, 5, 15, 1000, 8500), kOk);
  PhaseDialogSetup shown = modify_phase_setup(model->lines.front());
  EXPECT_EQ(shown.caption, "Climb");
  EXPECT_TRUE(shown.modify);
  EXPECT_EQ(shown.form.start_time, "5");
  EXPECT_EQ(shown.form.duration, "15");
  EXPECT_EQ(shown.form.start_altitude, "1000.0");
  EXPECT_EQ(shown.form.end_altitude, "8500.0");
  // The next new phase starts where the last one ended: 5 + 15 = 20.
  EXPECT_EQ(new_phase_setup(ws, phase_class::kCruise).form.start_time, "20");
}

TEST_F(PhaseForms, AModifiedEndMustStayOnTheAxes) {
  ASSERT_EQ(define_phase(ws, phase_class::kClimb, 0, 20, 0, 10000), kOk);
  LINE_STRUCT& climb = model->lines.front();
  FixedQuestions ask;
  // Each form differs from the stored climb in a single field, so the refusal can be traced to
  // that one value.
  const PhaseForm off_axes[] = {
      {"0", "20", "0", "45000"},
      {"0", "200", "0", "10000"},
      {"0", "20", "0", "-5000"},
  };
  for (const PhaseForm& form : off_axes) {
    ui.boxes.clear();
    EXPECT_FALSE(confirm_phase_form(ws, ask, form, phase_class::kClimb, &climb));
    EXPECT_EQ(ui.texts(),
              std::vector<std::string>{error_box_text(kIllegalProfile, "Illegal profile")});
  }
  // A refused form leaves the segment as it was defined, with none of the typed values taken over.
  EXPECT_EQ(climb.time_end, 20);
  EXPECT_EQ(climb.altitude_end, 10000);
}

TEST_F(PhaseForms, ANewPhaseUnderAMinuteIsAskedAboutToo) {
  FixedQuestions ask;
  // The scripted answer is no at first, so the phase is turned down and no segment is added. The
  // null segment marks a new phase rather than a modified one.
  EXPECT_FALSE(confirm_phase_form(ws, ask, {"0", "0", "0", "5000"}, phase_class::kClimb, nullptr));
  EXPECT_TRUE(model->lines.empty());
  ask.yes = true;
  // After a yes, even a negative duration is accepted, and it is drawn with no width.
  EXPECT_TRUE(confirm_phase_form(ws, ask, {"0", "-3", "0", "5000"}, phase_class::kClimb, nullptr));
  ASSERT_EQ(model->lines.size(), 1u);  // a vertical segment at the start
  EXPECT_EQ(model->lines.front().x1, model->lines.front().x2);
}

}  // namespace
}  // namespace lp::test

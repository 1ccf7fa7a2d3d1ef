/*
 * Drives the phase dialog through its widgets and checks whether it closes, which message boxes
 * appear and what the profile line becomes. A setup function fills the fields from the working
 * values or from an existing segment, and the confirm callback passes the typed form to
 * confirm_phase_form, whose answer decides whether the dialog is accepted. Expected points follow
 * the fixture's scale of 84 pixels per 10 minutes and 90 per 5000 feet, with 0 feet at y 727: a
 * climb of 20 minutes to 10000 feet ends at x 168 and y 727 - 180 = 547.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "flows/phase_form.h"
#include "named_child.h"
#include "profile_dialog_fixture.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "ui/profile/phase_dialog.h"

namespace lp::ui {
namespace {

using PhaseDialogTest = ProfileDialogTest;

struct Fields {
  const char* start;
  const char* duration;
  const char* low;
  const char* high;
};

void fill(QDialog& dialog, const Fields& f) {
  child<QLineEdit>(dialog, "edit1104")->setText(QString::fromLatin1(f.start));
  child<QLineEdit>(dialog, "edit1105")->setText(QString::fromLatin1(f.duration));
  child<QLineEdit>(dialog, "edit1106")->setText(QString::fromLatin1(f.low));
  child<QLineEdit>(dialog, "edit1107")->setText(QString::fromLatin1(f.high));
}

// Builds the confirm callback for a phase that does not exist yet, which the null last argument
// says; the modify tests pass the address of the edited segment there. The workspace and the
// question script are captured by reference, so both must outlive the dialog.
PhaseDialog::Confirm new_phase(Workspace& ws, FlowQuestions& ask, int phase_class) {
  return [&ws, &ask, phase_class](const PhaseForm& form) {
    return confirm_phase_form(ws, ask, form, phase_class, nullptr);
  };
}

TEST_F(PhaseDialogTest, NewPhasesFollowEachOtherFromTheWorkingValues) {
  {
    // The inner scope ends this dialog before the cruise setup is made, because that setup has to
    // read the working values the accepted climb left behind.
    PhaseDialog dialog(new_phase_setup(*ws, phase_class::kClimb), new_phase(*ws, ask, 1));
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "PHASEDEF");
    EXPECT_EQ(dialog.windowTitle(), "Climb");
    EXPECT_EQ(child<QLineEdit>(dialog, "edit1106")->text(), "0.0");
    fill(dialog, {"0", "20", "0", "10000"});
    QTest::keyClick(child<QLineEdit>(dialog, "edit1107"), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  PhaseDialog cruise(new_phase_setup(*ws, phase_class::kCruise), new_phase(*ws, ask, 2));
  cruise.show();
  EXPECT_EQ(cruise.windowTitle(), "Cruise");
  // The cruise starts where the climb ended: minute 0 + 20, and 10000 feet for both altitudes, so
  // it is level unless the user changes the end.
  EXPECT_EQ(cruise.form().start_time, "20");
  EXPECT_EQ(cruise.form().duration, "0");
  EXPECT_EQ(cruise.form().start_altitude, "10000.0");
  EXPECT_EQ(cruise.form().end_altitude, "10000.0");
  child<QLineEdit>(cruise, "edit1105")->setText("40");
  child<QPushButton>(cruise, "button1012")->click();
  EXPECT_EQ(cruise.result(), QDialog::Accepted);
  EXPECT_EQ(lines(),
            "101 0,727-168,547 0-20 min 0-10000 ft\n"
            "201 168,547-504,547 20-60 min 10000-10000 ft\n");
  EXPECT_TRUE(ask.asked.empty());
  EXPECT_TRUE(ui.texts().empty());
}

TEST_F(PhaseDialogTest, RefusalsKeepTheDialogOpenWithTheirNumbers) {
  struct Refusal {
    Fields fields;
    std::string box;
  };
  // A lone blank counts as an empty field. 9e999 is too large for a double and is refused as
  // input, while 45000 reads as a number and is refused only as a profile. The last case would run
  // from minute 110 to 130.
  const Refusal cases[] = {
      {{"", "20", "0", "100"}, error_box_text(msg::kFieldEmpty, "Time")},
      {{"0", " ", "0", "100"}, error_box_text(msg::kFieldEmpty, "Duration")},
      {{"0", "20", "", "100"}, error_box_text(msg::kFieldEmpty, "Start Altitude")},
      {{"0", "20", "0", ""}, error_box_text(msg::kFieldEmpty, "End Altitude")},
      {{"1x", "20", "0", "100"}, error_box_text(msg::kInputOutOfRange, "Time")},
      {{"0", "20", "0", "9e999"}, error_box_text(msg::kInputOutOfRange, "End Altitude")},
      {{"0", "20", "0", "45000"}, error_box_text(kIllegalProfile, "Illegal profile")},
      {{"110", "20", "0", "100"}, error_box_text(kIllegalProfile, "Illegal profile")},
  };
  for (const Refusal& c : cases) {
    // Boxes from the case before must go first, since the check below expects exactly one box for
    // this case.
    ui.boxes.clear();
    PhaseDialog dialog(new_phase_setup(*ws, phase_class::kClimb), new_phase(*ws, ask, 1));
    dialog.show();
    fill(dialog, c.fields);
    child<QPushButton>(dialog, "button1012")->click();
    EXPECT_TRUE(dialog.isVisible()) << c.box;
    EXPECT_EQ(ui.texts(), std::vector<std::string>{c.box});
  }
  // Checked once after the loop: a segment left by any of the refused forms would show here.
  EXPECT_EQ(lines(), "");
}

TEST_F(PhaseDialogTest, EscapeLeavesTheProfileAsItWas) {
  PhaseDialog dialog(new_phase_setup(*ws, phase_class::kClimb), new_phase(*ws, ask, 1));
  dialog.show();
  // These are the values the first test accepts, so only the Escape key can be what keeps the
  // segment out.
  fill(dialog, {"0", "20", "0", "10000"});
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(lines(), "");
}

TEST_F(PhaseDialogTest, ModifyFixesTheStartAndReclassesBySlope) {
  ASSERT_EQ(define_phase(*ws, phase_class::kClimb, 0, 20, 0, 10000), kOk);
  ASSERT_EQ(define_phase(*ws, phase_class::kCruise, 20, 40, 10000, 10000), kOk);
  // A reference to the segment in the model, not a copy: the callback passes its address so that
  // confirming changes this segment instead of adding one.
  LINE_STRUCT& climb = model->lines.front();
  PhaseDialogSetup setup = modify_phase_setup(climb);
  PhaseDialog dialog(setup, [&](const PhaseForm& form) {
    return confirm_phase_form(*ws, ask, form, phase_class::kClimb, &climb);
  });
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Climb");
  EXPECT_FALSE(child<QLineEdit>(dialog, "edit1104")->isEnabled());
  EXPECT_FALSE(child<QLineEdit>(dialog, "edit1106")->isEnabled());
  EXPECT_EQ(dialog.form().duration, "20");
  EXPECT_EQ(dialog.form().end_altitude, "10000.0");
  // Ending at 0 feet, where the segment starts, makes it level, so it turns into a cruise although
  // the callback still passes the climb class. Ten minutes end at x 84; the following cruise keeps
  // its 40 minutes, now from 10 to 50, and drops to 0 feet with it.
  child<QLineEdit>(dialog, "edit1105")->setText("10");
  child<QLineEdit>(dialog, "edit1107")->setText("0");
  child<QPushButton>(dialog, "button1012")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Level now: the climb became a cruise; the cruise after it follows.
  EXPECT_EQ(lines(),
            "201 0,727-84,727 0-10 min 0-0 ft\n"
            "202 84,727-420,727 10-50 min 0-0 ft\n");
}

TEST_F(PhaseDialogTest, ADurationUnderAMinuteAsksBeforeTheDelete) {
  ASSERT_EQ(define_phase(*ws, phase_class::kClimb, 0, 20, 0, 10000), kOk);
  LINE_STRUCT& climb = model->lines.front();
  PhaseDialog dialog(modify_phase_setup(climb), [&](const PhaseForm& form) {
    return confirm_phase_form(*ws, ask, form, phase_class::kClimb, &climb);
  });
  dialog.show();
  child<QLineEdit>(dialog, "edit1105")->setText("0");
  // Setting the answers before the click matters, as the question is asked during it. No leaves
  // both the dialog and the segment in place, so the same dialog can be confirmed again below.
  ask.answers = {false};
  child<QPushButton>(dialog, "button1012")->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(lines(), "101 0,727-168,547 0-20 min 0-10000 ft\n");
  // Yes removes the segment that climb refers to, so the reference must not be used after this
  // click.
  ask.answers = {true};
  child<QPushButton>(dialog, "button1012")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(lines(), "");
  std::string question = "Delete: " + short_phase_question();
  EXPECT_EQ(ask.asked, (std::vector<std::string>{question, question}));
  EXPECT_EQ(short_phase_question(),
            "Time Duration is less than one minute; Phase will be deleted  \n"
            "along with all associated steps.                              \n"
            "              Confirm Delete ?");
}

TEST_F(PhaseDialogTest, NewAndModifyRunTheDialogOnTheProfile) {
  // The action has to be queued before newPhase, which blocks in the modal dialog's event loop
  // until the queued keys close it.
  when_open([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Descent");
    fill(static_cast<QDialog&>(dialog), {"0", "30", "20000", "5000"});
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_TRUE(PhaseDialog::newPhase(*ws, ask, phase_class::kDescent, nullptr));
  when_open([](QWidget& dialog) {
    // Raising the end from 5000 to 20000 feet levels the descent, which is why the final line
    // shows phase 201 at y 727 - 360 = 367.
    child<QLineEdit>(dialog, "edit1107")->setText("20000");
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  EXPECT_TRUE(PhaseDialog::modifyPhase(*ws, ask, model->lines.front(), nullptr));
  when_open([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_FALSE(PhaseDialog::modifyPhase(*ws, ask, model->lines.front(), nullptr));
  EXPECT_EQ(lines(), "201 0,367-252,367 0-30 min 20000-20000 ft\n");
}

}  // namespace
}  // namespace lp::ui

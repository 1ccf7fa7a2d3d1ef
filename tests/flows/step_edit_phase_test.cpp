#include <gtest/gtest.h>

#include "flows/step_edit_phase.h"
#include "profile/profile_model.h"
#include "shell/editor_flags.h"
#include "step_edit_fixture.h"

namespace lp::test {
namespace {

// A profile page with a climb from minute 10 to 40 (1000 to 4000 feet), a
// level cruise from 40 to 70 at 4000 feet and a second climb from 70 to 80
// (4000 to 6000 feet). The step sits at minute 25 of the first climb.
class StepPhase : public StepEditTest {
 protected:
  void SetUp() override {
    create_step_at(2);
    w().state.flags |= editor_flag::kProfilePage;
    ProfileModel& model = profile_of(w());
    model.lines.push_back(segment(101, 10, 40, 1000, 4000));
    model.lines.push_back(segment(201, 40, 70, 4000, 4000));
    model.lines.push_back(segment(102, 70, 80, 4000, 6000));
    TEXTBOX& box = *page().context.current_box;
    box.step_phase = 101;
    box.step_time = 25;
    ASSERT_EQ(exercise(action::kModify), kOk);
    session = open_step_edit(w());
  }

  static LINE_STRUCT segment(std::int16_t phase, int t0, int t1, int a0, int a1) {
    LINE_STRUCT s;
    s.phase = phase;
    s.time_start = t0;
    s.time_end = t1;
    s.altitude_start = a0;
    s.altitude_end = a1;
    return s;
  }
};

TEST_F(StepPhase, OpeningShowsTheTimeInThePhaseAndItsAltitude) {
  EXPECT_TRUE(session.profile_controls);
  EXPECT_TRUE(session.time_fields_enabled);
  EXPECT_EQ(session.phase, 101);
  EXPECT_EQ(session.time_text, "15");
  EXPECT_EQ(session.altitude_text, "2500.00");
}

// Times are minutes from the phase start, kept within the phase; the
// altitude is exact at both ends and interpolated between.
TEST_F(StepPhase, TypedTimeGivesTheAltitudeAlongThePhase) {
  struct Case {
    std::string typed;
    std::string time;
    std::string altitude;
  };
  for (const Case& c :
       {Case{"0", "0", "1000.00"}, Case{"30", "30", "4000.00"}, Case{"999", "30", "4000.00"},
        Case{"-5", "-5", "1000.00"}, Case{"-", "-", "1000.00"}, Case{"10", "10", "2000.00"},
        Case{"1", "1", "1100.00"}}) {
    type_step_time(w(), session, c.typed);
    EXPECT_EQ(session.time_text, c.time) << c.typed;
    EXPECT_EQ(session.altitude_text, c.altitude) << c.typed;
  }
}

// The first phase of the chosen phase's type that reaches the altitude
// gives the time; none gives "****".
TEST_F(StepPhase, TypedAltitudeGivesTheTime) {
  struct Case {
    std::int16_t phase;
    std::string typed;
    std::string time;
  };
  for (const Case& c : {Case{101, "2500", "15"}, Case{101, "1000", "0"}, Case{101, "4000", "30"},
                        Case{101, "5000", "5"}, Case{101, "7000", "****"}, Case{201, "4000", "0"},
                        Case{201, "3000", "****"}, Case{101, "", "****"}}) {
    session.phase = c.phase;
    type_step_altitude(w(), session, c.typed);
    EXPECT_EQ(session.time_text, c.time) << c.phase << " " << c.typed;
  }
}

TEST_F(StepPhase, ChoosingAPhaseOrNone) {
  type_step_time(w(), session, "25");
  choose_step_phase(w(), session, 201);
  EXPECT_TRUE(session.time_fields_enabled);
  EXPECT_FALSE(session.lock);
  EXPECT_EQ(session.time_text, "25");
  EXPECT_EQ(session.altitude_text, "4000.00");
  choose_step_phase(w(), session, 102);
  EXPECT_EQ(session.time_text, "10");
  EXPECT_EQ(session.altitude_text, "6000.00");
  choose_step_phase(w(), session, kNoPhase);
  EXPECT_FALSE(session.time_fields_enabled);
  EXPECT_TRUE(session.lock);
  EXPECT_EQ(session.time_text, "0");
  EXPECT_EQ(session.altitude_text, "0.0");
}

TEST_F(StepPhase, PhaseMenuAndNames) {
  std::vector<PhaseChoice> menu = phase_menu(w());
  ASSERT_EQ(menu.size(), 4U);
  EXPECT_EQ(menu[0].command, 3000);
  EXPECT_EQ(menu[0].name, "NONE");
  EXPECT_EQ(menu[1].command, 3001);
  EXPECT_EQ(menu[1].name, "Climb");
  EXPECT_EQ(menu[2].name, "Cruise");
  EXPECT_EQ(menu[3].command, 3003);
  EXPECT_EQ(menu[3].name, "Climb_2");
  for (auto [code, name] : std::vector<std::pair<std::int16_t, std::string>>{
           {1, "Pre-flight"}, {301, "Descent"}, {412, "Landing_12"}, {-100, "NONE"}}) {
    EXPECT_EQ(phase_name(code), name);
  }
}

// Close needs a time and an altitude that can be used; the step then takes
// the minutes from the profile start, the phase and the lock.
TEST_F(StepPhase, CloseChecksAndHandsTheTimeAndPhase) {
  session.phase = 201;
  type_step_altitude(w(), session, "3000");
  ChangeReport closing;
  EXPECT_EQ(close_step_edit(w(), session, closing), 81);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Error <81> : Field empty, value must be entered"
                                                 "     [Time/Altitude]"});
  ASSERT_NE(session.step, nullptr);
  choose_step_phase(w(), session, 102);
  type_step_time(w(), session, "4");
  session.lock = true;
  TEXTBOX* box = session.step->box;
  EXPECT_EQ(close_step_edit(w(), session, closing), kOk);
  EXPECT_EQ(box->step_phase, 102);
  EXPECT_EQ(box->step_time, 74);
  EXPECT_NE(box->flags & box_flag::kLocked, 0);
}

TEST_F(StepPhase, NoPhaseRemindsWhenAsked) {
  w().settings.PROF_ATTRIB.TIME_ALT_REMIND = true;
  choose_step_phase(w(), session, kNoPhase);
  TEXTBOX* box = session.step->box;
  ChangeReport closing;
  EXPECT_EQ(close_step_edit(w(), session, closing), kOk);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"No Phase specified"});
  EXPECT_EQ(box->step_phase, kNoPhase);
  EXPECT_NE(box->flags & box_flag::kLocked, 0);
}

}  // namespace
}  // namespace lp::test

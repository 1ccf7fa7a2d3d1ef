/*
 * Feeds hand-written page sources through the reader and checks the profile model that comes out.
 * A source is built by profile_page(), which puts the caller's records after a fixed page with two
 * text boxes; read() then fills the workspace, and model() and boxes() give the results. The page
 * flags must be set before read(), since they decide whether the view is laid out. The last test
 * needs no page and drives the line labeler directly.
 */
#include <gtest/gtest.h>

#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "reader_fixture.h"
#include "source/line_labels.h"

namespace lp::test {
namespace {

class ProfilePage : public ReaderTest {
 protected:
  // Assigned rather than added, so a test that needs a further flag has to use |= or it loses the
  // profile mode.
  ProfilePage() { w().state.flags = editor_flag::kProfilePage; }
  ProfileModel& model() { return profile_of(w()); }
};

// Both display lines are exactly 100 columns before the semicolon, as COL=100 says: 11 + 89 for
// the title, 20 + 4 + 76 for the other. A changed text needs its padding changed too.
std::vector<std::string> profile_page(const std::vector<std::string>& blocks) {
  std::vector<std::string> lines = {
      "!CTIME 5.000",
      "!*** ZEM LESSON PLAN EDITOR  -  Version 4.1 - 27-May-2005 ***",
      "      /DIMENSION ROW=48,COL=100/",
      "      /MODE REAL_VALUES/",
      "      /NOMARKER/",
      " TITLE     " + std::string(89, ' ') + ";",
      std::string(20, ' ') + "abcd" + std::string(76, ' ') + ";",
      "!VAD:TEXT_START",
      "!VAD:TEXT   6,  1,  0, 10,  0,  5, 10,  0,  0,  0,  0,  0,  0, -1,0,0,0,0,0$-100$  0$  0",
      "!VAD:TEXT   0, 20,  1,  4,  0,  4,  4,  0,  0,  0,  0,  0,  0, -1,0,0,0,0,0$201$ 15$  0",
      "!VAD:TEXT_END",
  };
  lines.insert(lines.end(), blocks.begin(), blocks.end());
  return lines;
}

// The values differ between most fields so that a mix-up shows: LESY gives -4000 and 40000 as the
// altitude limits and 100 and 200 as the break, LESX gives the span 120 and the step 10.
const std::vector<std::string> kLessonInfo = {
    "!VAD:LESINFO 'TIME AXIS', 'ALTITUDE' ",
    "!VAD:LESY -4000, 40000, 100, 200 ",
    "!VAD:LESX 0, 120, 10, 1 ",
    "!VAD:LESM 5000, 1000, 1, 1 ",
    "!VAD:LESP 744, 84, 80, 7 ",
    "      /LESSON_INFO AREA = (STROW=3,ENDROW=45,",
    "       YMINIMUM=-5000,",
    "!VAD:LESINEND",
};

TEST_F(ProfilePage, LessonInformationFillsTheScale) {
  ASSERT_EQ(read(profile_page(kLessonInfo)), 0);
  const ProfileScaleRecord& scale = model().scale;
  EXPECT_EQ(scale.time_label.str(), "TIME AXIS");
  EXPECT_EQ(scale.altitude_label.str(), "ALTITUDE");
  EXPECT_EQ(scale.altitude_min, -4000);
  EXPECT_EQ(scale.altitude_max, 40000);
  EXPECT_EQ(scale.break_low, 100);
  EXPECT_EQ(scale.break_high, 200);
  EXPECT_EQ(scale.time_span, 120);
  EXPECT_EQ(scale.time_step, 10);
  EXPECT_EQ(scale.stored, 1);
  EXPECT_EQ(scale.label_step, 1000);
  EXPECT_EQ(scale.fine_steps, 0);
  EXPECT_EQ(scale.flags, 1);
  EXPECT_EQ(scale.kind, 1);
  EXPECT_EQ(scale.normalised_start, -5000);
  EXPECT_GT(model().layout.time_pixels, 0) << "the view is laid out again";
}

TEST_F(ProfilePage, RegistryCheckLeavesTheDerivedValuesAlone) {
  // With this flag the LESP numbers 744, 84, 80 and 7 stay as read, and time_pixels stays 0
  // because no layout is made.
  w().state.flags |= editor_flag::kPopupRegistryCheck;
  ASSERT_EQ(read(profile_page(kLessonInfo)), 0);
  EXPECT_EQ(model().layout.height, 744);
  EXPECT_EQ(model().layout.band_top, 7);
  EXPECT_EQ(model().scale.pixels[0], 84);
  EXPECT_EQ(model().scale.pixels[1], 80);
  EXPECT_EQ(model().layout.time_pixels, 0);
}

TEST_F(ProfilePage, BoxesMoveBackOutOfTheSourceNumberCorner) {
  ASSERT_EQ(read(profile_page({})), 0);
  auto all = boxes();
  ASSERT_EQ(all.size(), 2U);
  EXPECT_EQ(all[0]->col, 1) << "titles stay";
  // The record says column 20 and the box ends up at 15, yet its text is still "abcd": the text is
  // taken from the display line at the recorded place, not the moved one.
  EXPECT_EQ(all[1]->col, 20 - 5);
  EXPECT_EQ(area_texts(*all[1]->left), (std::vector<std::string>{"abcd"}));
  EXPECT_EQ(all[1]->step_phase, 201);
  EXPECT_EQ(all[1]->step_time, 15);
  EXPECT_EQ(all[1]->flags, 0) << "a placed box is not locked";
}

TEST_F(ProfilePage, ALoneLevelLineIsThePreflightPhase) {
  auto blocks = kLessonInfo;
  blocks.insert(blocks.end(),
                {"!VAD:LINETYPE 1, REGULAR_INA", "      /LINETYPE ", "!VAD:LINETYEND ",
                 "!VAD:LINES 600, 1000, 1200, 1000", "      /LINEA ", "!VAD:LINEND ",
                 "!VAD:ARRTYPE 0, 1, REGULAR_INA", "!VAD:ARRTYEND ", "!VAD:ARROW 60, 0, 300, 5000",
                 "!VAD:ARROW 300, 5000, 360, 6000", "!VAD:ARROWEND ", "!VAD:MOV ",
                 "      /MOVEMENT ", "!VAD:MOVEND ", "!VAD:PROF_TEXT 3"});
  // The record holds seconds and the model minutes, so 600 and 1200 become 10 and 20, while the
  // pixel position is still worked out from 600.
  ASSERT_EQ(read(profile_page(blocks)), 0);
  ASSERT_EQ(model().lines.size(), 1U);
  const LINE_STRUCT& line = model().lines.front();
  EXPECT_EQ(line.phase, 1);
  EXPECT_EQ(line.time_start, 10);
  EXPECT_EQ(line.time_end, 20);
  EXPECT_EQ(line.altitude_start, 1000);
  EXPECT_EQ(line.x1, time_to_x(model().layout, 600));
  EXPECT_EQ(line.y2, altitude_to_y(model().layout, 1000));
  ASSERT_EQ(model().arrows.size(), 2U);
  EXPECT_EQ(model().arrows.front().phase, kNoPhase);
  EXPECT_EQ(model().arrows.front().list, line_list::kArrow);
  EXPECT_EQ(model().arrows.front().head, (std::array<std::int16_t, 4>{})) << "joined to the next";
  EXPECT_NE(model().arrows.back().head, (std::array<std::int16_t, 4>{}));
  EXPECT_EQ(info.profile_text, 3);
}

// A derived number is a hundred for the course plus a running count within it: 1 rising, 2 level
// in the air, 3 falling, 4 level on the ground after a flight. The level pre-flight line takes the
// first place of course 2, so the next level line is 202. Both -100 and 0 ask for a number.
TEST(LineLabeler, DerivesNumbersFromTheCourseOfEachLine) {
  struct Case {
    std::array<std::int32_t, 4> values;
    std::int32_t given;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {{0, 0, 600, 0}, -100, 1},              // level before anything else: pre-flight
      {{600, 0, 1200, 5000}, -100, 101},      // rising
      {{1200, 5000, 2400, 5000}, 0, 202},     // level in the air, second of its course
      {{2400, 5000, 2400, 4000}, -100, 301},  // same minute, falling
      {{2400, 4000, 2400, 4000}, -100, 302},  // a point takes the course before it
      {{3000, 0, 3600, 0}, -100, 401},        // level on the ground after a flight
      {{3600, 0, 4200, 500}, 105, 105},       // a given number is kept and counted
      {{4200, 500, 4800, 900}, -100, 103},
      {{4800, 900, 5400, 1200}, 77, 77},  // counts in none of the four
  };
  // One labeler serves all the cases, so their order matters. The given 105 adds one to the rising
  // count instead of setting it to 5, which is why the next rising line is 103.
  LineLabeler labeler;
  for (const auto& c : cases) EXPECT_EQ(labeler.label(c.values, c.given), c.expected);
}

}  // namespace
}  // namespace lp::test

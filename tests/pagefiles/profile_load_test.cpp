// A profile page is made consistent when it is loaded: phases of no
// duration go, steps take the phase and time under their arrows, and boxes
// without an arrow are not placed.
#include <cstdio>

#include "lpdb/lpdb_records.h"
#include "lpdb/profile_scales.h"
#include "pagefiles/page_files_fixture.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/profile_view.h"
#include "source/golden_pages.h"

namespace lp::test {
namespace {

// Changes the first occurrence and no other. If `from` is missing the test fails but goes on with
// the text unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The pointer leads into the page's own box, so it must not be used after another page is loaded
// or the workspace restarted. Null when no box has an exercise.
TEXTBOX* first_step(PageRecord& page) {
  for (TEXTBOX& box : boxes_of(page)) {
    if (box.exercise) return &box;
  }
  return nullptr;
}

// Each test starts with a stored profile page and a fresh workspace whose lesson is open but whose
// page is not. It can therefore alter the file first and then see what open_page makes of it.
class ProfileLoadTest : public PageFilesTest {
 protected:
  // The mode is set through the adjustment because the base constructor already builds the
  // workspace. Checks in this body are EXPECT, as gtest's ASSERT macros cannot be used in a
  // constructor.
  ProfileLoadTest() : PageFilesTest([](InitSettings& s) { s.profile_mode = 1; }) {
    LessonEntry entry;
    entry.title.assign("Profile lesson");
    entry.flags = lesson_flag::kHasProfile;
    // The lesson gets the scale the grid dialog chose: the first stored one.
    EXPECT_EQ(read_profile_scale(w().lpdb, 0, w().lesson.scale), kOk);
    EXPECT_EQ(dispatch(w(), action::kCreate, object_kind::kLesson, 0, &entry), kOk);
    open_lesson(0);
    make_page(0, "Climb");
    EXPECT_EQ(open_page(0, "Climb"), kOk);
    build_page();
    EXPECT_EQ(store(), kOk);
    // The path is looked up while the lesson is still open. The restart then drops the model in
    // memory, so what the tests see has come from the file.
    file = src(page_number(0));
    restart();
    open_lesson(0);
  }

  // Climb from 10 to 30 minutes, cruise to 70; a step whose arrow ends on
  // the climb at 20 minutes.
  void build_page() {
    // The view has to be set up first, since the arrow's end is computed from its layout. In
    // define_phase the second number is a duration, not an end: 10 + 20 = 30 and 30 + 40 = 70.
    setup_profile_view(w(), default_profile_window(settings));
    define_phase(w(), phase_class::kClimb, 10, 20, 0, 8000);
    define_phase(w(), phase_class::kCruise, 30, 40, 8000, 8000);
    PageRecord& page = w().main_page;
    EXERCISE& step = golden::add_step(page, 30, 25, step_kind::kToggle, 1, {"CLIMB"});
    const PageView& view = page.view;
    int cw = w().state.cell_width;
    int ch = w().state.cell_height;
    // Turns the box's cell into pixels relative to the view, one column and two pixels in from its
    // left edge and two pixels down. With col 30, left_column 0 and cells 8 wide, x is 31 * 8 + 2
    // = 250.
    PixelPoint start{(step.box->col + 1 - view.left_column) * cw + 2,
                     (step.box->row - view.top_row) * ch + 2};
    const ProfileLayout& layout = profile_of(w()).layout;
    // time_to_x takes seconds, hence 20 * 60, while the phases were given in minutes. Minute 20 is
    // halfway through the climb from 10 to 30, where the altitude is half of 8000, so the arrow
    // ends on the line.
    PixelPoint end{time_to_x(layout, 20 * 60), altitude_to_y(layout, 4000)};
    ASSERT_EQ(add_arrow(w(), {start, end}, nullptr, true), kOk);
    climb = step.box->step_phase;
    ASSERT_NE(climb, kNoPhase);
    // The time at the arrowhead, in whole minutes.
    const LINE_STRUCT* arrow = arrow_of_box(profile_of(w()), *step.box);
    ASSERT_NE(arrow, nullptr);
    // Going to a pixel and back can lose part of a minute, so 20 may come back as 19 or 21. The
    // tests compare with this value rather than with 20.
    minutes = static_cast<std::int16_t>(x_to_time(layout, arrow->head[2]) / 60);
    ASSERT_GE(minutes, 19);
    ASSERT_LE(minutes, 21);
  }

  ProfileModel& model() { return profile_of(w()); }

  std::string file;
  std::int16_t climb = kNoPhase;
  std::int16_t minutes = 0;
};

TEST_F(ProfileLoadTest, StepsKeepThePhaseUnderTheirArrows) {
  ASSERT_EQ(open_page(0), kOk);
  EXPECT_EQ(w().main_page.view.top_row, settings.PROF_ATTRIB.AREA.STROW - 1);
  EXPECT_EQ(model().lines.size(), 2u);
  TEXTBOX* step = first_step(w().main_page);
  ASSERT_NE(step, nullptr);
  EXPECT_NE(arrow_of_box(model(), *step), nullptr);
  EXPECT_EQ(step->step_phase, climb);
  EXPECT_EQ(step->step_time, minutes);
  // A page that is already consistent needs no correction and so is not marked as changed by
  // loading.
  EXPECT_EQ(w().state.PageChanged, 0);
}

TEST_F(ProfileLoadTest, StepTakesThePhaseAndTimeUnderItsArrow) {
  std::string text = file_text(file);
  char placed[16];
  // The time is padded to three places, so 20 is searched for as "$ 20$". Two 16-bit values need
  // at most 15 characters here, which with the final zero fills the 16 bytes.
  std::snprintf(placed, sizeof placed, "$%d$%3d$", climb, minutes);
  // Puts a wrong phase and time into the step's record while its arrow stays where it was. The
  // load must follow the arrow, not the record.
  write_text(file, replaced(text, placed, "$201$ 99$"));
  ASSERT_EQ(open_page(0), kOk);
  TEXTBOX* step = first_step(w().main_page);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->step_phase, climb);
  EXPECT_EQ(step->step_time, minutes);
}

TEST_F(ProfileLoadTest, PhaseOfNoDurationIsRemoved) {
  std::string text = file_text(file);
  std::size_t lines = text.find("!VAD:LINES ");
  ASSERT_NE(lines, std::string::npos);
  // The first and third values are equal, so this phase starts and ends at the same time. It goes
  // in ahead of the two real ones.
  text.insert(lines, "!VAD:LINES 4200, 8000, 4200, 30000$ 301\r\n");
  write_text(file, text);
  ASSERT_EQ(open_page(0), kOk);
  EXPECT_EQ(model().lines.size(), 2u);
  for (const LINE_STRUCT& segment : model().lines) EXPECT_NE(segment.time_start, segment.time_end);
  // Dropping the phase makes the page differ from its file, so it counts as changed, unlike the
  // consistent page above.
  EXPECT_EQ(w().state.PageChanged, 1);
  TEXTBOX* step = first_step(w().main_page);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->step_phase, climb);
}

TEST_F(ProfileLoadTest, BoxesWithoutAnArrowAreNotPlacedAndLocked) {
  std::string text = file_text(file);
  std::size_t begin = text.find("!VAD:ARROW ");
  // The blank after ARROW in the search above keeps it from matching this end record. The erase
  // stops just before it, leaving an arrow section with no arrows in it.
  std::size_t end = text.find("!VAD:ARROWEND");
  ASSERT_NE(begin, std::string::npos);
  text.erase(begin, end - begin);
  write_text(file, text);
  ASSERT_EQ(open_page(0), kOk);
  EXPECT_TRUE(model().arrows.empty());
  for (TEXTBOX& box : boxes_of(w().main_page)) {
    EXPECT_EQ(box.step_phase, kNoPhase);
    EXPECT_TRUE(box.flags & box_flag::kLocked);
  }
}

}  // namespace
}  // namespace lp::test

// With PROFILE_POPUP the profile of a text lesson is a page of its own: it
// is read from and written to the file of its popup page number, never over
// the text page that is current.
#include "pagefiles/profile_popup_page.h"

#include "lpdb/lpdb_records.h"
#include "lpdb/profile_scales.h"
#include "pagefiles/page_files_fixture.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/profile_view.h"

namespace lp::test {
namespace {

// The text page is stored and its contents remembered before the lesson gets a profile, so a test
// can show that profile work leaves that file byte for byte the same. The profile page itself is
// not opened here.
class ProfilePopupPage : public PageFilesTest {
 protected:
  ProfilePopupPage()
      : PageFilesTest([](InitSettings& s) {
          s.profile_mode = 1;
          s.flags.PROFILE_POPUP = true;
        }) {
    make_lesson(0, "Text lesson");
    make_page(0, "First page");
    EXPECT_EQ(open_page(0), kOk);
    EXPECT_EQ(store(), kOk);
    text_page = src(page_number(0));
    text_before = file_text(text_page);
    ProfileScaleRecord scale;
    EXPECT_EQ(read_profile_scale(w().lpdb, 0, scale), kOk);
    // Creating the profile popup gives the lesson its profile page number; the lesson was made
    // without one.
    EXPECT_EQ(dispatch(w(), action::kCreate, object_kind::kProfilePopup, -1, &scale), kOk);
    EXPECT_EQ(dispatch(w(), action::kModify, object_kind::kProfilePopup, -1), kOk);
  }

  std::string text_page;
  std::string text_before;
};

TEST_F(ProfilePopupPage, NoNumberBeforeTheLessonHasAProfile) {
  // The number comes from the lesson record alone, so a context that was never opened is enough to
  // test it.
  LessonContext lesson;
  EXPECT_EQ(profile_popup_number(lesson), -1);
  lesson.lesson.profile_page = page_number_field(2001);
  EXPECT_EQ(profile_popup_number(lesson), 2001);
}

TEST_F(ProfilePopupPage, ANewProfilePageIsWrittenUnderItsOwnNumber) {
  int number = profile_popup_number(w().lesson);
  ASSERT_GE(number, 2000);
  // The number is already given out, but its file does not appear until the page is opened for the
  // first time.
  ASSERT_FALSE(exists(src(number)));
  ASSERT_EQ(open_profile_popup_page(w(), state), kOk);
  EXPECT_EQ(page_kind(w()), PageKind::Profile);
  EXPECT_TRUE(exists(src(number)));
  EXPECT_EQ(file_text(text_page), text_before);
}

TEST_F(ProfilePopupPage, PhasesSurviveAWriteAndARead) {
  int number = profile_popup_number(w().lesson);
  ASSERT_EQ(open_profile_popup_page(w(), state), kOk);
  // The view is set up before the phase is defined, as on any profile page.
  setup_profile_view(w(), default_profile_window(settings));
  define_phase(w(), phase_class::kClimb, 10, 20, 0, 8000);
  ASSERT_EQ(profile_of(w()).lines.size(), 1u);
  // A copy, not a reference: the restart below destroys the workspace that owns the line.
  LINE_STRUCT written = profile_of(w()).lines.front();
  ASSERT_EQ(write_profile_popup_page(w(), state), kOk);
  EXPECT_EQ(file_text(text_page), text_before);
  std::string profile_file = file_text(src(number));

  restart();
  open_lesson(0);
  // The new workspace knows nothing of the earlier session, so lesson and profile popup are opened
  // again before the page is read.
  ASSERT_EQ(dispatch(w(), action::kModify, object_kind::kProfilePopup, -1), kOk);
  ASSERT_EQ(open_profile_popup_page(w(), state), kOk);
  ASSERT_EQ(profile_of(w()).lines.size(), 1u);
  const LINE_STRUCT& read = profile_of(w()).lines.front();
  EXPECT_EQ(read.phase, written.phase);
  // Defined as start 10 and duration 20, the phase reads back as 10 to 30.
  EXPECT_EQ(read.time_start, 10);
  EXPECT_EQ(read.time_end, 30);
  EXPECT_EQ(read.altitude_end, 8000);
  // Written again unchanged, the file stays as it was.
  ASSERT_EQ(write_profile_popup_page(w(), state), kOk);
  EXPECT_EQ(file_text(src(number)), profile_file);
}

TEST_F(ProfilePopupPage, WritingNeedsAnOpenProfilePage) {
  // At this point the text page is the last one opened. The write must refuse instead of putting
  // that page's contents anywhere.
  EXPECT_EQ(write_profile_popup_page(w(), state), msg::kUnexpectedResult);
  EXPECT_EQ(file_text(text_page), text_before);
}

}  // namespace
}  // namespace lp::test

/*
 * Checks what a profile page adds to the generated source: lesson information, axis maximum,
 * polylines, time bar movement and the title's date stamp. The fixture constructor passes its
 * settings to WriterTest, marks the page as a profile page, fills the scale and then lays the
 * profile out; the derived fixtures differ in the settings they pass. A test then changes the page
 * or scale, calls generate() and compares whole lines, or the tail of a screen row.
 */
#include "source/writer_fixture.h"

namespace lp::test {
namespace {

class ProfileWrite : public WriterTest {
 protected:
  explicit ProfileWrite(InitSettings settings = golden::profile_settings()) : WriterTest(settings) {
    w().state.flags |= editor_flag::kProfilePage;
    ProfileScaleRecord& scale = profile_of(w()).scale;
    // The span is written out times 60, so 60 here becomes the 3600 of YLIMIT=(0,3600).
    scale.time_span = 60;
    scale.time_step = 5;
    scale.altitude_max = 10000;
    scale.stored = 1;
    // Comes after the flag and the scale are set. A test that changes the scale later relies on
    // generate() reading it again, since it does not repeat the layout.
    layout_profile(w());
  }
};

class PlainProfile : public ProfileWrite {
 protected:
  // plain() is static because it runs for the base constructor's argument, before this object is
  // built.
  PlainProfile() : ProfileWrite(plain()) {}
  static InitSettings plain() {
    InitSettings s;
    s.profile_mode = 1;
    return s;
  }
};

// Without lines, arrows and time bars only the lesson information follows
// the object statements.
TEST_F(PlainProfile, LessonInformationAlone) {
  std::vector<std::string> lines = split_lines(generate());
  auto end = std::find(lines.begin(), lines.end(), "!VAD:LESINEND");
  ASSERT_NE(end, lines.end());
  EXPECT_EQ(*(end + 1), "!VAD:PROF_TEXT 0");
  EXPECT_EQ(lines.back(), "!VAD:PROF_TEXT 0");
  // The row is 101 columns and a semicolon; blanks from column 90 to the end mean that no marker
  // was put there.
  EXPECT_EQ(text_rows(generate()).back().substr(90), std::string(11, ' ') + ";");
}

TEST_F(PlainProfile, MaximumIsTheFirstStepNotBelowTheTop) {
  ProfileScaleRecord& scale = profile_of(w()).scale;
  // Steps of 500 from 0 give 500, 1000 and 1500; 1000 is still below 1200, so 1500 becomes the
  // maximum.
  scale.normalised_start = 0;
  scale.altitude_step = 500;
  scale.altitude_max = 1200;
  std::vector<std::string> lines = split_lines(generate());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "       YMAXIMUM=1500,"), lines.end());
}

TEST_F(PlainProfile, LinesJoinedEndToStartMakeOnePolyline) {
  // Phases start at 0, 10 and 20 and last 10, each beginning at the altitude where the one before
  // ended. The shared joints are written once, giving four points instead of six.
  define_phase(w(), phase_class::kPreflight, 0, 10, 0, 0);
  define_phase(w(), phase_class::kClimb, 10, 10, 0, 5000);
  define_phase(w(), phase_class::kCruise, 20, 10, 5000, 5000);
  EXPECT_EQ(
      block(generate(), "      /LINEA ", "!VAD:LINEND "),
      (std::vector<std::string>{"      /LINEA ", "       (0, 0), ", "       (600, 0), ",
                                "       (1200, 5000), ", "       (1800, 5000)/ ", "!VAD:LINEND "}));
}

InitSettings vertical_bars() {
  InitSettings s = golden::profile_settings();
  s.profile_mode = 2;
  s.PROF_ATTRIB.AC_ICON.clear();
  s.PROF_ATTRIB.TIME_BAR2 = false;
  return s;
}

class VerticalProfile : public ProfileWrite {
 protected:
  VerticalProfile() : ProfileWrite(vertical_bars()) {}
};

// VERTICAL_PROFILE exchanges the axis letters; a bar without an icon is a
// drawn line over the whole graph.
TEST_F(VerticalProfile, TimeBarMovesAlongTheOtherAxis) {
  std::string text = generate();
  EXPECT_EQ(block(text, "!VAD:MOV ", "!VAD:MOVEND "),
            (std::vector<std::string>{
                "!VAD:MOV ", "      /MOVEMENT ", "       DRAW_LINE, LINEWIDTH=5, ",
                "       YLABEL=XZTIMEB,", "       YLIMIT=(0,3600),",
                "       COLOR=(INACTIVE=REGULAR_INA,ACTIVE=REGULAR_INA)/", "!VAD:MOVEND "}));
  std::vector<std::string> lines = split_lines(text);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "       VERT_PROFILE,"), lines.end());
  // The bar puts a marker at the row's end, where the plain profile has blanks.
  EXPECT_EQ(text_rows(text).back().substr(text_rows(text).back().size() - 3), " @;");
}

// A title whose row leaves exactly 29 blanks gets no date stamp.
TEST_F(ProfileWrite, DateStampNeedsMoreThan29Blanks) {
  request.clock = golden::golden_moment;
  int columns = 89 + 2 * 6;  // the time axis, the column origin and the margins
  // 101 columns less 29 make a title of 72 characters.
  golden::add_text_box(page(), object_kind::kTitle, 0, 0, area_kind::kFixed,
                       {std::string(static_cast<std::size_t>(columns - 29), 'T')});
  EXPECT_EQ(text_rows(generate())[0].find("(Date:"), std::string::npos);
  EXPECT_EQ(
      ui().texts(),
      (std::vector<std::string>{"Error <205> : Title is too long [Cannot save Date and Time]"}));
  ui().boxes.clear();
  // Only the stored length shrinks, to 71. That leaves 30 blanks, exactly the length of the stamp
  // with its leading blank.
  page().context.boxes->left->lines->length = static_cast<std::int16_t>(columns - 30);
  EXPECT_EQ(text_rows(generate())[0].substr(static_cast<std::size_t>(columns - 30)),
            " (Date:Mar-07-2024 Time:09:05);");
  EXPECT_TRUE(ui().boxes.empty());
}

}  // namespace
}  // namespace lp::test

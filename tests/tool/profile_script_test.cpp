// Profile pages through lptool: the edit script's phase dialog and the
// profile fields of the step editor on a profile lesson, the lesson's
// profile page of a PROFILE_POPUP workspace made, edited and deleted, each
// page saved compared whole with its expected file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tool_workspace.h"

namespace lp {
namespace {

// Holds one .src file for each name passed to expect_golden.
const std::filesystem::path kExpected =
    std::filesystem::path(LP_FIXTURES_DIR) / "source" / "tool" / "script";

// Also serves as a marker: the refusal test compares a case's attributes with this string to
// decide which kind of lesson to make.
const std::string kProfileAttrib = "ROW = 40, COLUMN = 64, STD_PROFILE";
// A climb to 10000 feet in 20 minutes, 40 minutes of cruise, a descent.
const std::string kPhases =
    "phasedef climb 0 20 0 10000\nphasedef cruise 20 40 10000 10000\n"
    "phasedef descent 60 20 10000 0\n";
const std::string kStep = kPhases + "goto 20 10\ncreate step\nmodify\ntext \"Level off\"\n";

// A profile lesson (one page) made as the index screen makes it.
void profile_lesson(const test::ToolWorkspace& ws) {
  auto made = ws.run({"lesson", "create", "1", "--title", "Climb out", "--profile"});
  // In a helper a failed ASSERT returns from the helper alone, so the calling test still goes on.
  ASSERT_EQ(made.exit_code, 0) << made.err;
}

// Compares a saved page with its expected file after fixing the stamp, which would otherwise
// differ from run to run.
void expect_golden(const std::filesystem::path& written, const std::string& name) {
  std::filesystem::path expected = kExpected / (name + ".src");
  // With LP_UPDATE_GOLDEN set, whatever its value, the expected file is rewritten from this run
  // and the comparison below then passes. Read the changed files before keeping them.
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the file is read again below.
    std::ofstream(expected, std::ios::binary) << test::fixed_stamp(test::read_whole_file(written));
  }
  EXPECT_EQ(test::fixed_stamp(test::read_whole_file(written)), test::read_whole_file(expected));
}

struct ProfileCase {
  // Names both the test and its expected file, so profile_phases is compared with
  // profile_phases.src. Renaming a case means renaming the file.
  const char* name;
  std::string script;
  // Lets gtest show the case by its name instead of printing the struct's raw bytes.
  friend void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileScriptTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileScriptTest, SavesTheProfileItDescribes) {
  const ProfileCase& c = GetParam();
  test::ToolWorkspace ws(kProfileAttrib);
  profile_lesson(ws);
  std::filesystem::path script = ws.write("script.txt", c.script);
  // Saving to a separate file keeps the result apart from the lesson's own page.
  std::filesystem::path out = ws.path("edited.src");
  auto result = ws.run({"edit", "1", "1", script.string(), "--out", out.string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  expect_golden(out, c.name);
}

// The first case defines phases without any step. The others build on kStep and end with place,
// which closes the step that kStep left open. The last one picks a phase and then NONE, so the
// later choice has to win.
INSTANTIATE_TEST_SUITE_P(
    Commands, ProfileScriptTest,
    ::testing::Values(ProfileCase{"profile_phases", kPhases},
                      ProfileCase{"profile_step_time", kStep + "phase Cruise\ntime 10\nplace\n"},
                      ProfileCase{"profile_step_altitude_lock",
                                  kStep + "phase Climb\naltitude 5000\nlock on\nplace\n"},
                      ProfileCase{"profile_step_none",
                                  kStep + "phase Cruise\nphase NONE\nplace\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A box (exit 1) when `line` is 0, else a bad script line (exit 2) with
// its problem.
struct ProfileRefusal {
  const char* name;
  std::string attrib;
  std::string script;
  int line;
  std::string text;
  friend void PrintTo(const ProfileRefusal& c, std::ostream* os) { *os << c.name; }
};

class ProfileRefusalTest : public ::testing::TestWithParam<ProfileRefusal> {};

TEST_P(ProfileRefusalTest, StopsTheScriptAndLeavesThePage) {
  const ProfileRefusal& c = GetParam();
  test::ToolWorkspace ws(c.attrib);
  // The choice goes by the exact attribute text. A case with any other attributes, even ones that
  // also allow profiles, gets the ordinary lesson with a page.
  if (c.attrib == kProfileAttrib) {
    profile_lesson(ws);
  } else {
    ws.lesson_with_page();
  }
  std::string before = test::read_whole_file(ws.path("src/page0001.src"));
  std::filesystem::path script = ws.write("script.txt", c.script);
  auto result = ws.run({"edit", "1", "1", script.string()});
  if (c.line == 0) {
    EXPECT_EQ(result.err, c.text + "\n");
    EXPECT_EQ(result.exit_code, 1);
  } else {
    EXPECT_EQ(result.err, "lptool edit: " + script.string() + ":" + std::to_string(c.line) + ": " +
                              c.text + "\n");
    EXPECT_EQ(result.exit_code, 2);
  }
  // Holds for both kinds of refusal: the phases and the step that ran before the bad line must not
  // be saved either.
  EXPECT_EQ(test::read_whole_file(ws.path("src/page0001.src")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ProfileRefusalTest,
    ::testing::Values(
        ProfileRefusal{"PhaseOffTheAxes", kProfileAttrib, "phasedef climb 0 20 0 45000\n", 0,
                       "Error <301> : [Illegal profile]"},
        ProfileRefusal{"PhaseWithoutDuration", kProfileAttrib, "phasedef climb 0 \"\" 0 1000\n", 0,
                       "Error <81> : Field empty, value must be entered     [Duration]"},
        ProfileRefusal{"PhaseOnATextPage", "ROW = 40, COLUMN = 64, MULTI_PAGE",
                       "phasedef climb 0 20 0 1000\n", 1, "phasedef needs a profile page"},
        ProfileRefusal{"UnknownClass", kProfileAttrib, "phasedef taxi 0 20 0 1000\n", 1,
                       "unknown phase class taxi"},
        ProfileRefusal{"PhaseWithoutAStep", kProfileAttrib, kPhases + "phase Climb\n", 4,
                       "phase needs a step opened by modify"},
        ProfileRefusal{"PhaseNotOnThePage", kProfileAttrib, kStep + "phase Landing\n", 8,
                       "no phase Landing on the page"},
        ProfileRefusal{"TimeWithoutAPhase", kProfileAttrib, kStep + "time 10\n", 8,
                       "time needs a phase for the step"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ProfileLessonCommand, AGridThatIsNotStoredIsRefused) {
  test::ToolWorkspace ws(kProfileAttrib);
  auto result =
      ws.run({"lesson", "create", "1", "--title", "Climb out", "--profile", "--grid", "2"});
  EXPECT_EQ(result.err, "Error <41> : Select an item to modify[grid]\n");
  EXPECT_EQ(result.exit_code, 1);
  // The empty list shows that the refused command left no half-made lesson behind.
  EXPECT_EQ(ws.run({"lpdb", "lessons"}).out, "[]\n");
}

// PROFILE_POPUP is what allows a lesson a profile page of its own beside its ordinary pages.
const std::string kPopupAttrib = "ROW = 40, COLUMN = 64, PROFILE_POPUP, MULTI_PAGE";

// One workspace goes through the page's whole life, so the order matters: each command relies on
// the state the one before it left.
TEST(ProfilePageCommand, IsMadeEditedAndDeletedThroughTheLessonsFlows) {
  test::ToolWorkspace ws(kPopupAttrib);
  ws.lesson_with_page();
  std::filesystem::path climb = ws.write("climb.txt", "phasedef climb 0 20 0 10000\n");
  std::filesystem::path cruise = ws.write("cruise.txt", "phasedef cruise 20 40 10000 10000\n");
  auto made = ws.run({"profile", "create", "1", "--script", climb.string()});
  EXPECT_EQ(made.err, "");
  // The rest of the test needs the page, so a failed create ends it here.
  ASSERT_EQ(made.exit_code, 0);
  // The new page gets number 1000, which is also why its source is read from page1000.src further
  // down.
  EXPECT_NE(ws.run({"lpdb", "lessons"}).out.find("\"profile_page\": 1000"), std::string::npos);
  // A second create must be refused as a usage error and must not replace the page, since the edit
  // that follows works on the first one.
  auto again = ws.run({"profile", "create", "1"});
  EXPECT_EQ(
      again.err,
      "lptool profile create: lesson 1 has a profile page already (profile edit changes it)\n");
  EXPECT_EQ(again.exit_code, 2);
  auto edited = ws.run({"profile", "edit", "1", cruise.string()});
  EXPECT_EQ(edited.err, "");
  EXPECT_EQ(edited.exit_code, 0);
  // Checked after both scripts have run, so the expected file covers the climb given to create and
  // the cruise given to edit.
  expect_golden(ws.path("src/page1000.src"), "profile_popup_page");

  // Without --yes the question counts as No. The page must survive this, or the confirmed delete
  // below would have nothing to remove.
  auto declined = ws.run({"profile", "delete", "1"});
  EXPECT_EQ(declined.err,
            "Are you sure you want to delete profile page? -> No (give --yes to answer Yes)\n");
  EXPECT_EQ(declined.exit_code, 1);
  EXPECT_EQ(ws.run({"--yes", "profile", "delete", "1"}).exit_code, 0);
  EXPECT_NE(ws.run({"lpdb", "lessons"}).out.find("\"profile_page\": null"), std::string::npos);
  // Uses the same script that succeeded before the delete, so only the missing page can make it
  // fail.
  auto gone = ws.run({"profile", "edit", "1", cruise.string()});
  EXPECT_EQ(gone.err,
            "lptool profile edit: lesson 1 has no profile page (profile create makes it)\n");
  EXPECT_EQ(gone.exit_code, 2);
}

TEST(ProfilePageCommand, NeedsProfilePopups) {
  test::ToolWorkspace ws(kProfileAttrib);
  // The lesson exists and is a profile lesson, which leaves the absent PROFILE_POPUP setting as
  // the reason for the refusal.
  profile_lesson(ws);
  auto result = ws.run({"profile", "create", "1"});
  EXPECT_EQ(result.err, "lptool profile: lesson profile pages need PROFILE_POPUP\n");
  EXPECT_EQ(result.exit_code, 2);
}

const std::filesystem::path kProfileDemo =
    std::filesystem::path(LP_SOURCE_DIR) / "data/demo/profile";

TEST(ProfileDemo, ConfigurationOffersProfileLessons) {
  test::ToolWorkspace ws;
  // Reads the demo's own initialization file. The workspace only lends a directory for the
  // captured output.
  auto result = test::run_program(
      {LPTOOL_PATH, "--init", (kProfileDemo / "lpuinit.dat").string(), "settings"}, ws.path("."));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_NE(result.out.find("\"profile_mode\": 1"), std::string::npos);
  EXPECT_NE(result.out.find("\"SPLIT_RANGES\": true"), std::string::npos);
}

// Runs a script on the page of a new profile lesson and answers the page
// saved; the script must run without a box.
std::string saved_by(const test::ToolWorkspace& ws, const std::filesystem::path& script) {
  // Makes lesson 1 itself, so call it once for a workspace that has no lesson yet. It returns a
  // value, which rules out ASSERT here, so after a failure it still returns whatever the page file
  // holds.
  profile_lesson(ws);
  auto result = ws.run({"edit", "1", "1", script.string()});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  return test::read_whole_file(ws.path("src/page0001.src"));
}

TEST(ProfileDemo, ScriptDrawsTheDemoLesson) {
  test::ToolWorkspace ws(kProfileAttrib);
  std::string page = saved_by(ws, kProfileDemo / "scripts/climb_out.lps");
  EXPECT_NE(page.find("!VAD:LINES 0, 0, 300, 0$ 1"), std::string::npos);
}

// The script the user guide shows runs as it stands.
TEST(ProfileDemo, UserGuideScriptRuns) {
  std::string guide =
      test::read_whole_file(std::filesystem::path(LP_SOURCE_DIR) / "docs/user-guide.html");
  // Finds the sample by the sentence before it, so rewording that sentence in the guide breaks
  // this test. A search that starts from npos gives npos again, so a missing sentence or opening
  // tag carries through to end, and the checks below catch it before substr runs.
  std::size_t intro = guide.find("places the step beside its phase:");
  std::size_t begin = guide.find("<pre>", intro);
  std::size_t end = guide.find("</pre>", begin);
  ASSERT_NE(intro, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  // 5 is the length of the opening pre tag. The text is taken as it stands in the HTML, with no
  // entities decoded, so the sample must not need any.
  std::string sample = guide.substr(begin + 5, end - begin - 5);
  test::ToolWorkspace ws(kProfileAttrib);
  // The added newline ends the last command even if the closing tag follows it directly.
  std::string page = saved_by(ws, ws.write("guide.lps", sample + "\n"));
  EXPECT_NE(page.find("!VAD:LINES 1200, 10000, 3600, 10000$ 201"), std::string::npos);
}

}  // namespace
}  // namespace lp

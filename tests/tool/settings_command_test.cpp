// lptool settings, run as a program on fixture configurations.
#include <gtest/gtest.h>

#include "run_program.h"
#include "shell/scratch_dir.h"

namespace lp {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LP_FIXTURES_DIR) / "settings";

// The directory only receives the captured output. The init file may lie elsewhere, as the
// fixtures do.
test::ProgramResult run_settings(const std::filesystem::path& init, const test::ScratchDir& dir) {
  return test::run_program({LPTOOL_PATH, "--init", init.string(), "settings"}, dir.path());
}

TEST(SettingsCommand, PrintsTheWholeSettingsAsJson) {
  test::ScratchDir dir;
  auto result = run_settings(kFixtures / "full.dat", dir);
  EXPECT_EQ(result.out, test::read_whole_file(kFixtures / "full.json"));
  // Both warnings go to stderr in this order, which keeps stdout pure JSON that can be compared
  // whole.
  EXPECT_EQ(result.err,
            "Warning <200> : Valid page ranges overlap in the init file\n"
            "Warning <0> : [NO_USE_FREEPAGE with MULTI_PAGE: the pages of a lesson share one "
            "source file]\n");
  EXPECT_EQ(result.exit_code, 0);  // a warning alone is no failure
}

// An empty file is valid input: each setting takes its default, with no warning.
TEST(SettingsCommand, DefaultsOfAnEmptyFile) {
  test::ScratchDir dir;
  auto result = run_settings(dir.write("empty.dat", ""), dir);
  EXPECT_EQ(result.out, test::read_whole_file(kFixtures / "defaults.json"));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
}

TEST(SettingsCommand, ParseErrorsGoToStderrAndFail) {
  test::ScratchDir dir;
  // ROW is refused because it stands outside PAGE_ATTRIB. Parsing goes on after it, so COLUMN from
  // the second line still reaches the output, but the exit code is 1.
  auto result = run_settings(dir.write("bad.dat", "ROW = 3;\nPAGE_ATTRIB COLUMN = 70;\n"), dir);
  EXPECT_EQ(result.err,
            "Error <48> : Error in parsing source file[unregconize keyword ROW (line 1)]\n");
  EXPECT_NE(result.out.find("\"COLUMN\": 70,"), std::string::npos);
  EXPECT_EQ(result.exit_code, 1);
}

TEST(SettingsCommand, MissingFileNamesItAndFails) {
  test::ScratchDir dir;
  std::filesystem::path missing = dir.path() / "missing.dat";
  auto result = run_settings(missing, dir);
  // Unlike a file with parse errors, a missing file prints no settings at all, not even the
  // defaults.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Error <56> : Could not open initialization file LPUINIT.DAT[" +
                            missing.string() + "]\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST(SettingsCommand, DemoConfigurationReadsCleanly) {
  test::ScratchDir dir;
  // Keeps the shipped demo configuration free of warnings as well as errors, since a warning would
  // leave the exit code at 0 and show only in stderr.
  auto result = run_settings(std::filesystem::path(LP_SOURCE_DIR) / "data/demo/lpuinit.dat", dir);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
}

}  // namespace
}  // namespace lp

// lptool page roundtrip on each golden page source, run with the frame
// database and the settings the page was written with: it writes the
// golden file again, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "shell/scratch_dir.h"

namespace lp {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LP_FIXTURES_DIR) / "source";

struct GoldenTrip {
  std::string file;
  // The golden file as the reader gives it back: every box not placed on a
  // profile locked, criteria written without a connective joined by AND,
  // and no "!VAD:NODE_E" record (a category element that is itself a menu
  // carries no fields, so it cannot be read back).
  std::string expected;
  std::vector<std::string> tool_options;
  std::vector<std::string> trip_options;
  std::string err;
  int exit_code = 0;
};

// The lesson, position and number each golden page was written with; the
// profile page also with its character cell and the moment of its date.
const std::vector<GoldenTrip>& golden_trips() {
  static const std::vector<GoldenTrip> trips = {
      {"text_page.src",
       "text_page.roundtrip.src",
       {},
       {"--lesson", "3", "--position", "2", "--number", "12"},
       "",
       0},
      {"text_page_touch.src",
       "text_page_touch.roundtrip.src",
       {},
       {"--lesson", "3", "--position", "2", "--number", "12"},
       "",
       0},
      // Its settings give no touch block type, so writing it shows the box
      // the editor shows on every save of such a popup page.
      {"popup_page.src",
       "popup_page.roundtrip.src",
       {},
       {"--number", "501"},
       "Error <0> : [Must specify TBLOCK TYPE in lpuinit.dat]\n",
       1},
      {"profile_page.src",
       "profile_page.roundtrip.src",
       {"--cell", "8,16"},
       {"--lesson", "5", "--position", "2", "--number", "40", "--date", "2024-03-07 09:05"},
       "",
       0},
  };
  return trips;
}

// A scratch directory holding the frame database and the page's
// initialization file, whose paths are relative to it.
class GoldenTripTest : public ::testing::TestWithParam<GoldenTrip> {
 protected:
  void SetUp() override {
    std::filesystem::copy(kFixtures / "frdb", dir.path() / "frdb");
    std::filesystem::copy_file(kFixtures / init_file(), dir.path() / init_file());
  }

  std::string init_file() const {
    return "golden_" + std::filesystem::path(GetParam().file).stem().string() + ".lpuinit";
  }

  test::ProgramResult run(const std::vector<std::string>& trip_options) const {
    std::vector<std::string> args = {LPTOOL_PATH, "--init", init_file(), "--user", "TESTER"};
    const GoldenTrip& trip = GetParam();
    args.insert(args.end(), trip.tool_options.begin(), trip.tool_options.end());
    args.insert(args.end(),
                {"page", "roundtrip", (kFixtures / trip.file).string(), "--out", "out.src"});
    args.insert(args.end(), trip_options.begin(), trip_options.end());
    return test::run_program(args, dir.path(), {dir.path(), std::nullopt});
  }

  test::ScratchDir dir;
};

TEST_P(GoldenTripTest, WritesTheGoldenFileAgain) {
  const GoldenTrip& trip = GetParam();
  auto result = run(trip.trip_options);
  EXPECT_EQ(result.err, trip.err);
  EXPECT_EQ(result.exit_code, trip.exit_code);
  EXPECT_EQ(test::read_whole_file(dir.path() / "out.src"),
            test::read_whole_file(kFixtures / trip.expected));
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenTripTest, ::testing::ValuesIn(golden_trips()),
                         [](const auto& param_info) {
                           std::string name = param_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// A --date that is no moment is refused before anything is read or written.
TEST(PageRoundtripDate, ADateThatIsNoMomentIsAUsageError) {
  test::ScratchDir dir;
  std::filesystem::path out = dir.path() / "out.src";
  auto result = test::run_program(
      {LPTOOL_PATH, "page", "roundtrip", (kFixtures / "profile_page.src").string(), "--out",
       out.string(), "--date", "2024-03-32 09:05"},
      dir.path(), {dir.path(), std::nullopt});
  EXPECT_EQ(result.err,
            "--date: expected YYYY-MM-DD HH:MM\nRun with --help for more information.\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace lp

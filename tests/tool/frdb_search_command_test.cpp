// lptool frdb search, run as a program on the demo frame database.
#include <gtest/gtest.h>

#include "run_program.h"
#include "shell/scratch_dir.h"

namespace lp {
namespace {

// Writes a new lpuinit.dat into dir that points FRDBPATH at the demo database, then runs lptool
// with it. Callers pass just the words that follow "frdb search".
test::ProgramResult search(const test::ScratchDir& dir, std::vector<std::string> args) {
  std::filesystem::path init = dir.write(
      "lpuinit.dat", "FRDBPATH \"" + std::string(LP_SOURCE_DIR) + "/data/demo/frdb/\";\n");
  // Inserting at the front keeps the caller's words last, so "rpm --limit 1" stays behind the
  // subcommand it belongs to.
  args.insert(args.begin(), {LPTOOL_PATH, "--init", init.string(), "frdb", "search"});
  return test::run_program(args, dir.path());
}

TEST(FrdbSearchCommand, PrintsEachHitWithItsFramePath) {
  test::ScratchDir dir;
  struct Case {
    std::vector<std::string> args;
    std::string out;
    int exit_code;
  };
  // ENGRPM finds ENG1_RPM and rpm finds upper case names, so neither case nor adjacent letters are
  // required. No hit means empty output and exit code 1.
  const Case cases[] = {
      {{"ENGRPM"}, "ENG1_RPM\tLeft engine RPM\tEngines\nENG2_RPM\tRight engine RPM\tEngines\n", 0},
      {{"rpm", "--limit", "1"}, "ENG1_RPM\tLeft engine RPM\tEngines\n", 0},
      {{"mfe1fire"}, "ENG1FIRE\tLeft engine FIRE\tMalfunctions > Engine malfunctions\n", 0},
      {{"no such text"}, "", 1},
  };
  for (const Case& c : cases) {
    auto result = search(dir, c.args);
    EXPECT_EQ(result.out, c.out) << c.args.front();
    EXPECT_EQ(result.exit_code, c.exit_code) << c.args.front();
  }
}

}  // namespace
}  // namespace lp

// How lptool reads its command line: each command's options and arguments
// as its command file declares them, and wrong usage refused with exit 2
// before any command runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "shell/scratch_dir.h"

namespace lp {
namespace {

// The name also becomes the test's name, so it must be unique and made of letters and digits.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  std::string error;  // the first line on stderr
};

class WrongUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(WrongUsage, IsRefusedWithExitTwo) {
  // A fresh directory for each case keeps anything a command might write out of the source tree.
  test::ScratchDir dir;
  std::vector<std::string> args{LPTOOL_PATH};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  auto result = test::run_program(args, dir.path());
  // Empty output shows that no command got as far as printing.
  EXPECT_EQ(result.out, "");
  // The whole of stderr is compared, so a second error or a changed hint also fails the case.
  EXPECT_EQ(result.err, GetParam().error + "\nRun with --help for more information.\n");
  EXPECT_EQ(result.exit_code, 2);
}

// The range cases use 0 and 1000, one step outside 1 to 999 on either side. A group named without
// its command fails in the same way as no command at all, whether one file or several declare the
// group.
INSTANTIATE_TEST_SUITE_P(
    Options, WrongUsage,
    testing::Values(UsageCase{"ExcludedFlags",
                              {"listing", "page", "1", "1", "--text", "--full"},
                              "--full excludes --text"},
                    UsageCase{"BelowTheRange",
                              {"listing", "page", "1", "1", "--print", "0"},
                              "--print: Value 0 not in range 1 to 999"},
                    UsageCase{"AboveTheRange",
                              {"history", "--print", "1000"},
                              "--print: Value 1000 not in range 1 to 999"},
                    UsageCase{"CheckedValue",
                              {"page", "roundtrip", "a.src", "--out", "b.src", "--date", "bad"},
                              "--date: expected YYYY-MM-DD HH:MM"},
                    UsageCase{"MissingPositional", {"lpdb", "pages"}, "N is required"},
                    UsageCase{"MissingOption", {"lesson", "create", "1"}, "--title is required"},
                    UsageCase{"NumberThatIsNone", {"history", "x"}, "Could not convert: N = x"},
                    UsageCase{"GroupWithoutCommand", {"lpdb"}, "A subcommand is required"},
                    UsageCase{"SharedGroupWithoutCommand", {"page"}, "A subcommand is required"},
                    UsageCase{"NoCommand", {}, "A subcommand is required"},
                    UsageCase{"CommonOptionValue",
                              {"--checkpoint", "maybe", "settings"},
                              "--checkpoint: maybe not in {use,discard,cancel}"}),
    [](const testing::TestParamInfo<UsageCase>& param) { return std::string(param.param.name); });

// "page" is declared by several command files; every one of its commands is
// there.
TEST(CommandGroups, ASharedGroupHoldsTheCommandsOfEveryFile) {
  test::ScratchDir dir;
  auto result = test::run_program({LPTOOL_PATH, "page", "--help"}, dir.path());
  // Asking for help is correct usage and exits with 0, unlike "page" alone, which is refused
  // above.
  EXPECT_EQ(result.exit_code, 0);
  // The line break and two blanks before the name, and the blank after it, match an entry of the
  // command list. A word inside a description or a longer command name would not count.
  for (const char* command : {"create", "delete", "regen", "import", "dump", "roundtrip"})
    EXPECT_NE(result.out.find("\n  " + std::string(command) + " "), std::string::npos) << command;
}

}  // namespace
}  // namespace lp

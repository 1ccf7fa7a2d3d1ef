// lptool export, listing and history run as programs on a workspace of the
// demo frame database; every file they write is compared whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "shell/scratch_dir.h"
#include "tool/run_program.h"

namespace lp {
namespace {

using test::ProgramResult;
using test::read_whole_file;

// A workspace whose lesson 1 has the page "Start" with the steps and text
// of the edit script fixture, saved with a history text, and whose lesson 3
// is empty.
class ToolWorkspace {
 public:
  ToolWorkspace() {
    for (const char* sub : {"lpdb", "src", "export", "bin"})
      std::filesystem::create_directories(root_ / sub);
    std::filesystem::copy(std::filesystem::path(LP_SOURCE_DIR) / "data/demo/frdb", root_ / "frdb",
                          std::filesystem::copy_options::recursive);
    std::string root = root_.string() + "/";
    std::ofstream(root_ / "lpuinit.dat")
        << "LPDBPATH \"" << root << "lpdb/\";\nSRCPATH \"" << root << "src/\";\nFRDBPATH \"" << root
        << "frdb/\";\nTELVO2_SRCPATH \"" << root << "export/\";\n"
        << "VALIDPAGE RANGE = 1 : 999;\nPOPUP_PAGE RANGE = 1000 : 1999;\n"
        << "PAGE_ATTRIB ROW = 40, COLUMN = 64, MAX_CRITERIA = 3, MAX_LESSON = 3, MULTI_PAGE, "
           "USER_DELAYSET;\n"
        << "STEP_ATTRIB ACTIVE = RED, INACTIVE = GREEN, CURRENT = YELLOW;\n"
        // The export asks for the touch type when it is not given.
        << "TOUCH_BLOCK TYPE = 2000;\n";
  }
  ProgramResult run(std::vector<std::string> args,
                    const std::string& path_variable = "/usr/bin:/bin") const {
    args.insert(args.begin(),
                {LPTOOL_PATH, "--init", (root_ / "lpuinit.dat").string(), "--user", "TESTER"});
    return test::run_program(args, root_, {root_, path_variable});
  }
  // The edit script fixture up to its popup box, which a save would refuse
  // without a popup page behind it.
  void fill() const {
    std::string steps =
        read_whole_file(std::filesystem::path(LP_FIXTURES_DIR) / "source/tool/edit.txt");
    std::string script = (root_ / "steps.txt").string();
    std::ofstream(script) << steps.substr(0, steps.find("goto 40 18"));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"lesson", "create", "1", "--title", "Engine start"},
          {"page", "create", "1", "1", "--title", "Start"},
          {"edit", "1", "1", script, "--history", "Steps added"},
          {"lesson", "create", "3", "--title", "Night approach"}}) {
      ProgramResult result = run(args);
      ASSERT_EQ(result.exit_code, 0) << args[0] << ": " << result.err;
    }
  }
  // The file with what varies between runs put in a fixed form: the
  // workspace directory, the clock in listing heads and history records,
  // and the creation stamp of the page.
  std::string normalized(const std::filesystem::path& file) const {
    std::string text = read_whole_file(file);
    const std::string dir = root_.string();
    for (std::size_t at = text.find(dir); at != std::string::npos; at = text.find(dir, at)) {
      text.replace(at, dir.size(), "<dir>");
    }
    text = std::regex_replace(text, std::regex(R"(\d\d/\d\d/\d\d     \d\d:\d\d:\d\d  !)"),
                              "MM/DD/YY     HH:MM:SS  !");
    text = std::regex_replace(text, std::regex(R"([A-Z][a-z][a-z] \d\d \d\d\d\d)"), "Mmm dd yyyy");
    return std::regex_replace(text, std::regex(R"(!CTIME [0-9.]+)"), "!CTIME 0");
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  test::ScratchDir scratch_{"lt"};
  std::filesystem::path root_ = scratch_.path();
};

std::filesystem::path expected_file(const std::string& name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "listings" / name;
}

struct CommandCase {
  std::vector<std::string> args;
  std::string written;  // under the workspace
  std::string expected;
};

class ListingCommand : public ::testing::TestWithParam<CommandCase> {};

// Each command prints the path of the file it wrote; the file is the one
// the editor writes. LP_UPDATE_GOLDEN=1 rewrites the expected files.
TEST_P(ListingCommand, WritesTheFileAndPrintsItsPath) {
  const CommandCase& c = GetParam();
  ToolWorkspace ws;
  ws.fill();
  ProgramResult result = ws.run(c.args);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  std::filesystem::path written = ws.root() / c.written;
  std::string printed = c.written == "history.lst" ? c.written : written.string();
  EXPECT_EQ(result.out, printed + "\n");
  std::string text = ws.normalized(written);
  if (std::getenv("LP_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(expected_file(c.expected), std::ios::binary) << text;
  }
  EXPECT_EQ(text, read_whole_file(expected_file(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ListingCommand,
    ::testing::Values(CommandCase{{"listing", "directory"}, "lpdb/lpdir.lst", "tool_lpdir.lst"},
                      CommandCase{{"listing", "page", "1", "1", "--function"},
                                  "src/lpag0001.lst",
                                  "tool_page_function.lst"},
                      CommandCase{
                          {"listing", "lesson", "1"}, "src/lpln0001.lst", "tool_lesson.lst"},
                      CommandCase{{"history", "1"}, "history.lst", "tool_history.lst"},
                      CommandCase{{"history"}, "history.lst", "tool_history_full.lst"},
                      CommandCase{{"export", "1", "1"}, "export/page0001.src", "tool_export.src"}),
    [](const auto& param_info) {
      std::string name = param_info.param.expected;
      return name.substr(5, name.find('.') - 5);
    });

struct FailureCase {
  std::vector<std::string> args;
  std::string err;
};

class FailingCommand : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingCommand, ShowsTheBoxAndExits1) {
  ToolWorkspace ws;
  ws.fill();
  ProgramResult result = ws.run(GetParam().args);
  EXPECT_EQ(result.err, GetParam().err);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.exit_code, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FailingCommand,
    ::testing::Values(
        FailureCase{{"listing", "directory", "--out", ""},
                    "Error <81> : Field empty, value must be entered     [file name]\n"},
        FailureCase{{"listing", "lesson", "2"}, "Error <11> : Lesson does not exist\n"},
        FailureCase{{"listing", "page", "1", "4"}, "Error <11> : Lesson does not exist\n"},
        FailureCase{{"export", "1", "2"}, "Error <41> : Select an item to modify\n"}));

// --show and --print hand the listing to lpview through the console port;
// without lpview on PATH the box 120 says so.
TEST(ViewerLaunch, MissingViewerShows120) {
  ToolWorkspace ws;
  ws.fill();
  ProgramResult result = ws.run({"listing", "directory", "--show"}, (ws.root() / "bin").string());
  EXPECT_EQ(result.err, "Error <120> : File not found[view.exe is not installed]\n");
  EXPECT_EQ(result.out, (ws.root() / "lpdb/lpdir.lst").string() + "\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST(ViewerLaunch, PrintStartsTheViewerWithTheCopies) {
  ToolWorkspace ws;
  ws.fill();
  std::filesystem::path viewer = ws.root() / "bin/lpview";
  std::filesystem::path recorded = ws.root() / "viewer-args.txt";
  std::ofstream(viewer) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << recorded.string()
                        << ".part\"\n"
                        << "mv \"" << recorded.string() << ".part\" \"" << recorded.string()
                        << "\"\n";
  std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
  ProgramResult result = ws.run({"listing", "lesson", "1", "--print", "2"},
                                (ws.root() / "bin").string() + ":/usr/bin:/bin");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exit_code, 0);
  for (int wait = 0; wait < 100 && !std::filesystem::exists(recorded); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(read_whole_file(recorded), "-p2\n" + (ws.root() / "src/lpln0001.lst").string() + "\n");
}

}  // namespace
}  // namespace lp

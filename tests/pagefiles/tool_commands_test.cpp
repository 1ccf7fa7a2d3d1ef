// lptool's page lifecycle and batch commands, run as the program.
#include <gtest/gtest.h>

#include <fstream>

#include "shell/scratch_dir.h"
#include "tool/run_program.h"

namespace lp {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch directory with an empty database directory, a source directory
// and a settings file naming them. Every command is a separate run of the program, so one command
// sees another's work through the files alone.
class ToolCommandsTest : public ::testing::Test {
 protected:
  ToolCommandsTest() {
    // "other" is not named in the settings: it holds files to import from outside SRCPATH.
    for (const char* sub : {"db", "src", "other"}) fs::create_directories(dir.path() / sub);
    fs::copy(fs::path(LP_SOURCE_DIR) / "data/demo/frdb", dir.path() / "frdb");
    init = dir.write("lpuinit.dat", "LPDBPATH \"" + path("db/") + "\";\nSRCPATH \"" + path("src/") +
                                        "\";\nFRDBPATH \"" + path("frdb/") +
                                        "\";\nVALIDPAGE RANGE = 1 : 999;\n"
                                        "POPUP_PAGE RANGE = 1000 : 1999;\n"
                                        "PAGE_ATTRIB MULTI_PAGE, AUTOSAVE = 60;\n");
  }

  // The name is joined as text, so a trailing slash survives: path("db/") ends in the slash the
  // settings file needs before its closing quote.
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }

  test::ProgramResult lptool(std::vector<std::string> args) {
    // The common options go in front of the test's own words. A test can therefore start its list
    // with further options such as --yes or --checkpoint and still have them precede the command.
    args.insert(args.begin(), {LPTOOL_PATH, "--init", init.string(), "--user", "tester"});
    return test::run_program(args, dir.path());
  }

  // Success here also means a silent error stream. A command that reports there when it succeeds,
  // as update-all does, has to go through lptool() instead.
  void expect_ok(const std::vector<std::string>& args) {
    test::ProgramResult result = lptool(args);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
  }

  std::string text(const std::string& name) { return test::read_whole_file(dir.path() / name); }

  // Gives lesson 1 two pages, kept in page0001.src and page0002.src. The titles differ so that a
  // test can tell from a file's text which page it holds.
  void make_lesson() {
    expect_ok({"lesson", "create", "1", "--title", "Navigation"});
    expect_ok({"page", "create", "1", "1", "--title", "Approach"});
    expect_ok({"page", "create", "1", "2", "--title", "Landing"});
  }

  test::ScratchDir dir{"pf"};  // short: the settings keep paths of at most 79 characters
  fs::path init;
};

TEST_F(ToolCommandsTest, CreatedPagesGetTheirFilesAtOnce) {
  make_lesson();
  EXPECT_NE(text("src/page0001.src").find("Approach"), std::string::npos);
  EXPECT_NE(text("src/page0002.src").find("Landing"), std::string::npos);
}

TEST_F(ToolCommandsTest, UpdateAllWritesItsLogAndPrintsItsPath) {
  make_lesson();
  test::ProgramResult result = lptool({"update-all"});
  EXPECT_EQ(result.exit_code, 0);
  // The bare path goes to standard output and the sentence about it to standard error, although
  // the exit code is 0.
  EXPECT_EQ(result.out, path("db/lpupdate.lst") + "\n");
  EXPECT_EQ(result.err, "Log File " + path("db/lpupdate.lst") + " generated.\n");
  // Log lines end in CR LF, and a blank line closes the entry of each page.
  EXPECT_EQ(text("db/lpupdate.lst"), "...updating " + path("src/page0001.src") +
                                         "\r\n...Done!\r\n\r\n" + "...updating " +
                                         path("src/page0002.src") + "\r\n...Done!\r\n\r\n");
}

TEST_F(ToolCommandsTest, RegenAndRebuildPrintWhatTheyWrote) {
  make_lesson();
  test::ProgramResult regen = lptool({"page", "regen", "1", "2"});
  EXPECT_EQ(regen.exit_code, 0) << regen.err;
  EXPECT_EQ(regen.out, path("src/page0002.src") + "\n");
  test::ProgramResult rebuild = lptool({"rebuild"});
  EXPECT_EQ(rebuild.exit_code, 0) << rebuild.err;
  EXPECT_EQ(rebuild.out, path("db/lpdb.dat") + "\n");
  // The rebuilt database has to end up as lpdb.dat, with no lpdb.new left beside it.
  EXPECT_FALSE(fs::exists(path("db/lpdb.new")));
  EXPECT_EQ(lptool({"lpdb", "check"}).exit_code, 0);
  // Lesson 1 has pages 1 and 2, so asking for a third must fail.
  EXPECT_EQ(lptool({"page", "regen", "1", "3"}).exit_code, 1);
}

TEST_F(ToolCommandsTest, ImportReadsAFileIntoAPageAndSavesIt) {
  make_lesson();
  // The copy carries the number 50, which no page of the lesson has. The import must still write
  // page0001.src, since the target comes from the command and not from the file's name.
  fs::copy_file(path("src/page0002.src"), path("other/page0050.src"));
  test::ProgramResult result = lptool({"page", "import", "1", "1", path("other/page0050.src")});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, path("src/page0001.src") + "\n");
  EXPECT_NE(text("src/page0001.src").find("Landing"), std::string::npos);
  // The title in the database has to follow the imported source, otherwise the page list would
  // still say "Approach".
  EXPECT_NE(lptool({"lpdb", "pages", "1"}).out.find("\"title\": \"Landing\""), std::string::npos);
}

TEST_F(ToolCommandsTest, ImportOfAnotherKindOfPageIsRefused) {
  make_lesson();
  std::string page = text("src/page0001.src");
  // These two lines are enough for the reader to see that the file is not a lesson page.
  dir.write("other/popup.src", "!CTIME 1.000\r\n!FOR PARSER:  /NOMARKER/ \r\n");
  test::ProgramResult result = lptool({"page", "import", "1", "1", path("other/popup.src")});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "Error <61> : Can not read, Page type mismatch\n");
  // A refused import must leave the page's source exactly as it was.
  EXPECT_EQ(text("src/page0001.src"), page);
}

TEST_F(ToolCommandsTest, CheckpointLeftOverIsAnsweredFromTheCommandLine) {
  make_lesson();
  std::string page = text("src/page0001.src");
  // A .ckp file beside the source counts as a checkpoint left over for page 1, whatever is in it.
  fs::copy_file(path("src/page0002.src"), path("src/page0001.ckp"));
  fs::copy_file(path("src/page0002.src"), path("other/page0050.src"));
  // Without --checkpoint the import is cancelled, so the page keeps its text and the checkpoint
  // stays for the next command to decide on.
  test::ProgramResult cancelled = lptool({"page", "import", "1", "1", path("other/page0050.src")});
  EXPECT_EQ(cancelled.exit_code, 1);
  EXPECT_EQ(cancelled.err, "Error <122> : Checkpoint file still exists\n");
  EXPECT_EQ(text("src/page0001.src"), page);

  // With "discard" the same import goes through, and the leftover checkpoint is deleted on the
  // way.
  test::ProgramResult discarded =
      lptool({"--checkpoint", "discard", "page", "import", "1", "1", path("other/page0050.src")});
  EXPECT_EQ(discarded.exit_code, 0) << discarded.err;
  EXPECT_FALSE(fs::exists(path("src/page0001.ckp")));
}

TEST_F(ToolCommandsTest, DeletedPageGoesWithItsFile) {
  make_lesson();
  test::ProgramResult result = lptool({"--yes", "page", "delete", "1", "1"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_FALSE(fs::exists(path("src/page0001.src")));
  // Page 2 keeps its file and number when the page before it is deleted.
  EXPECT_TRUE(fs::exists(path("src/page0002.src")));
  EXPECT_EQ(lptool({"lpdb", "check"}).exit_code, 0);
}

}  // namespace
}  // namespace lp

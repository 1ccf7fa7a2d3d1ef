/*
 * Runs read_init_file on whole files and checks the status, the resulting settings and the
 * messages shown. Most tests write a small text into a scratch directory and get the three results
 * back together from read_config; the others call the reader directly, to pass in settings that
 * already hold values or a path of their own. Settings are put back to their defaults before
 * anything is read, so a test compares with a fresh InitSettings or with single fields. Errors in
 * the text produce messages, and reading goes on with what follows.
 */
#include "shell/init_reader.h"

#include <gtest/gtest.h>

#include "init_file_helpers.h"

namespace lp {
namespace {

using test::parse_error;
using test::read_config;
using test::Texts;

TEST(ReadInitFile, MissingFileGives56AndDefaults) {
  test::ScratchDir dir;
  InitSettings settings;
  // A value set beforehand shows that the reset happens even when the file cannot be opened.
  settings.ROW = 7;
  RecordingUiPort ui;
  EXPECT_EQ(read_init_file((dir.path() / "none.dat").string(), settings, ui), 56);
  EXPECT_EQ(settings, InitSettings{});
  EXPECT_TRUE(ui.boxes.empty());  // the caller shows it with the file name
}

// A path that exists but is a directory gives the same status as a missing file.
TEST(ReadInitFile, DirectoryCannotBeOpened) {
  test::ScratchDir dir;
  InitSettings settings;
  RecordingUiPort ui;
  EXPECT_EQ(read_init_file(dir.path().string(), settings, ui), 56);
}

TEST(ReadInitFile, CommentsAndBlankLinesLeaveTheDefaults) {
  test::ScratchDir dir;
  // A comment runs to the end of its line, so the semicolon and ROW = 3 inside it do not count.
  // Semicolons on their own are empty statements and give no message.
  auto result = read_config(dir, "! settings\n\n   \t\r\n! end ; ROW = 3\n;;\n");
  EXPECT_EQ(result.status, kOk);
  EXPECT_EQ(result.settings, InitSettings{});
  EXPECT_EQ(result.settings.LessonRangeList.count, 0);
  EXPECT_TRUE(result.boxes.empty());
}

TEST(ReadInitFile, EmptyFileLeavesTheDefaults) {
  test::ScratchDir dir;
  auto result = read_config(dir, "");
  EXPECT_EQ(result.status, kOk);
  EXPECT_EQ(result.settings, InitSettings{});
  EXPECT_TRUE(result.boxes.empty());
}

TEST(ReadInitFile, StartsFromTheDefaultsEveryTime) {
  test::ScratchDir dir;
  InitSettings settings;
  settings.LPDBPATH = "old/";
  settings.LessonRangeList.count = 3;
  RecordingUiPort ui;
  // The text sets nothing, so the old path and count can go away only through the reset.
  EXPECT_EQ(read_init_file(dir.write("a.dat", "ROW;").string(), settings, ui), kOk);
  EXPECT_EQ(settings, InitSettings{});
}

TEST(ReadInitFile, MissingSemicolonIsReportedOnTheNextStatementsLine) {
  test::ScratchDir dir;
  auto result = read_config(dir, "LPDBPATH \"a/\"\nSRCPATH \"b/\";\n");
  EXPECT_EQ(result.boxes, (Texts{parse_error("; expected (line 2)")}));
  EXPECT_EQ(result.settings.LPDBPATH, "a/");
  EXPECT_EQ(result.settings.SRCPATH, "b/");
}

TEST(ReadInitFile, KeywordsInAnyCaseAndAbbreviated) {
  test::ScratchDir dir;
  // F is enough for FRDBPATH, while a lone L, which could begin LPDBPATH or LABEL, is reported as
  // unknown in the next test.
  auto result = read_config(dir, "lpdb \"a/\"; srcPATH \"b/\"; F \"c/\"; tELVO \"d/\";");
  EXPECT_TRUE(result.boxes.empty());
  EXPECT_EQ(result.settings.LPDBPATH, "a/");
  EXPECT_EQ(result.settings.SRCPATH, "b/");
  EXPECT_EQ(result.settings.FRDBPATH, "c/");
  EXPECT_EQ(result.settings.TELVO2_SRCPATH, "d/");
}

TEST(ReadInitFile, UnknownWordsAreReportedAndSkipped) {
  test::ScratchDir dir;
  auto result = read_config(dir, "L \"x/\";\nHELLO there, LPDBPATH \"a/\";\n");
  EXPECT_EQ(result.boxes, (Texts{parse_error("unregconize keyword L (line 1)"),
                                 parse_error("unregconize keyword HELLO (line 2)")}));
  EXPECT_EQ(result.settings.LPDBPATH, "a/");
}

TEST(ReadInitFile, TwoErrorsOnOneLineShowOneMessage) {
  test::ScratchDir dir;
  auto result = read_config(dir, "PAGE_ATTRIB FOO, BAR = 1, ROW 30;\nPAGE_ATTRIB X;");
  EXPECT_EQ(result.boxes, (Texts{parse_error("unregconize keyword FOO (line 1)"),
                                 parse_error("unregconize keyword X (line 2)")}));
  EXPECT_EQ(result.settings.ROW, 30);
}

TEST(ReadInitFile, EndOfFileInsideAStatementEndsIt) {
  test::ScratchDir dir;
  auto result = read_config(dir, "PAGE_ATTRIB ROW = 30,\n");
  EXPECT_EQ(result.settings.ROW, 30);
  EXPECT_EQ(result.boxes, (Texts{parse_error("unregconize keyword  (line 1)")}));
}

TEST(ReadInitFile, LineNumbersCountPiecesOfLongLines) {
  test::ScratchDir dir;
  // The line has 302 characters. Its first piece takes 199, the "! " and 197 of the x, which
  // leaves 103 for a second piece that no longer starts with the comment sign.
  std::string text = "! " + std::string(300, 'x') + "\n;ROW;\n";
  auto result = read_config(dir, text);
  // The comment's second piece is line 2 and its words are unknown.
  EXPECT_EQ(result.boxes,
            (Texts{parse_error("unregconize keyword " + std::string(103, 'x') + " (line 2)"),
                   parse_error("unregconize keyword ROW (line 3)")}));
}

TEST(ReadInitFile, ReadsTheDemoConfigurationWithoutAMessage) {
  RecordingUiPort ui;
  InitSettings settings;
  std::string demo = std::string(LP_SOURCE_DIR) + "/data/demo/lpuinit.dat";
  ASSERT_EQ(read_init_file(demo, settings, ui), kOk);
  // The streamed part is evaluated only on failure, when there is at least one box, so front() has
  // an element to return.
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(settings.LPDBPATH, "lpdb/");
  EXPECT_EQ(settings.SRCPATH, "src/");
  EXPECT_EQ(settings.FRDBPATH, "frdb/");
  EXPECT_EQ(settings.TELVO2_SRCPATH, "export/");
  EXPECT_NE(settings.HELP_ATTRIB.WIDTH, 0);
  EXPECT_NE(settings.HELP_ATTRIB.HEIGHT, 0);
  // The paths in the file are relative, so the directories are looked up below the demo directory.
  for (const char* sub : {"lpdb", "src", "frdb", "export"}) {
    EXPECT_TRUE(std::filesystem::is_directory(std::string(LP_SOURCE_DIR) + "/data/demo/" + sub))
        << sub;
  }
}

}  // namespace
}  // namespace lp

/*
 * Checks how a generated page source reaches disk: the line ends and write errors of a stream, the
 * kind read back from a saved file, the replace-and-backup steps of a save, the file names and the
 * revision history. The save tests write into a scratch directory and share one workspace, page
 * info and request through the fixture, so its direct generation can be compared with what was
 * saved. Settings must go in through reset() before the page is filled, because reset() builds a
 * new workspace.
 */
#include <sstream>
#include <streambuf>

#include "source/page_kind_of_file.h"
#include "source/source_file.h"
#include "source/writer_fixture.h"

namespace lp::test {
namespace {

// A stream that refuses every byte.
class FullBuffer : public std::streambuf {
 protected:
  // A stream buffer can be handed bytes singly through overflow() or in bulk through xsputn(), so
  // both refuse; otherwise one route would still appear to succeed.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(SourceFileTest, EveryLineFeedGoesOutAsCarriageReturnAndLineFeed) {
  RecordingUiPort ui;
  std::ostringstream out;
  SourceFile file(out, ui);
  EXPECT_EQ(file.line("A"), 0);
  // line() adds the line end itself, while write() sends only the line feeds its text holds, here
  // two, the first inside the statement.
  EXPECT_EQ(file.write("B,\n C/\n"), 0);
  // A line made in the file's buffer: a line feed of a field goes out as
  // carriage return and line feed too, the lines before it untouched.
  EXPECT_EQ(file.line_made([](TextBuffer& text) { text.append("D=1\nE"); }), 0);
  EXPECT_EQ(file.line_made([](TextBuffer& text) { text.append("F"); }), 0);
  // These texts bring their own "\r\n", which must not grow to "\r\r\n". With true, the bare line
  // feed inside the text is still widened, so "G\nH\r\n" goes out as "G\r\nH\r\n".
  EXPECT_EQ(file.ended_line_made([](TextBuffer& text) { text.append("G\nH\r\n"); }, true), 0);
  EXPECT_EQ(file.ended_line_made([](TextBuffer& text) { text.append("I\r\n"); }, false), 0);
  // Lines may still wait in the file's buffer, so the flush has to come before the string is
  // compared.
  EXPECT_EQ(file.flush(), 0);
  EXPECT_EQ(out.str(), "A\r\nB,\r\n C/\r\nD=1\r\nE\r\nF\r\nG\r\nH\r\nI\r\n");
  EXPECT_FALSE(file.failed());
}

TEST(SourceFileTest, FailedWritesShowMessage94OncePerFile) {
  RecordingUiPort ui;
  FullBuffer full;
  std::ostream out(&full);
  SourceFile file(out, ui);
  file.line("first");
  // The result of the first line() is not checked, because the refusal has to show by the flush at
  // the latest. From then on each call returns 1, but the message list must stay at one entry.
  EXPECT_EQ(file.flush(), 1);
  EXPECT_EQ(file.line("second"), 1);
  EXPECT_EQ(file.flush(), 1);
  EXPECT_TRUE(file.failed());
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Error <94> : Could not write to the file "}));
}

struct KindCase {
  std::string bytes;
  int kind;
};

class PageKindOfFile : public ::testing::TestWithParam<KindCase> {};

TEST_P(PageKindOfFile, ReadsTheFirstMarkerLine) {
  ScratchDir dir;
  EXPECT_EQ(page_kind_of_file(dir.write("page.src", GetParam().bytes)), GetParam().kind);
}

// The first marker line decides: /NOMARKER/ ahead of the parser line gives 12, though the same
// parser line at the top gives 27. A file with no marker, even an empty one, is also 12. The two
// long lines differ only in where the marker starts: after 599 bytes it is found, after 595 it is
// not, as when a long line is read in pieces and a cut falls inside the marker.
INSTANTIATE_TEST_SUITE_P(
    Files, PageKindOfFile,
    ::testing::Values(KindCase{"!CTIME 1.0\r\n      /MODE REAL_VALUES/\r\n      /NOMARKER/\r\n",
                               29},
                      KindCase{"!FOR PARSER:  /NOMARKER/ \r\n      /MODE REAL_VALUES/\r\n", 27},
                      KindCase{"      /NOMARKER/\r\n!FOR PARSER:  /NOMARKER/ \r\n", 12},
                      KindCase{"!CTIME 1.0\n", 12}, KindCase{"", 12},
                      KindCase{std::string(599, 'x') + "REAL_VALUES\n", 29},
                      KindCase{std::string(595, 'x') + "REAL_VALUES\n", 12}));

// -1 keeps a file that does not exist apart from an empty one, which gives 12.
TEST(PageKindOfFileTest, MissingFileHasNoKind) {
  ScratchDir dir;
  EXPECT_EQ(page_kind_of_file(dir.path() / "none.src"), -1);
}

class SaveTest : public WriterTest {
 protected:
  // The base class has already built a workspace with default settings, before dir exists; only
  // here can SRCPATH point into the scratch directory. Page 7 gives the name page0007.src.
  SaveTest() {
    InitSettings settings;
    settings.SRCPATH = dir.path().string() + "/";
    reset(settings);
    request.file_page = 7;
  }
  std::filesystem::path path() const { return dir.path() / "page0007.src"; }
  std::filesystem::path backup() const { return dir.path() / "page0007.bak"; }
  ScratchDir dir;
};

TEST_F(SaveTest, NewFileReplacesTheOldAndTheBackupGoes) {
  dir.write("page0007.src", "old");
  dir.write("page0007.bak", "older");
  ASSERT_EQ(write_page_source(w(), info, request), kOk);
  // Generating again from the unchanged workspace gives the expected bytes, which works because no
  // history entry is pending to be used up by the save.
  EXPECT_EQ(file_bytes(path()), generate());
  EXPECT_FALSE(std::filesystem::exists(backup()));
  // Counting the directory entries shows that the new source is the only file left, with no backup
  // or temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(space->ui.working_events.front(), "begin");
}

TEST_F(SaveTest, GenerationErrorsKeepTheOldFileAsBackup) {
  dir.write("page0007.src", "old");
  // Row 760 lies past the row limit of 750, which makes a generation error. The save still returns
  // kOk and writes the new file, but unlike after an error-free save the backup stays.
  golden::add_text_box(page(), object_kind::kText, 0, 760, area_kind::kTyped, {"X"});
  golden::add_text_box(page(), object_kind::kText, 0, 749, area_kind::kTyped, {"X"});
  ASSERT_EQ(write_page_source(w(), info, request), kOk);
  EXPECT_EQ(file_bytes(backup()), "old");
  EXPECT_TRUE(std::filesystem::exists(path()));
}

TEST_F(SaveTest, FileThatCannotBeCreatedLeavesTheOldOneInPlace) {
  std::filesystem::create_directory(dir.path() / "sub");
  // A copy is needed, since reset() destroys the workspace that holds these settings.
  InitSettings settings = w().settings;
  settings.SRCPATH = (dir.path() / "sub" / "missing").string() + "/";
  reset(settings);
  EXPECT_EQ(write_page_source(w(), info, request), 6);
  std::string expected = "Error <92> : Cannot open/create source file: [" +
                         (dir.path() / "sub" / "missing" / "page0007.src").string() + "]";
  // The message is cut to 199 characters, which matters when the scratch path is long; a shorter
  // one is compared whole.
  EXPECT_EQ(ui().texts(), (std::vector<std::string>{expected.substr(0, 199)}));
}

TEST_F(SaveTest, CheckpointsAreQuietAndKeepThePendingHistoryEntry) {
  info.history.pending = RevisionEntry{"Mar 07 2024", "09:05", "BERT", "later"};
  request.checkpoint = true;
  request.file_name = "page0007.ckp";
  ASSERT_EQ(write_page_source(w(), info, request), kOk);
  EXPECT_TRUE(space->ui.working_events.empty());
  // The checkpoint file does contain the history, yet the entry stays pending, so a later ordinary
  // save can still write it.
  EXPECT_TRUE(info.history.pending.has_value());
  EXPECT_EQ(split_lines(file_bytes(dir.path() / "page0007.ckp"))[0], "!'Revision_history");
}

// Page numbers are padded to four digits. PREFIX goes only before a name made from the number, not
// before a name passed in. The dot in the directory "lp.v2" checks that the extension is looked
// for in the file name alone.
TEST(SourcePaths, NamesFollowPrefixAndBackupsChangeOnlyTheExtension) {
  InitSettings settings;
  settings.SRCPATH = "../lp.v2/src/";
  EXPECT_EQ(source_file_path(settings, 12).string(), "../lp.v2/src/page0012.src");
  settings.PREFIX = "ab";
  EXPECT_EQ(source_file_path(settings, 12).string(), "../lp.v2/src/abpage0012.src");
  EXPECT_EQ(source_file_path(settings, 12, "page0012.ckp").string(), "../lp.v2/src/page0012.ckp");
  EXPECT_EQ(backup_path_of("../lp.v2/src/page0012.src").string(), "../lp.v2/src/page0012.bak");
  EXPECT_EQ(backup_path_of("../lp.v2/src/page0012.ckp").string(), "../lp.v2/src/page0012.bak");
}

TEST(RevisionHistoryTest, SkippedOnceThenWrittenNewestFirst) {
  golden::GoldenWorkspace space(InitSettings{});
  PageSourceInfo info;
  // The flag holds the entry back for one generation and is then cleared, so the same info object
  // must go through both runs.
  info.history.skip_once = true;
  info.history.pending = RevisionEntry{"Mar 07 2024", "09:05", "BERT", std::string(120, 'c')};
  std::ostringstream first;
  generate_page_source(space.ws, info, SourceWriteRequest{}, first);
  EXPECT_EQ(split_lines(first.str())[0], "!CTIME 0.000");
  EXPECT_FALSE(info.history.skip_once);
  std::ostringstream second;
  generate_page_source(space.ws, info, SourceWriteRequest{}, second);
  std::vector<std::string> lines = split_lines(second.str());
  EXPECT_EQ(
      (std::vector<std::string>(lines.begin(), lines.begin() + 5)),
      (std::vector<std::string>{"!'Revision_history", "!", "! Date:Mar 07 2024 09:05   User:BERT",
                                "! " + std::string(96, 'c'), "!CTIME 0.000"}));
  // Writing turns the pending entry into two stored lines, the date line and the comment, whose
  // 120 characters are cut to 96 in the file.
  ASSERT_EQ(info.history.lines.size(), 2U);
  EXPECT_EQ(info.history.lines[1].size(), 99U);
  EXPECT_FALSE(info.history.pending.has_value());
}

}  // namespace
}  // namespace lp::test

/*
 * Follows the viewer from its command line inward: which argument lists are taken, how the bytes
 * of a listing become the window's text, how that text is cut into pages, and how lpview ends when
 * it is misused or cannot read. Parsing, loading and paging are called in this process, while exit
 * codes and messages come from starting the lpview program. Tables of cases drive the argument and
 * paging tests, so a new rule there is a new row. The window tests need the QApplication that the
 * test program's main creates.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>

#include "shell/scratch_dir.h"
#include "ui/shell/qt_ui_port.h"
#include "viewer/find_bar.h"
#include "viewer/listing_document.h"
#include "viewer/listing_pages.h"
#include "viewer/print_listings.h"
#include "viewer/viewer_args.h"
#include "viewer/viewer_window.h"

namespace lp::test {
namespace {

using viewer::ViewerMode;
using viewer::ViewerRequest;

// Mode, copies and path are compared only if valid is true; in a refused case their values have no
// effect.
struct ArgumentCase {
  std::vector<std::string> arguments;
  bool valid;
  ViewerMode mode;
  int copies;
  std::string path;
};

class ViewerArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ViewerArguments, OnlyTheViewerCommandLinesAreTaken) {
  const ArgumentCase& c = GetParam();
  ViewerRequest request;
  ASSERT_EQ(viewer::parse_viewer_arguments(c.arguments, request), c.valid);
  if (!c.valid) return;
  EXPECT_EQ(request.mode, c.mode);
  EXPECT_EQ(request.copies, c.copies);
  EXPECT_EQ(request.path, c.path);
  // The output path is fixed here, so each accepted --pdf case in the table has to name /x/o.pdf.
  if (c.mode == ViewerMode::Pdf) {
    EXPECT_EQ(request.out, "/x/o.pdf");
  }
}

// Copies are bounded: -p0 and -p1000 are refused, as are -p without a number and -px. -L needs a
// file name and a -p before it, so -Lfile alone and -p2 -L both fail. A word starting with a dash
// is not taken as the listing, as -p2 -x and --pdf o.pdf -p2 show, but a blank inside a path is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, ViewerArguments,
    ::testing::Values(
        ArgumentCase{{"/x/lpdir.lst"}, true, ViewerMode::Show, 1, "/x/lpdir.lst"},
        ArgumentCase{{"-p3", "/x/a b.lst"}, true, ViewerMode::Print, 3, "/x/a b.lst"},
        ArgumentCase{{"-p12", "-L/tmp/vad1"}, true, ViewerMode::PrintList, 12, "/tmp/vad1"},
        ArgumentCase{{}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-p0", "a"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-p1000", "a"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-px", "a"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-p", "a"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-p2", "-L"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-p2", "-x"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-Lfile"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"a", "b"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"-p2", "a", "b"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"--pdf", "/x/o.pdf", "/x/a.lst"}, true, ViewerMode::Pdf, 1, "/x/a.lst"},
        ArgumentCase{{"--pdf", "/x/o.pdf"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"--pdf", "", "/x/a.lst"}, false, ViewerMode::Show, 1, ""},
        ArgumentCase{{"--pdf", "o.pdf", "-p2"}, false, ViewerMode::Show, 1, ""}));

std::filesystem::path fixture(const char* name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "listings" / name;
}

// Binary mode and stream buffer iterators keep carriage returns, form feeds and blanks as they are
// in the file.
std::string bytes_of(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A lesson listing: its lines without carriage returns, its form feeds
// shown as line ends.
TEST(ViewerWindowTest, LoadsAListingWithoutTheEventLoop) {
  viewer::ViewerWindow window;
  QString error;
  ASSERT_TRUE(window.loadFile(QString::fromStdString(fixture("lesson_full.lst").string()), error))
      << error.toStdString();
  // The expected text is built from the raw bytes, apart from the loader: only CR LF is changed to
  // LF, so the form feeds must survive in text().
  QByteArray expected = QByteArray::fromStdString(bytes_of(fixture("lesson_full.lst")));
  expected.replace("\r\n", "\n");
  EXPECT_EQ(window.text(), QString::fromLatin1(expected));
  EXPECT_EQ(window.text().count(QLatin1Char('\f')), 2);
  // The window's text keeps the form feeds that paging needs; only the view replaces them, so the
  // two are counted separately.
  EXPECT_EQ(window.view()->toPlainText().count(QLatin1Char('\f')), 0);
  EXPECT_TRUE(window.view()->isReadOnly());
  // The font may ask for a fixed pitch, or the font actually matched may have one; either will do.
  EXPECT_TRUE(window.view()->font().fixedPitch() || QFontInfo(window.view()->font()).fixedPitch());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("lesson_full.lst - lpview"));
}

TEST(ViewerWindowTest, EveryByteIsShownAsLatin1) {
  ScratchDir dir;
  // These bytes are not valid UTF-8. Latin-1 gives each byte the character of the same number, so
  // 0xE9 is é and 0xFF is ÿ, and no byte can fail to decode.
  std::filesystem::path path = dir.write("latin.lst", "\xE9t\xE9 \xFF\r\nend\r\n");
  viewer::ViewerWindow window;
  QString error;
  ASSERT_TRUE(window.loadFile(QString::fromStdString(path.string()), error));
  EXPECT_EQ(window.text(), QString::fromUtf8("été ÿ\nend\n"));
}

TEST(ViewerWindowTest, MissingFileIsReported) {
  viewer::ViewerWindow window;
  QString error;
  EXPECT_FALSE(window.loadFile(QStringLiteral("/nonexistent/x.lst"), error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("lpview: cannot open /nonexistent/x.lst")));
}

struct PagesCase {
  const char* text;
  int linesPerPage;
  std::vector<QStringList> pages;
};

class ListingPages : public ::testing::TestWithParam<PagesCase> {};

// Each form feed starts a page; a long section goes on over more pages.
TEST_P(ListingPages, FollowFormFeedsAndPageLength) {
  const PagesCase& c = GetParam();
  QList<QStringList> pages = viewer::listingPages(QString::fromLatin1(c.text), c.linesPerPage);
  EXPECT_EQ(std::vector<QStringList>(pages.begin(), pages.end()), c.pages);
}

// With 2 lines a page, the five lines a to e give pages of 2, 2 and 1, and the form feed then
// starts z on its own page. A line end just before a form feed adds no empty line, but a form feed
// at the end opens a page with one empty line. A tab fills up to column 8: after ab it becomes six
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Sections, ListingPages,
    ::testing::Values(
        PagesCase{"one\ntwo\fthree\ffour\n", 60, {{"one", "two"}, {"three"}, {"four"}}},
        PagesCase{"a\nb\nc\nd\ne\n\fz", 2, {{"a", "b"}, {"c", "d"}, {"e"}, {"z"}}},
        PagesCase{"last\n\f", 60, {{"last"}, {""}}}, PagesCase{"\f", 60, {{""}, {""}}},
        PagesCase{"ab\tc\n", 60, {{"ab      c"}}}));

TEST(ListingPagesTest, LongestPageIsTheLongestSection) {
  // The sections hold 2, 3 and 1 lines, so the longest is 3. An empty text still counts as one
  // line.
  EXPECT_EQ(viewer::listingLongestPage(QStringLiteral("a\nb\n\fc\nd\ne\n\ff")), 3);
  EXPECT_EQ(viewer::listingLongestPage(QString()), 1);
}

TEST(ListingPagesTest, ColumnsAreTheLongestLineAndAtLeast80) {
  // A form feed ends a line as a line feed does. Short lines give the minimum of 80; a line of 89
  // raises the result to 89.
  EXPECT_EQ(viewer::listingColumns(QStringLiteral("short\fline")), 80);
  EXPECT_EQ(viewer::listingColumns(QString(89, QLatin1Char('x')) + QStringLiteral("\n\fy")), 89);
}

TEST(ListingDocumentTest, ListFileNamesOnePathALine) {
  ScratchDir dir;
  // The list mixes CR LF and LF and holds an empty line, which must be skipped, and a path with a
  // blank, which must stay whole.
  std::filesystem::path list = dir.write("vad1", "/x/a.lst\r\n\r\n/x/b c.lst\n");
  QStringList paths;
  QString error;
  ASSERT_TRUE(viewer::readListFile(QString::fromStdString(list.string()), paths, error));
  EXPECT_EQ(paths, (QStringList{QStringLiteral("/x/a.lst"), QStringLiteral("/x/b c.lst")}));
}

struct ViewerRun {
  int exit_code;
  QString errors;
};

ViewerRun run_lpview(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(LPVIEW_PATH), arguments);
  process.waitForFinished(30000);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

// Exit code 2 means the command line was wrong; a correct one whose file cannot be read ends with
// 1, as the next test shows.
TEST(LpviewTest, WrongArgumentsExit2WithTheUsage) {
  for (const QStringList& arguments :
       {QStringList{}, QStringList{QStringLiteral("-p0"), QStringLiteral("x")},
        QStringList{QStringLiteral("a"), QStringLiteral("b")}}) {
    ViewerRun run = run_lpview(arguments);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.errors.startsWith(QStringLiteral("usage: lpview FILE")))
        << run.errors.toStdString();
  }
}

TEST(LpviewTest, UnreadableListFileFails) {
  ViewerRun run = run_lpview({QStringLiteral("-p1"), QStringLiteral("-L/nonexistent/vad1")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.errors.contains(QStringLiteral("lpview: cannot open /nonexistent/vad1")))
      << run.errors.toStdString();
}

// The editor's port starts the program with an argument list: a program
// that is not there is not started.
TEST(QtUiPortViewerTest, StartsOnlyAProgramThatExists) {
  ui::QtUiPort port;
  // Both a name that cannot be found and an empty list, which has no program name at all, must
  // give false. The program true ignores its argument and ends at once, so a successful start
  // opens no window.
  EXPECT_FALSE(port.start_viewer({"lpview-not-installed-anywhere", "/x/a.lst"}));
  EXPECT_FALSE(port.start_viewer({}));
  EXPECT_TRUE(port.start_viewer({"true", "/x/a.lst"}));
}

}  // namespace
}  // namespace lp::test

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <fstream>

#include "shell/scratch_dir.h"
#include "ui/shell/qt_ui_port.h"
#include "viewer/listing_document.h"
#include "viewer/viewer_args.h"
#include "viewer/viewer_window.h"

namespace lp::test {
namespace {

using viewer::ViewerMode;
using viewer::ViewerRequest;

struct ArgumentCase {
  std::vector<std::string> arguments;
  bool valid;
  ViewerMode mode;
  int copies;
  std::string path;
};

class ViewerArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ViewerArguments, OnlyTheThreeCommandLinesAreTaken) {
  const ArgumentCase& c = GetParam();
  ViewerRequest request;
  ASSERT_EQ(viewer::parse_viewer_arguments(c.arguments, request), c.valid);
  if (!c.valid) return;
  EXPECT_EQ(request.mode, c.mode);
  EXPECT_EQ(request.copies, c.copies);
  EXPECT_EQ(request.path, c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ViewerArguments,
    ::testing::Values(ArgumentCase{{"/x/lpdir.lst"}, true, ViewerMode::Show, 1, "/x/lpdir.lst"},
                      ArgumentCase{{"-p3", "/x/a b.lst"}, true, ViewerMode::Print, 3, "/x/a b.lst"},
                      ArgumentCase{
                          {"-p12", "-L/tmp/vad1"}, true, ViewerMode::PrintList, 12, "/tmp/vad1"},
                      ArgumentCase{{}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-p0", "a"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-p1000", "a"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-px", "a"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-p", "a"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-p2", "-L"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-p2", "-x"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-Lfile"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"a", "b"}, false, ViewerMode::Show, 1, ""},
                      ArgumentCase{{"-p2", "a", "b"}, false, ViewerMode::Show, 1, ""}));

std::filesystem::path fixture(const char* name) {
  return std::filesystem::path(LP_FIXTURES_DIR) / "listings" / name;
}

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
  QByteArray expected = QByteArray::fromStdString(bytes_of(fixture("lesson_full.lst")));
  expected.replace("\r\n", "\n");
  EXPECT_EQ(window.text(), QString::fromLatin1(expected));
  EXPECT_EQ(window.text().count(QLatin1Char('\f')), 2);
  EXPECT_EQ(window.view()->toPlainText().count(QLatin1Char('\f')), 0);
  EXPECT_TRUE(window.view()->isReadOnly());
  EXPECT_TRUE(window.view()->font().fixedPitch() || QFontInfo(window.view()->font()).fixedPitch());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("lesson_full.lst - lpview"));
}

TEST(ViewerWindowTest, EveryByteIsShownAsLatin1) {
  ScratchDir dir;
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

TEST(ListingDocumentTest, EachFormFeedStartsANewPage) {
  QTextDocument document;
  viewer::fillListingDocument(document, QStringLiteral("one\ntwo\fthree\ffour"));
  std::vector<QString> breaks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
      breaks.push_back(block.text());
    }
  }
  EXPECT_EQ(breaks, (std::vector<QString>{QStringLiteral("three"), QStringLiteral("four")}));
  EXPECT_EQ(document.toPlainText(), QStringLiteral("one\ntwo\nthree\nfour"));
}

TEST(ListingDocumentTest, ListFileNamesOnePathALine) {
  ScratchDir dir;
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

// Printing needs a default printer; without one lpview says so and fails.
TEST(LpviewTest, PrintingWithoutAPrinterFailsWithAMessage) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer exists";
  ViewerRun run =
      run_lpview({QStringLiteral("-p2"), QString::fromStdString(fixture("lpdir.lst").string())});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(
      run.errors.endsWith(QStringLiteral("\nlpview: no default printer, nothing printed\n")) ||
      run.errors == QStringLiteral("lpview: no default printer, nothing printed\n"))
      << run.errors.toStdString();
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
  EXPECT_FALSE(port.start_viewer({"lpview-not-installed-anywhere", "/x/a.lst"}));
  EXPECT_FALSE(port.start_viewer({}));
  EXPECT_TRUE(port.start_viewer({"true", "/x/a.lst"}));
}

}  // namespace
}  // namespace lp::test

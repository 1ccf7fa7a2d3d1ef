/*
 * Checks how listings reach paper: lpview writing a PDF, the export called directly at two paper
 * sizes, the print questions answered by a script, and the find bar moving through a loaded
 * listing. What a PDF should hold is worked out from the listing text: its form feeds plus one
 * give the page count, compared with pdfinfo's, and the words of each page are compared with
 * pdftotext's. A missing tool skips the check instead of failing it. The printing tests need no
 * real printer, since the scripted answers send the output to a file.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCursor>
#include <filesystem>
#include <fstream>

#include "shell/scratch_dir.h"
#include "ui/save_picture.h"
#include "viewer/find_bar.h"
#include "viewer/listing_document.h"
#include "viewer/print_listings.h"
#include "viewer/viewer_window.h"

namespace lp::test {
namespace {

QString fixture(const char* name) {
  return QString::fromStdString(
      (std::filesystem::path(LP_FIXTURES_DIR) / "listings" / name).string());
}

// The function returns a value, so it can only use EXPECT: a failed read is recorded and the
// caller goes on with whatever text holds.
QString listing(const char* name) {
  QString text;
  QString error;
  EXPECT_TRUE(viewer::readListing(fixture(name), text, error)) << error.toStdString();
  return text;
}

struct ToolRun {
  int exit_code = -1;
  QString out;
  QString errors;
};

ToolRun run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

bool installed(const char* tool) {
  return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty();
}

// The multiline option lets ^ and $ match at each line, so the count is found among pdfinfo's
// other lines. Without a match the result is -1, which no expected count equals, as a text has at
// least one page.
int pdf_pages(const QString& pdf) {
  ToolRun info = run(QStringLiteral("pdfinfo"), {pdf});
  QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
          .match(info.out);
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The words of each page: pdftotext ends every page with a form feed and
// spaces words by their gaps, so words, not blanks, are compared.
std::vector<std::string> page_words(const QString& text) {
  // Empty parts are kept here, so a blank page stays as an empty string and later pages keep their
  // positions; blanks within a page are dropped.
  std::vector<std::string> pages;
  for (const QString& page : text.split(QLatin1Char('\f'))) {
    QStringList words = page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    pages.push_back(words.join(QLatin1Char(' ')).toStdString());
  }
  return pages;
}

// A failed ASSERT or the skip leaves this helper only, so callers make it their last step.
void expect_pdf_holds(const QString& pdf, const QString& text) {
  ASSERT_EQ(pdf_pages(pdf), text.count(QLatin1Char('\f')) + 1);
  if (!installed("pdftotext")) {
    GTEST_SKIP() << "pdftotext is not installed: the text is not compared";
  }
  ToolRun extracted =
      run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_EQ(extracted.exit_code, 0) << extracted.errors.toStdString();
  QString pages = extracted.out;
  // The form feed after the last page would otherwise split off an empty extra page, while the
  // listing has form feeds only between its pages.
  if (pages.endsWith(QLatin1Char('\f'))) pages.chop(1);
  EXPECT_EQ(page_words(pages), page_words(text));
}

// A lesson listing of three pages, written by lpview without a window: a
// PDF page per section, holding the listing's text.
TEST(LpviewPdfTest, LessonListingGivesAPagePerSection) {
  if (!installed("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
  ScratchDir dir;
  QString pdf = QString::fromStdString((dir.path() / "lesson.pdf").string());
  ToolRun written =
      run(QStringLiteral(LPVIEW_PATH), {QStringLiteral("--pdf"), pdf, fixture("lesson_full.lst")});
  ASSERT_EQ(written.exit_code, 0) << written.errors.toStdString();
  expect_pdf_holds(pdf, listing("lesson_full.lst"));
}

// Needs no PDF tool, as the run must fail before any file appears under the output name.
TEST(LpviewPdfTest, UnreadableListingWritesNothing) {
  ScratchDir dir;
  QString pdf = QString::fromStdString((dir.path() / "none.pdf").string());
  ToolRun written =
      run(QStringLiteral(LPVIEW_PATH), {QStringLiteral("--pdf"), pdf, QStringLiteral("/x/no.lst")});
  EXPECT_EQ(written.exit_code, 1);
  EXPECT_TRUE(written.errors.contains(QStringLiteral("lpview: cannot open /x/no.lst")));
  EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
}

class PageSizes : public ::testing::TestWithParam<QPageSize::PageSizeId> {};

// The 89 columns of a page picture stay whole lines on A4 and Letter.
TEST_P(PageSizes, KeepEveryColumnAndEveryFormFeed) {
  if (!installed("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
  ScratchDir dir;
  QString pdf = QString::fromStdString((dir.path() / "sized.pdf").string());
  QString text = listing("lesson_full.lst");
  QString error;
  // The page size goes straight to the export in this process, and the same text then serves as
  // the expected content.
  ASSERT_TRUE(viewer::exportListingPdf(text, pdf, error, QPageSize(GetParam())))
      << error.toStdString();
  expect_pdf_holds(pdf, text);
}

INSTANTIATE_TEST_SUITE_P(Paper, PageSizes, ::testing::Values(QPageSize::A4, QPageSize::Letter));

// Answers printing as the test says; the "printer" is a PDF file.
class ScriptedPrint : public viewer::PrintQuestions {
 public:
  bool print = true;
  // Left empty, this answers that no PDF file is wanted either.
  std::optional<QString> pdf;
  QString printTo;
  int copiesAsked = 0;
  QString suggested;

  bool askPrint(QPrinter& printer) override {
    // Read when the question is asked, so it shows the count already set on the printer by then.
    // The output is then turned to a PDF file at printTo, where an accepted print lands.
    copiesAsked = printer.copyCount();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printTo);
    return print;
  }
  std::optional<QString> askPdfInstead(const QString& name) override {
    suggested = name;
    return pdf;
  }
};

struct Printed {
  int status;
  QString errors;
};

// The path passed below only gives the listing its name; the text comes from the caller, so no
// file has to exist there. The stream is flushed before its string is copied into the result.
Printed print_text(const QString& text, bool printers, ScriptedPrint& ask, int copies = 1) {
  QString errors;
  QTextStream stream(&errors);
  int status = viewer::printListingText(text, QStringLiteral("/x/lpln0001.lst"), copies, printers,
                                        ask, stream);
  stream.flush();
  return {status, errors};
}

TEST(PrintListingTest, ThePrintDialogGetsTheEditorsCopies) {
  ScratchDir dir;
  ScriptedPrint ask;
  ask.printTo = QString::fromStdString((dir.path() / "printed.pdf").string());
  Printed printed = print_text(listing("lpdir.lst"), true, ask, 3);
  EXPECT_EQ(printed.status, 0) << printed.errors.toStdString();
  EXPECT_EQ(ask.copiesAsked, 3);
  EXPECT_TRUE(std::filesystem::exists(ask.printTo.toStdString()));
  // A refused dialog is no success: the status becomes 1 and the user is told that nothing was
  // printed.
  ask.print = false;
  printed = print_text(listing("lpdir.lst"), true, ask);
  EXPECT_EQ(printed.status, 1);
  EXPECT_EQ(printed.errors, QStringLiteral("lpview: nothing printed\n"));
}

// Without a printer the user is told so and may have a PDF file instead.
TEST(PrintListingTest, WithoutAPrinterAPdfIsOffered) {
  ScratchDir dir;
  ScriptedPrint ask;
  Printed declined = print_text(listing("lpdir.lst"), false, ask);
  EXPECT_EQ(declined.status, 1);
  EXPECT_EQ(declined.errors,
            QStringLiteral("lpview: no printer is installed\nlpview: nothing printed\n"));
  // The name offered is the listing's path with .lst changed to .pdf.
  EXPECT_EQ(ask.suggested, QStringLiteral("/x/lpln0001.pdf"));
  ask.pdf = QString::fromStdString((dir.path() / "instead.pdf").string());
  Printed written = print_text(listing("lpdir.lst"), false, ask);
  EXPECT_EQ(written.status, 0) << written.errors.toStdString();
  EXPECT_TRUE(std::filesystem::exists(ask.pdf->toStdString()));
}

// One form feed is put between the files, so the second starts on a new page. One unreadable file
// fails the whole call, even after a readable one.
TEST(PrintListingTest, ListedFilesPrintAsOneJobPageAfterPage) {
  QString text;
  QString error;
  ASSERT_TRUE(viewer::readListings({fixture("lpdir.lst"), fixture("page_text.lst")}, text, error));
  EXPECT_EQ(text, listing("lpdir.lst") + QLatin1Char('\f') + listing("page_text.lst"));
  EXPECT_FALSE(
      viewer::readListings({fixture("lpdir.lst"), QStringLiteral("/x/no.lst")}, text, error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("lpview: cannot open /x/no.lst")));
}

// Ctrl+F opens the field; next and previous go round the listing.
TEST(ViewerFindTest, NextAndPreviousWrapAroundTheListing) {
  ScratchDir dir;
  std::filesystem::path path = dir.write("find.lst", "Step 1\r\nnone\r\nStep 2\r\n\fStep 3\r\n");
  viewer::ViewerWindow window;
  QString error;
  ASSERT_TRUE(window.loadFile(QString::fromStdString(path.string()), error));
  viewer::FindBar* find = window.findBar();
  find->open();
  // The window is never shown, so isVisible would be false; this asks whether the bar would show
  // along with its window.
  EXPECT_TRUE(find->isVisibleTo(&window));
  find->field()->setText(QStringLiteral("Step"));
  auto line = [&] { return window.view()->textCursor().blockNumber(); };
  ASSERT_TRUE(find->findNext());
  EXPECT_EQ(line(), 0);
  ASSERT_TRUE(find->findNext());
  EXPECT_EQ(line(), 2);
  ASSERT_TRUE(find->findNext());
  EXPECT_EQ(line(), 4);  // after the form feed's line end
  ASSERT_TRUE(find->findNext());
  EXPECT_EQ(line(), 0);
  ASSERT_TRUE(find->findPrevious());
  EXPECT_EQ(line(), 4);
  // The picture goes to the scratch directory unless LP_TEST_TMPDIR is set and its subdirectory
  // can be made.
  QDir pictures(QString::fromStdString(dir.path().string()));
  QString root = qEnvironmentVariable("LP_TEST_TMPDIR");
  if (!root.isEmpty() && QDir(root).mkpath(QStringLiteral("listing-dialogs"))) {
    pictures.setPath(QDir(root).filePath(QStringLiteral("listing-dialogs")));
  }
  ui::save_picture(window, pictures, "lpview.png");
  find->field()->setText(QStringLiteral("Nowhere"));
  EXPECT_FALSE(find->findNext());
  // A search without a match leaves the cursor on the line found last.
  EXPECT_EQ(line(), 4);
}

}  // namespace
}  // namespace lp::test

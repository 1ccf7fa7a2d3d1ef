/*
 * Reads listings from disk and paints them on a printer or into a PDF file. The text travels as
 * one string in which form feeds part the pages, also between joined files. Printing and PDF
 * export share printListing, which first fits the type to the page and then lets listingPages cut
 * the text to the number of lines that type allows.
 */
#include "viewer/listing_document.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "viewer/listing_pages.h"

namespace lp::viewer {
namespace {

constexpr qreal kMarginMillimetres = 12;
constexpr qreal kLargestPoints = 10;
// Below this the type is too small to read: longer sections go on over
// more pages instead.
constexpr qreal kSmallestPoints = 6;
constexpr qreal kPointStep = 0.1;

QFont listingFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // Kerning would make widths depend on neighbouring letters, and fittedFont takes the width of
  // one M times the columns as the width of a line.
  font.setKerning(false);
  return font;
}

// The largest type, from kLargestPoints down, at which `columns`
// characters fit the width of `area`, and `lines` lines its height when
// they can at kSmallestPoints or more; a longer section goes on over more
// pages in the type that fits the width.
QFont fittedFont(QPaintDevice& device, const QRectF& area, int columns, int lines) {
  QFont font = listingFont();
  auto fits = [&](qreal points, int tall) {
    font.setPointSizeF(points);
    // Measuring on the device gives printer pixels, the unit of the page area it is compared with.
    QFontMetricsF metrics(font, &device);
    return metrics.horizontalAdvance(QLatin1Char('M')) * columns <= area.width() &&
           metrics.lineSpacing() * tall <= area.height();
  };
  // The first round asks for width and full height. The second asks for the height of a single
  // line, so in practice the width alone decides.
  for (int tall : {lines, 1}) {
    for (qreal points = kLargestPoints; points >= kSmallestPoints; points -= kPointStep) {
      if (fits(points, tall)) return font;
    }
  }
  // Reached when the columns are too wide even at the smallest size, which is then used anyway.
  font.setPointSizeF(kSmallestPoints);
  return font;
}

}  // namespace

bool readListing(const QString& path, QString& text, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("lpview: cannot open %1: %2").arg(path, file.errorString());
    return false;
  }
  QByteArray bytes = file.readAll();
  // Only the pair is replaced; a carriage return on its own stays in the text.
  bytes.replace("\r\n", "\n");
  text = QString::fromLatin1(bytes);
  return true;
}

bool readListFile(const QString& path, QStringList& paths, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("lpview: cannot open %1: %2").arg(path, file.errorString());
    return false;
  }
  // Cleared only once the file is open, so the list passed in survives a failure. It may already
  // hold an entry, such as the list file's own path.
  paths.clear();
  for (QByteArray line : file.readAll().split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    // Trimming only tests for a blank line; the name keeps its spaces.
    if (!line.trimmed().isEmpty()) paths << QFile::decodeName(line);
  }
  return true;
}

bool readListings(const QStringList& paths, QString& text, QString& error) {
  text.clear();
  for (const QString& path : paths) {
    QString one;
    if (!readListing(path, one, error)) return false;
    // An empty file after the first text still gets its form feed, and so a blank page: "a", ""
    // and "b" join as a, two form feeds, b.
    if (!text.isEmpty()) text += QLatin1Char('\f');
    text += one;
  }
  return true;
}

void setListingPageLayout(QPrinter& printer) {
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter);
}

bool printListing(QPrinter& printer, const QString& text) {
  QRectF area = printer.pageRect(QPrinter::DevicePixel);
  QFont font = fittedFont(printer, area, listingColumns(text), listingLongestPage(text));
  QFontMetricsF metrics(font, &printer);
  // At least one line goes on a page however low the area is. A height of 6000 with a spacing of
  // 100 gives 60 lines.
  int linesPerPage = std::max(1, static_cast<int>(area.height() / metrics.lineSpacing()));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(font);
  const QList<QStringList> pages = listingPages(text, linesPerPage);
  for (qsizetype page = 0; page < pages.size(); ++page) {
    // The painter starts on the first page, so a new one is asked for only between pages.
    if (page > 0) printer.newPage();
    // Text is drawn from its baseline, so the first line lies one ascent down; at 0 it would stand
    // above the area.
    qreal y = metrics.ascent();
    for (const QString& line : pages[page]) {
      painter.drawText(QPointF(0, y), line);
      y += metrics.lineSpacing();
    }
  }
  return painter.end();
}

bool exportListingPdf(const QString& text, const QString& out, QString& error,
                      const std::optional<QPageSize>& size) {
  QPrinter printer(QPrinter::HighResolution);
  // The format is set outright, so a name without ".pdf" still gives a PDF file.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(out);
  if (size) printer.setPageSize(*size);
  setListingPageLayout(printer);
  if (!printListing(printer, text)) {
    error = QStringLiteral("lpview: cannot write %1").arg(out);
    return false;
  }
  return true;
}

}  // namespace lp::viewer

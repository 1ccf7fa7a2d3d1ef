#pragma once
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace lp::viewer {

// Reads a listing; its bytes are Latin-1, so every byte value shows. False
// with a message in `error` when the file cannot be read.
bool readListing(const QString& path, QString& text, QString& error);

// The paths a list file names, one a line ("\r\n" or "\n"), blank lines
// left out; names are file-system bytes.
bool readListFile(const QString& path, QStringList& paths, QString& error);

// Several listings as one print job, each starting on a new page.
bool readListings(const QStringList& paths, QString& text, QString& error);

// The page layout of listings: margins of 12 mm, portrait, on the page
// size the printer has (A4 or Letter alike).
void setListingPageLayout(QPrinter& printer);

// Prints the listing on `printer` in a fixed-pitch type sized so that its
// columns fit the page's width; each form feed starts a new page. False
// when the printer cannot be written to.
bool printListing(QPrinter& printer, const QString& text);

// Writes the listing as a PDF file, on `size` or the locale's paper; false
// with a message in `error`.
bool exportListingPdf(const QString& text, const QString& out, QString& error,
                      const std::optional<QPageSize>& size = std::nullopt);

}  // namespace lp::viewer

#pragma once
#include <QString>
#include <QStringList>

class QPrinter;
class QTextDocument;

namespace lp::viewer {

// Reads a listing; its bytes are Latin-1, so every byte value shows. False
// with a message in `error` when the file cannot be read.
bool readListing(const QString& path, QString& text, QString& error);

// The paths a list file names, one a line ("\r\n" or "\n"), blank lines
// left out; names are file-system bytes.
bool readListFile(const QString& path, QStringList& paths, QString& error);

// The listing as a document in a fixed-pitch font; each form feed starts a
// new printed page.
void fillListingDocument(QTextDocument& document, const QString& text);

// Prints the listing on `printer`.
void printListing(QPrinter& printer, const QString& text);

}  // namespace lp::viewer

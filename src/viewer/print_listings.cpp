#include "viewer/print_listings.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "viewer/listing_document.h"

namespace lp::viewer {

int printListings(const QStringList& paths, int copies, QTextStream& errors) {
  QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
  if (printerInfo.isNull()) {
    errors << "lpview: no default printer, nothing printed\n";
    return 1;
  }
  int status = 0;
  for (const QString& path : paths) {
    QString text;
    QString error;
    if (!readListing(path, text, error)) {
      errors << error << '\n';
      status = 1;
      continue;
    }
    QPrinter printer(printerInfo);
    printer.setCopyCount(copies);
    printer.setDocName(path);
    printListing(printer, text);
  }
  return status;
}

}  // namespace lp::viewer

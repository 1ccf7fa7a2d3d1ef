/*
 * Takes a listing's text through the user's answers to a printer or a PDF file. printListingText
 * decides the route and puts its questions through PrintQuestions, so it opens no dialog itself.
 * Messages are written in order with the outcome last, and ViewerWindow::print relies on that to
 * show the last line alone.
 */
#include "viewer/print_listings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "viewer/listing_document.h"

namespace lp::viewer {

bool DialogPrintQuestions::askPrint(QPrinter& printer) {
  // The dialog works on the caller's printer, so the choices made in it hold for the printing that
  // follows.
  QPrintDialog dialog(&printer, owner_);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> DialogPrintQuestions::askPdfInstead(const QString& suggested) {
  QMessageBox::StandardButton answer = QMessageBox::question(
      owner_, QStringLiteral("lpview"),
      QStringLiteral("No printer is installed. Save the listing as a PDF file instead?"));
  if (answer != QMessageBox::Yes) return std::nullopt;
  QString out = QFileDialog::getSaveFileName(owner_, QStringLiteral("Export as PDF"), suggested,
                                             QStringLiteral("PDF files (*.pdf)"));
  // A cancelled file dialog gives an empty name, which counts as a refusal like the answer No.
  if (out.isEmpty()) return std::nullopt;
  return out;
}

QString suggestedPdfName(const QString& listingPath) {
  QFileInfo info(listingPath);
  // Only the last suffix is dropped: "dir/a.b.lst" becomes "dir/a.b.pdf".
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

bool printersInstalled() {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

int printListingText(const QString& text, const QString& name, int copies, bool printers,
                     PrintQuestions& ask, QTextStream& errors) {
  QString error;
  if (!printers) {
    errors << "lpview: no printer is installed\n";
    std::optional<QString> out = ask.askPdfInstead(suggestedPdfName(name));
    if (!out) {
      errors << "lpview: nothing printed\n";
      return 1;
    }
    if (exportListingPdf(text, *out, error)) return 0;
    errors << error << '\n';
    return 1;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(name);
  printer.setCopyCount(copies);
  // Copies and layout are set before the question, so the dialog opens with them and the user's
  // changes come last.
  setListingPageLayout(printer);
  if (!ask.askPrint(printer)) {
    errors << "lpview: nothing printed\n";
    return 1;
  }
  if (printListing(printer, text)) return 0;
  errors << "lpview: cannot print " << name << '\n';
  return 1;
}

}  // namespace lp::viewer

// lpview: shows a listing with a print preview, prints listings, or writes
// one as a PDF file.
#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <string>
#include <vector>

#include "viewer/listing_document.h"
#include "viewer/print_listings.h"
#include "viewer/viewer_args.h"
#include "viewer/viewer_window.h"

namespace {

using lp::viewer::ViewerMode;
using lp::viewer::ViewerRequest;

QString path_of(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

int show(const QString& path, QTextStream& errors) {
  lp::viewer::ViewerWindow window;
  QString error;
  if (!window.loadFile(path, error)) {
    errors << error << '\n';
    return 1;
  }
  window.show();
  return QApplication::exec();
}

// One print job of every listing asked for, after the print dialog.
int print(const ViewerRequest& request, QTextStream& errors) {
  QString path = path_of(request.path);
  QStringList paths{path};
  QString error;
  if (request.mode == ViewerMode::PrintList && !lp::viewer::readListFile(path, paths, error)) {
    errors << error << '\n';
    return 1;
  }
  QString text;
  if (!lp::viewer::readListings(paths, text, error)) {
    errors << error << '\n';
    return 1;
  }
  lp::viewer::DialogPrintQuestions ask(nullptr);
  QString name = paths.isEmpty() ? path : paths.front();
  return lp::viewer::printListingText(text, name, request.copies, lp::viewer::printersInstalled(),
                                      ask, errors);
}

int write_pdf(const ViewerRequest& request, QTextStream& errors) {
  QString text;
  QString error;
  if (!lp::viewer::readListing(path_of(request.path), text, error) ||
      !lp::viewer::exportListingPdf(text, path_of(request.out), error)) {
    errors << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// The arguments are checked before Qt starts, so that wrong usage is
// reported even where no display can be opened.
int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  ViewerRequest request;
  if (!lp::viewer::parse_viewer_arguments(arguments, request)) {
    std::fprintf(stderr, "%s\n", lp::viewer::kUsage);
    return 2;
  }
  // A PDF is written without a window, so without a display too.
  if (request.mode == ViewerMode::Pdf) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTextStream errors(stderr);
  switch (request.mode) {
    case ViewerMode::Show:
      return show(path_of(request.path), errors);
    case ViewerMode::Print:
    case ViewerMode::PrintList:
      return print(request, errors);
    case ViewerMode::Pdf:
      return write_pdf(request, errors);
  }
  return 2;
}

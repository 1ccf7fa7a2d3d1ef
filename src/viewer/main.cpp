// lpview: shows a listing with a print preview, or prints listings.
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

int print_list(const QString& list, int copies, QTextStream& errors) {
  QStringList paths;
  QString error;
  if (!lp::viewer::readListFile(list, paths, error)) {
    errors << error << '\n';
    return 1;
  }
  return lp::viewer::printListings(paths, copies, errors);
}

}  // namespace

// The arguments are checked before Qt starts, so that wrong usage is
// reported even where no display can be opened.
int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  lp::viewer::ViewerRequest request;
  if (!lp::viewer::parse_viewer_arguments(arguments, request)) {
    std::fprintf(stderr, "%s\n", lp::viewer::kUsage);
    return 2;
  }
  QApplication app(argc, argv);
  QTextStream errors(stderr);
  QString path = path_of(request.path);
  switch (request.mode) {
    case lp::viewer::ViewerMode::Show:
      return show(path, errors);
    case lp::viewer::ViewerMode::Print:
      return lp::viewer::printListings({path}, request.copies, errors);
    case lp::viewer::ViewerMode::PrintList:
      return print_list(path, request.copies, errors);
  }
  return 2;
}

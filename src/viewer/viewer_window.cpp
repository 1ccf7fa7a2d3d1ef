#include "viewer/viewer_window.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "viewer/listing_document.h"

namespace lp::viewer {

ViewerWindow::ViewerWindow(QWidget* parent) : QMainWindow(parent), view_(new QPlainTextEdit(this)) {
  view_->setObjectName(QStringLiteral("ListingView"));
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setCentralWidget(view_);
  QToolBar* tools = addToolBar(QStringLiteral("Listing"));
  tools->setObjectName(QStringLiteral("ListingTools"));
  tools->addAction(QStringLiteral("&Print..."), this, &ViewerWindow::print)
      ->setObjectName(QStringLiteral("PrintAction"));
  tools->addAction(QStringLiteral("Print Pre&view..."), this, &ViewerWindow::preview)
      ->setObjectName(QStringLiteral("PreviewAction"));
  resize(800, 600);
}

// Form feeds show as the page breaks they are when printed: as line ends.
bool ViewerWindow::loadFile(const QString& path, QString& error) {
  QString text;
  if (!readListing(path, text, error)) return false;
  text_ = text;
  QString shown = text;
  shown.replace(QLatin1Char('\f'), QLatin1Char('\n'));
  view_->setPlainText(shown);
  setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - lpview"));
  return true;
}

void ViewerWindow::print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) printListing(printer, text_);
}

void ViewerWindow::preview() {
  QPrinter printer;
  QPrintPreviewDialog dialog(&printer, this);
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { printListing(*target, text_); });
  dialog.exec();
}

}  // namespace lp::viewer

/*
 * Shows one listing read-only in a window with menus, a find bar and a status bar. loadFile keeps
 * the text twice: text_ as read, which print, preview and export use, and a copy in the view with
 * form feeds turned into line ends. Search results, print failures and finished exports are shown
 * through report, while a failed export opens a message box.
 */
#include "viewer/viewer_window.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextStream>

#include "viewer/find_bar.h"
#include "viewer/listing_document.h"
#include "viewer/print_listings.h"

namespace lp::viewer {

ViewerWindow::ViewerWindow(QWidget* parent)
    : QMainWindow(parent),
      view_(new QPlainTextEdit(this)),
      find_(new FindBar(view_, this)),
      ask_(nullptr),
      dialogs_(std::make_unique<DialogPrintQuestions>(this)) {
  view_->setObjectName(QStringLiteral("ListingView"));
  view_->setReadOnly(true);
  // Without wrapping, each line of the listing stays one row and its columns stay aligned.
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setCentralWidget(view_);
  addToolBar(Qt::BottomToolBarArea, find_);
  connect(find_, &FindBar::reported, this, &ViewerWindow::report);
  buildMenus();
  // The first call creates the status bar, so the layout does not shift when the first message
  // comes.
  statusBar();
  resize(800, 600);
}

// Defined here, where print_listings.h gives the full type of the object that dialogs_ deletes.
ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Print..."), QKeySequence::Print, this, &ViewerWindow::print)
      ->setObjectName(QStringLiteral("PrintAction"));
  file->addAction(QStringLiteral("Print Pre&view..."), this, &ViewerWindow::preview)
      ->setObjectName(QStringLiteral("PreviewAction"));
  file->addAction(QStringLiteral("Export as &PDF..."), this, &ViewerWindow::exportPdf)
      ->setObjectName(QStringLiteral("ExportPdfAction"));
  file->addSeparator();
  file->addAction(QStringLiteral("&Close"), QKeySequence::Close, this, &QWidget::close);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("&Find..."), QKeySequence::Find, find_, &FindBar::open)
      ->setObjectName(QStringLiteral("FindAction"));
  edit->addAction(QStringLiteral("Find &Next"), QKeySequence::FindNext, find_, &FindBar::findNext);
  edit->addAction(QStringLiteral("Find Pre&vious"), QKeySequence::FindPrevious, find_,
                  &FindBar::findPrevious);
}

// Form feeds show as the page breaks they are when printed: as line ends.
bool ViewerWindow::loadFile(const QString& path, QString& error) {
  QString text;
  // Reading into a local string leaves the shown listing, its path and the title as they were when
  // the file cannot be read.
  if (!readListing(path, text, error)) return false;
  text_ = text;
  path_ = path;
  QString shown = text;
  shown.replace(QLatin1Char('\f'), QLatin1Char('\n'));
  view_->setPlainText(shown);
  setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - lpview"));
  return true;
}

void ViewerWindow::report(const QString& message) {
  // An empty message wipes the last one almost at once. Its time is 1 because 0 would mean no time
  // limit; other messages stay five seconds.
  statusBar()->showMessage(message, message.isEmpty() ? 1 : 5000);
}

void ViewerWindow::print() {
  QString errors;
  QTextStream stream(&errors);
  // Answers come from ask_ when it is set, otherwise from the real dialogs owned by this window.
  PrintQuestions& ask = ask_ ? *ask_ : *dialogs_;
  int status = printListingText(text_, path_, 1, printersInstalled(), ask, stream);
  // The stream may still hold text in its buffer, so it is flushed before errors is read.
  stream.flush();
  // Only the last line fits the purpose of the status bar: without a printer and with the PDF
  // refused, it is "lpview: nothing printed".
  if (status != 0) report(errors.trimmed().section(QLatin1Char('\n'), -1));
}

void ViewerWindow::exportPdf() {
  QString out =
      QFileDialog::getSaveFileName(this, QStringLiteral("Export as PDF"), suggestedPdfName(path_),
                                   QStringLiteral("PDF files (*.pdf)"));
  // The user cancelled, so there is nothing to report.
  if (out.isEmpty()) return;
  QString error;
  if (!exportListingPdf(text_, out, error)) {
    QMessageBox::warning(this, QStringLiteral("lpview"), error);
    return;
  }
  report(QStringLiteral("Written to %1").arg(out));
}

void ViewerWindow::preview() {
  QPrinter printer(QPrinter::HighResolution);
  setListingPageLayout(printer);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("PrintPreview"));
  // The dialog asks for its pages by this signal, again whenever its settings change, so each time
  // the whole listing is laid out afresh for the printer it hands over. The connection has to
  // stand before exec, or the preview would have no pages.
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* target) { printListing(*target, text_); });
  dialog.exec();
}

}  // namespace lp::viewer

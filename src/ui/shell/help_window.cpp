/*
 * Shows the user guide in a text browser, taking the installed copy if it exists and the source
 * tree's copy otherwise.
 */
#include "ui/shell/help_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace lp::ui {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName("HelpWindow");
  setWindowTitle(QStringLiteral("Lesson Plan Editor Help"));
  browser_->setOpenExternalLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(760, 640);
}

QString HelpWindow::guidePath() {
  const QString installed = QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../share/doc/lpedit/user-guide.html");
  // The canonical path removes the ".." step that leads from the program's directory to the shared
  // one.
  if (QFileInfo::exists(installed)) return QFileInfo(installed).canonicalFilePath();
  // LP_DOCS_DIR must be a string literal macro, since it is joined to the file name at compile
  // time.
  return QStringLiteral(LP_DOCS_DIR "/user-guide.html");
}

void HelpWindow::showTopic(const QString& anchor) {
  QUrl url = QUrl::fromLocalFile(guidePath());
  if (!anchor.isEmpty()) url.setFragment(anchor);
  browser_->setSource(url);
  if (!anchor.isEmpty()) browser_->scrollToAnchor(anchor);
  // The window may already be open behind others, so showing it alone would not bring it forward.
  show();
  raise();
  activateWindow();
}

}  // namespace lp::ui

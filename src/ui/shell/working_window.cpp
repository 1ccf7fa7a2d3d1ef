/*
 * Shows one caption as both title and label, and pushes it to the screen without waiting for the
 * caller's work to return to the event loop.
 */
#include "ui/shell/working_window.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "shell/ui_port.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

WorkingWindow::WorkingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::WindowStaysOnTopHint),
      label_(new QLabel(this)) {
  setObjectName("WorkingWindow");
  label_->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  setText(to_qstring(kWorkingCaption));
}

void WorkingWindow::placeOnScreen(int screenWidth, int screenHeight) {
  // A screen of 1024 x 768 gives x 20, y 354, width 984 and height 60.
  setGeometry(20, (screenHeight - 60) / 2, screenWidth - 40, 60);
}

void WorkingWindow::setText(const QString& text) {
  setWindowTitle(text);
  label_->setText(text);
  if (isVisible()) {
    label_->repaint();
    // Leaving out user input keeps a click or key from starting another command in the middle of
    // the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

QString WorkingWindow::text() const {
  return label_->text();
}

void WorkingWindow::showNow() {
  show();
  raise();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  repaint();
}

}  // namespace lp::ui

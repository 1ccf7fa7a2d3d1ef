/*
 * Shows a fixed drawing hint above a status line that its owner fills through setStatus(). Esc
 * does not hide the window: reject() only emits escaped(), and the receiver has to end the drawing
 * and put the window away.
 */
#include "ui/profile/draw_help_window.h"

#include <QVBoxLayout>

namespace lp::ui {

DrawHelpWindow::DrawHelpWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool), status_(new QLabel(this)) {
  setObjectName("draw");
  setWindowTitle(QStringLiteral("draw"));
  setModal(false);
  // Showing the window must not activate it, or the keys would stop reaching the graph.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* layout = new QVBoxLayout(this);
  auto* help = new QLabel(
      QStringLiteral("Left mouse button to connect, right button or <Esc> to end "), this);
  help->setTextFormat(Qt::PlainText);
  layout->addWidget(help);
  status_->setObjectName("label1009");
  status_->setTextFormat(Qt::PlainText);
  status_->setFrameShape(QFrame::Panel);
  status_->setFrameShadow(QFrame::Sunken);
  status_->setMinimumWidth(help->sizeHint().width());
  layout->addWidget(status_);
}

void DrawHelpWindow::setStatus(const QString& text) {
  status_->setText(text);
}

void DrawHelpWindow::reject() {
  Q_EMIT escaped();
}

}  // namespace lp::ui

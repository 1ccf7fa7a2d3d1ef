/*
 * Builds a row of sunken labels, addressed by Field, with a scroll bar at the end that starts
 * hidden.
 */
#include "ui/shell/status_fields.h"

#include <QHBoxLayout>

namespace lp::ui {

StatusFields::StatusFields(QWidget* parent)
    : QWidget(parent), scroll_(new QScrollBar(Qt::Horizontal, this)) {
  setObjectName("StatusFields");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(2);
  // The order must match the Field enum, since the same index picks both name and label.
  const char* names[] = {"statusTitle", "statusHint", "statusNarrow", "statusWide"};
  for (int i = 0; i < 4; ++i) {
    labels_[i] = new QLabel(this);
    labels_[i]->setObjectName(QString::fromLatin1(names[i]));
    labels_[i]->setFrameShape(QFrame::Panel);
    labels_[i]->setFrameShadow(QFrame::Sunken);
    // Titles come from lesson data; plain text keeps QLabel from reading markup in them.
    labels_[i]->setTextFormat(Qt::PlainText);
    labels_[i]->setContentsMargins(4, 0, 4, 0);
  }
  labels_[Hint]->setText(
      QStringLiteral("Left mouse button to connect, right button or <Esc> to end "));
  labels_[Hint]->hide();
  int character = fontMetrics().averageCharWidth();
  // The pixel minimum holds for small fonts: at 6 pixels a character, Narrow gets 66 and Wide
  // stays at 200, as 84 is less.
  labels_[Narrow]->setMinimumWidth(std::max(50, 11 * character));
  labels_[Wide]->setMinimumWidth(std::max(200, 14 * character));
  scroll_->setObjectName("scroll1010");
  scroll_->setFixedWidth(208);
  scroll_->hide();
  // The stretch of 1 gives the title all width the others leave over.
  layout->addWidget(labels_[Title], 1);
  layout->addWidget(labels_[Hint]);
  layout->addWidget(labels_[Narrow]);
  layout->addWidget(labels_[Wide]);
  layout->addWidget(scroll_);
}

void StatusFields::setText(Field field, const QString& text) {
  labels_[field]->setText(text);
}

QString StatusFields::text(Field field) const {
  return labels_[field]->text();
}

void StatusFields::setHintVisible(bool visible) {
  labels_[Hint]->setVisible(visible);
}

}  // namespace lp::ui

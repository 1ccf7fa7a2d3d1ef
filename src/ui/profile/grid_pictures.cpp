/*
 * Draws small pictures of a scale's axes according to its kind. draw_grid_frame() does the shared
 * part: grid_kind_icon() runs it on a pixmap, and GridPreview runs it on itself and adds labels
 * from the record. setScale() only stores the record and requests a repaint, so the drawing is
 * left to paintEvent().
 */
#include "ui/profile/grid_pictures.h"

#include <QPaintEvent>
#include <QPixmap>

namespace lp::ui {
namespace {

constexpr int kNormal = 0;
constexpr int kSplitGrid = 2;
constexpr int kNoAlt = 3;

// Keeps at most four significant digits and no trailing zeros: 45000 gives "45" and 2500 gives
// "2.5".
QString thousands(std::int32_t feet) {
  return QString::number(feet / 1000.0, 'g', 4);
}

// The minutes are padded to two digits: 65 gives "1:05".
QString hours_text(std::int16_t minutes) {
  return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

void draw_grid_frame(QPainter& painter, const QRect& frame, int kind) {
  const QPoint bottomLeft = frame.bottomLeft();
  const QPoint bottomRight = frame.bottomRight();
  painter.drawLine(bottomLeft, bottomRight);
  if (kind == kNoAlt) return;
  if (kind == kNormal) {
    painter.drawLine(frame.topLeft(), bottomLeft);
    return;
  }
  // A kind that is none of the three named constants is drawn as a closed box.
  if (kind != kSplitGrid) {
    painter.drawRect(frame);
    return;
  }
  // The band: both sides broken, a pair of short slants on each.
  int low = frame.top() + frame.height() * 2 / 5;
  // The gap is at least 4 pixels, so that the slants stay apart in a small picture. In the icon's
  // frame, top 4 and height 19, low is 4 + 7 = 11 and high is 11 + 4 = 15.
  int high = low + qMax(4, frame.height() / 6);
  painter.drawLine(frame.topLeft(), frame.topRight());
  for (int x : {frame.left(), frame.right()}) {
    painter.drawLine(x, frame.top(), x, low);
    painter.drawLine(x, high, x, frame.bottom());
    painter.drawLine(x - 3, low + 2, x + 3, low - 2);
    painter.drawLine(x - 3, high + 2, x + 3, high - 2);
  }
}

QIcon grid_kind_icon(int kind) {
  QPixmap picture(40, 28);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(QPen(Qt::black, 2));
  draw_grid_frame(painter, QRect(6, 4, 28, 19), kind);
  return QIcon(picture);
}

GridPreview::GridPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("control100");
  setMinimumSize(sizeHint());
}

void GridPreview::setScale(std::optional<ProfileScaleRecord> scale) {
  scale_ = scale;
  update();
}

void GridPreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!scale_) return;
  const QFontMetrics metrics = painter.fontMetrics();
  // The margin is measured from a sample label in the current font and used on both sides. The
  // frame also leaves one text height above it and two below, where the time labels go.
  int margin = metrics.horizontalAdvance(QStringLiteral("-40.0")) + 6;
  QRect frame(margin, metrics.height(), width() - 2 * margin, height() - 3 * metrics.height());
  painter.setPen(QPen(Qt::black, 1));
  draw_grid_frame(painter, frame, scale_->kind);
  if (scale_->kind != kNoAlt) {
    QRect labels(0, 0, margin - 4, metrics.height());
    // Moving the label up by half its height centres it on the frame's edge.
    painter.drawText(labels.translated(0, frame.top() - metrics.height() / 2),
                     Qt::AlignRight | Qt::AlignVCenter, thousands(scale_->altitude_max));
    painter.drawText(labels.translated(0, frame.bottom() - metrics.height() / 2),
                     Qt::AlignRight | Qt::AlignVCenter, thousands(scale_->altitude_min));
  }
  QRect under(frame.left(), frame.bottom() + 2, frame.width(), metrics.height());
  painter.drawText(under, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
  painter.drawText(under, Qt::AlignRight | Qt::AlignTop, hours_text(scale_->time_span));
}

}  // namespace lp::ui

/*
 * Paints the column labels over an index list, taking their positions from the list font's tab
 * stops. Both setters only store a value and ask for a repaint.
 */
#include "ui/shell/list_header.h"

#include <QPainter>

#include "ui/shell/index_list.h"

namespace lp::ui {

ListHeader::ListHeader(QWidget* parent) : QWidget(parent), listFont_(font()) {
  setObjectName("ListHeader");
}

void ListHeader::setShowUserAndDate(bool show) {
  userAndDate_ = show;
  update();
}

void ListHeader::setListFont(const QFont& font) {
  listFont_ = font;
  update();
}

void ListHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 255, 128));
  p.setPen(Qt::black);
  // The outline extends one pixel past the rectangle's size, so it is shrunk to keep the right and
  // bottom edges visible.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  QVector<int> stops = index_tab_stops(listFont_);
  // The list draws its rows from its frame plus a small margin.
  const int margin = 4;
  QStringList labels = {QStringLiteral("#"), QStringLiteral("TITLE")};
  if (userAndDate_) labels << QStringLiteral("USER") << QStringLiteral("DATE");
  QFont bold = listFont_;
  bold.setBold(true);
  p.setFont(bold);
  for (int i = 0; i < labels.size(); ++i) {
    // The first label has no stop before it, so label i uses stop i - 1. With a first stop at 40
    // pixels, "TITLE" starts at 44.
    int x = margin + (i == 0 ? 0 : stops[i - 1]);
    p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, labels[i]);
  }
}

}  // namespace lp::ui

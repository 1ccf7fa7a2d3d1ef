/*
 * Paints the column and row numbers around the page grid. Both strips read the scroll position of
 * ws_.main_page, not of the current page, so they keep to the lesson page; they need an update()
 * after it scrolls.
 */
#include "ui/page/page_rulers.h"

#include <QPainter>

#include "page/workspace.h"

namespace lp::ui {
namespace {

void draw_border(QPainter& p, const QRect& r) {
  p.fillRect(r, QColor(192, 192, 192));
  p.setPen(Qt::black);
  // A one-pixel pen draws the right and bottom lines just past the given size, so the rectangle
  // shrinks by one to keep them inside.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

ColumnRuler::ColumnRuler(Workspace& ws, const DisplayMetrics& metrics, QWidget* parent)
    : QWidget(parent), ws_(ws), metrics_(metrics) {
  setObjectName("ColumnRuler");
}

void ColumnRuler::setColumns(int columns, int xOffset) {
  columns_ = columns;
  xOffset_ = xOffset;
  update();
}

void ColumnRuler::paintEvent(QPaintEvent*) {
  QPainter p(this);
  draw_border(p, rect());
  p.setFont(metrics_.pageFont);
  const CharacterCell& c = metrics_.cell;
  int first = ws_.main_page.view.left_column;
  for (int i = 0; i < columns_; ++i) {
    QRect cell(xOffset_ + i * c.width, 0, c.width, height());
    // With left_column 8, the second cell is 8 + 1 + 1 = 10 and shows 0.
    p.drawText(cell, Qt::AlignCenter, QString::number((first + i + 1) % 10));
  }
}

RowStrip::RowStrip(Workspace& ws, const DisplayMetrics& metrics, QWidget* parent)
    : QWidget(parent), ws_(ws), metrics_(metrics) {
  setObjectName("RowStrip");
}

void RowStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  draw_border(p, rect());
  p.setFont(metrics_.pageFont);
  const PageView& view = ws_.main_page.view;
  const CharacterCell& c = metrics_.cell;
  for (int i = 0; i < view.visible_rows; ++i) {
    QRect cell(0, i * c.height, width(), c.height);
    // Padded with zeros to three digits: top row 0 and i = 6 give 007. A number above 999 takes
    // four.
    p.drawText(cell, Qt::AlignCenter,
               QStringLiteral("%1").arg(view.top_row + i + 1, 3, 10, QLatin1Char('0')));
  }
}

}  // namespace lp::ui

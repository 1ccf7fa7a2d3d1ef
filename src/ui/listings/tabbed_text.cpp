#include "ui/listings/tabbed_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include "ui/shell/index_list.h"

namespace lp::ui {
namespace {

// A heading's tabs stop every eight average characters.
constexpr int kHeadingTabUnits = 32;

// Tab stops every `units` dialog units, as a list box given one stop has.
QTextOption tab_layout(const QFont& font, int units) {
  QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
  layout.setTabStopDistance(dialog_tab_stop(font, units));
  layout.setWrapMode(QTextOption::NoWrap);
  return layout;
}

}  // namespace

qreal dialog_tab_stop(const QFont& font, int units) {
  return static_cast<qreal>(units * QFontMetrics(font).averageCharWidth()) / 4;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  paint_tabbed_text(painter, opt, tab_layout(opt.font, units_));
}

TabStopLabel::TabStopLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TabStopLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRectF(contentsRect()), text(), tab_layout(font(), kHeadingTabUnits));
}

}  // namespace lp::ui

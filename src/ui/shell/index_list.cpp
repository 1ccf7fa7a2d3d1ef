/*
 * Provides a single-selection list whose rows are split into columns by tab characters. The
 * delegate draws each row with tab stops scaled to the font, and the list turns row changes, Enter
 * and double clicks into its own signals. "No selection" is reported as row -1 and emits nothing.
 */
#include "ui/shell/index_list.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

namespace lp::ui {

QVector<int> index_tab_stops(const QFont& font) {
  int base = QFontMetrics(font).averageCharWidth();
  QVector<int> stops;
  // Stops are in quarters of the average character width: for a width of 8 they fall at 40, 400
  // and 510 pixels. Multiplying before dividing keeps the rounding loss below one pixel.
  for (int units : {20, 200, 255}) stops.push_back(units * base / 4);
  return stops;
}

void paint_tabbed_text(QPainter* painter, QStyleOptionViewItem opt, QTextOption layout) {
  QString text = opt.text;
  // The text is taken out of the option, so the style paints just the background and selection;
  // the text is drawn below with tab stops. `opt` is a copy, so the caller's option is unchanged.
  opt.text.clear();
  QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  layout.setWrapMode(QTextOption::NoWrap);
  bool selected = (opt.state & QStyle::State_Selected) != 0;
  painter->save();
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(QRectF(opt.rect.adjusted(2, 0, -2, 0)), text, layout);
  painter->restore();
}

void TabbedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
  QList<qreal> tabs;
  for (int stop : index_tab_stops(opt.font)) tabs.push_back(stop);
  layout.setTabArray(tabs);
  paint_tabbed_text(painter, opt, layout);
}

IndexList::IndexList(QWidget* parent) : QListWidget(parent) {
  setObjectName("list1000");
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setItemDelegate(new TabbedRowDelegate(this));
  // Clearing the current row reports -1, which is filtered out. A change made through selectRow
  // emits the signal too.
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Q_EMIT selectionMoved(row);
  });
}

int IndexList::selectedRow() const {
  QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.front());
}

void IndexList::selectRow(int row) {
  if (row < 0 || row >= count()) {
    // An out-of-range row, such as -1, means no selection. clearSelection leaves the current row
    // in place; focusInEvent drops it later.
    clearSelection();
    return;
  }
  setCurrentRow(row);
  scrollToItem(item(row));
}

QString IndexList::rowText(int row) const {
  QListWidgetItem* i = item(row);
  return i ? i->text() : QString();
}

void IndexList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    int row = selectedRow();
    if (row >= 0) Q_EMIT rowActivated(row);
    // Enter stops here even with nothing selected, so it does not reach the base class.
    return;
  }
  QListWidget::keyPressEvent(event);
}

// A list without a selection has no current row either, so that the first
// Down or Home selects the first row, as in a list box.
void IndexList::focusInEvent(QFocusEvent* event) {
  // The base handler goes first because it may choose a current row itself, which is then undone.
  // NoUpdate leaves the selection alone.
  QListWidget::focusInEvent(event);
  if (selectedItems().isEmpty()) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

void IndexList::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class handles the click before the selected row is read.
  QListWidget::mouseDoubleClickEvent(event);
  int row = selectedRow();
  if (row >= 0) Q_EMIT rowActivated(row);
}

}  // namespace lp::ui

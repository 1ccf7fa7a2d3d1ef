/*
 * Shows the step's selections as rows with a tick box drawn by a delegate, which reads the flag
 * from an item data role of its own. A click on the box or the space bar only emits
 * toggleRequested(); the flag in the row stays as it is until showRows() is called with new rows.
 */
#include "ui/cdb/step_edit_selection_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

constexpr int kShownRole = Qt::UserRole + 1;

// Draws each row: the picture of the flag, then the text; the current row
// white on black.
class SelectionRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    bool current = option.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(option.rect, current ? Qt::black : Qt::white);
    QVariant shown = index.data(kShownRole);
    // The closing blank row carries no flag. Without the validity test toBool() would give false
    // and an empty box would be drawn there.
    if (shown.isValid()) drawPicture(painter, option.rect, shown.toBool(), current);
    painter->setPen(current ? Qt::white : Qt::black);
    // Text starts 18 pixels in: the 15 of the picture column and a gap of 3.
    QRect text = option.rect.adjusted(StepEditSelectionList::kPictureWidth + 3, 0, 0, 0);
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft, index.data().toString());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    return {size.width(), StepEditSelectionList::kRowHeight};
  }

 private:
  // SELON: a ticked box; SELOFF: an empty one.
  static void drawPicture(QPainter* painter, const QRect& row, bool on, bool current) {
    // For a row at 0,0 the box runs from 2 to 12 both ways, and the tick goes from (4,7) down to
    // (7,10) and up to (10,4).
    QRect box(row.left() + 2, row.top() + 2, 11, 11);
    painter->setPen(current ? Qt::white : Qt::black);
    painter->drawRect(box);
    if (!on) return;
    painter->drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
    painter->drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
  }
};

}  // namespace

StepEditSelectionList::StepEditSelectionList(QWidget* parent) : QListWidget(parent) {
  setObjectName("list1003");
  setItemDelegate(new SelectionRowDelegate(this));
  setUniformItemSizes(true);
  verticalScrollBar()->setObjectName("scroll1010");
}

void StepEditSelectionList::showRows(const std::vector<SelectionRow>& rows) {
  // Clearing also loses the current row, so a caller that wants the highlight kept must set it
  // again.
  clear();
  for (const SelectionRow& row : rows) {
    auto* item = new QListWidgetItem(to_qstring(row.text), this);
    item->setData(kShownRole, row.shown);
  }
  // The blank row's index equals the number of selections: three selections take rows 0 to 2 and
  // the blank one is row 3.
  addItem(QString());
}

void StepEditSelectionList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && currentRow() >= 0) {
    Q_EMIT toggleRequested(currentRow());
    return;
  }
  QListWidget::keyPressEvent(event);
}

void StepEditSelectionList::mousePressEvent(QMouseEvent* event) {
  // The base class goes first so that the clicked row is already current when the toggle is
  // requested. A click below the last row gives row -1 and asks for nothing.
  QListWidget::mousePressEvent(event);
  int row = indexAt(event->position().toPoint()).row();
  if (row >= 0 && event->position().x() < kPictureWidth) Q_EMIT toggleRequested(row);
}

}  // namespace lp::ui

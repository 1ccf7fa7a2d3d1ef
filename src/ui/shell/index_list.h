#pragma once
#include <QFont>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QVector>

namespace lp::ui {

// Rows of the index screens are tab-separated columns with stops at 20, 200
// and 255 dialog units; a dialog unit is a quarter of the font's average
// character width.
QVector<int> index_tab_stops(const QFont& font);

// Draws an item view row: its background as the style draws it, its text
// laid out by `layout` (its tab stops), unwrapped.
void paint_tabbed_text(QPainter* painter, QStyleOptionViewItem opt, QTextOption layout);

class TabbedRowDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// The list of an index screen (control 1000). Up and Down move the
// selection by one row; Enter counts as a double click.
class IndexList : public QListWidget {
  Q_OBJECT

 public:
  explicit IndexList(QWidget* parent = nullptr);

  // -1 when no row is selected.
  int selectedRow() const;
  void selectRow(int row);
  QString rowText(int row) const;

 Q_SIGNALS:
  void rowActivated(int row);
  void selectionMoved(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace lp::ui

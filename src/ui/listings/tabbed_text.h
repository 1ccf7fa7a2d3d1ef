#pragma once
#include <QLabel>
#include <QStyledItemDelegate>

namespace lp::ui {

// The listing dialogs' rows and headings are tab-separated with one tab
// stop, given in dialog units (a quarter of the average character width).
qreal dialog_tab_stop(const QFont& font, int units);

// A list row drawn with that tab stop.
class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TabStopDelegate(int units, QObject* parent) : QStyledItemDelegate(parent), units_(units) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int units_;
};

// A heading drawn with the same tab stop.
class TabStopLabel : public QLabel {
  Q_OBJECT

 public:
  TabStopLabel(const QString& text, int units, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int units_;
};

}  // namespace lp::ui

#pragma once
#include <QLabel>
#include <QStyledItemDelegate>

namespace lp::ui {

// The listing dialogs' rows are tab-separated with tab stops every so many
// dialog units (a quarter of the average character width); their headings
// have stops every eight characters, so that the Sub-Index heading's
// "Page#" stands over the page numbers.
qreal dialog_tab_stop(const QFont& font, int units);

// A list row drawn with its tab stops.
class TabStopDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TabStopDelegate(int units, QObject* parent) : QStyledItemDelegate(parent), units_(units) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  int units_;
};

// A heading drawn with its tab stops.
class TabStopLabel : public QLabel {
  Q_OBJECT

 public:
  TabStopLabel(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace lp::ui

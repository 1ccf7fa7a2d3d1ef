#pragma once
#include <QLineEdit>
#include <QWidget>

#include "page/panel_layout.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// The owner-drawn window of one panel column: rows of 25 pixels, each a
// title and a value area, with the edit box that stands on the row being
// edited. Clicks and keys are handed to the panel window.
class PanelColumnView : public QWidget {
  Q_OBJECT

 public:
  PanelColumnView(Workspace& ws, PanelLayout& layout, int index, QWidget* parent);

  QLineEdit* editBox() const { return edit_; }
  int index() const { return index_; }
  // Shows the edit box on the highlighted row with the text, or hides it.
  void placeEditBox(const QString* text, int maxLength);
  // Keeps the edit box on its row after a scroll; false when it left.
  bool followEditBox();
  QSize sizeHint() const override;

 Q_SIGNALS:
  // A click at (x, y) of this column's window.
  void rowClicked(int column, int x, int y);
  // Up (-1) or Down (+1) from the highlighted row.
  void rowStepped(int column, int delta);
  // Space on the highlighted row: as a click on its value.
  void rowActivated(int column);
  // Enter in the edit box.
  void editCommitted();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void paintRow(class QPainter& painter, int index, int y);
  QRect valueRect(int y) const;

  Workspace& ws_;
  PanelLayout& layout_;
  PanelColumn& column_;
  int index_;
  QLineEdit* edit_;
};

}  // namespace lp::ui

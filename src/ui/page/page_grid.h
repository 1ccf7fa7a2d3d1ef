#pragma once
#include <QRect>
#include <QWidget>

#include "ui/page/page_palette.h"
#include "ui/shell/display_metrics.h"

namespace lp {
struct ChangeReport;
struct PageRecord;
struct RedrawList;
struct TEXTAREA;
struct TEXTBOX;
struct Workspace;
}  // namespace lp

namespace lp::ui {

// The page grid: the boxes of one page (the lesson page, or a popup's page
// in the popup window) drawn with the page palette, the reserved strip at
// the right of a text page, the outline of a box being moved and the caret
// at the cursor. It turns keys and mouse actions into signals in cells of
// the view; the screen that owns it makes the requests and hands back what
// to repaint.
class PageGrid : public QWidget {
  Q_OBJECT

 public:
  PageGrid(Workspace& ws, PageRecord& page, const DisplayMetrics& metrics,
           const PagePalette& palette, QWidget* parent = nullptr);

  // Rows and columns of the window, in whole cells.
  int windowRows() const;
  int windowColumns() const;

  // Repaints what a request changed: the whole grid when the report says
  // scrolled, else its rectangles and boxes; the caret in any case.
  void repaintChanges(const ChangeReport& report, const RedrawList& list);
  // The caret follows the cursor; its old and new places are repainted.
  void caretMoved();
  // The outline of the box being moved, in view cells; an empty rectangle
  // hides it.
  void setOutline(const QRect& cells);
  QRect outline() const { return outline_; }
  // The pixel of the last press of the left button.
  QPoint pressedPixel() const { return pressed_; }

 Q_SIGNALS:
  void characterTyped(int character);   // printable, Backspace, Tab, Enter
  void keyMoved(int virtualKey);        // arrows and Delete
  void pageScrolled(int pages);         // Page Up -1, Page Down +1
  void typeoverToggled();               // Insert
  void outlineStepped(int dx, int dy);  // Alt with an arrow
  void altReleased();
  void cellPressed(int column, int row);
  void cellDragged(int column, int row);
  void cellReleased(int column, int row);
  void doubleClicked();

 protected:
  // What a page of another kind draws under and over its boxes.
  virtual void paintUnderBoxes(QPainter&, const QRect&) {}
  virtual void paintOverBoxes(QPainter&, const QRect&) {}
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Workspace& ws_;
  PageRecord& page_;
  const DisplayMetrics& metrics_;
  const PagePalette& palette_;
  QFont font_;
  QRect caret_;
  QRect outline_;
  QPoint pressed_;
  bool dragging_ = false;

  QRect cellRect(int column, int row, int columns, int rows) const;
  QRect boxRect(const TEXTBOX& box) const;
  QRect caretRect() const;
  QPoint cellAt(const QPoint& pixel) const;
  bool arrowKey(int key, int& dx, int& dy) const;
  void drawBox(QPainter& p, const TEXTBOX& box);
  void drawArea(QPainter& p, const TEXTAREA& area, int column, int row, bool greyBlock);
  bool isTouchBlock(const TEXTAREA& area) const;
};

}  // namespace lp::ui

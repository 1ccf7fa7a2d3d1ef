#pragma once
#include <QFrame>
#include <QPoint>
#include <QSize>

#include "ui/page/page_palette.h"
#include "ui/shell/display_metrics.h"

class QLabel;

namespace lp {
struct PopupSession;
struct Workspace;
}  // namespace lp

namespace lp::ui {

class PageGrid;

// "POPDLG": the open popup's page in a captioned, resizable window over the
// page grid. Its place and size are the popup's cells: dragging the caption
// moves it and dragging the corner grip resizes it, a whole cell at a time,
// each change going through the popup session. From the keyboard, Ctrl with
// an arrow moves it by one cell, Ctrl+Shift with an arrow resizes it, and
// Esc is its close box.
class PopupWindow : public QFrame {
  Q_OBJECT

 public:
  // `pageGrid` is the lesson page's grid: the popup's cells count from its
  // top left corner. The window is a sibling of it.
  PopupWindow(Workspace& ws, PopupSession& session, const DisplayMetrics& metrics,
              const PagePalette& palette, QWidget* pageGrid, QWidget* parent);

  PageGrid* grid() const { return grid_; }
  int captionHeight() const;
  QString caption() const;
  // Places and sizes the window from the popup's cells; the caption follows.
  void followPopup();

  // The window's top left corner to this cell of the page grid, kept on it.
  void moveToCell(int column, int row);
  // The page inside to this many cells (at least one each way).
  void resizeToCells(int columns, int rows);

 Q_SIGNALS:
  void closeRequested();  // the close box, or Esc

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  enum class Drag { Move, Resize };

  Workspace& ws_;
  PopupSession& session_;
  const DisplayMetrics& metrics_;
  QWidget* pageGrid_;
  QWidget* captionBar_;
  QLabel* captionText_;
  PageGrid* grid_;
  QWidget* grip_;
  Drag drag_ = Drag::Move;
  QPoint dragStart_;     // the pointer on the screen
  QPoint cellsAtStart_;  // the popup's cell (Move) or size (Resize) then

  QPoint cell() const;
  QSize cells() const;
  QPoint gridOrigin() const;
  void startDrag(Drag drag, QPoint pointer);
  void dragTo(QPoint pointer);
};

}  // namespace lp::ui

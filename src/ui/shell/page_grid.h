#pragma once
#include <QWidget>

#include "ui/shell/display_metrics.h"
#include "ui/shell/page_palette.h"

namespace lp {
struct Workspace;
struct TEXTAREA;
struct TEXTBOX;
}  // namespace lp

namespace lp::ui {

// The page grid: the boxes of the current page drawn cell by cell with the
// page palette, the reserved strip at the right of a text page and the
// caret at the cursor.
class PageGrid : public QWidget {
  Q_OBJECT

 public:
  PageGrid(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
           QWidget* parent = nullptr);

  // Rows and columns of the window, in whole cells.
  int windowRows() const;
  int windowColumns() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Workspace& ws_;
  const DisplayMetrics& metrics_;
  const PagePalette& palette_;

  QRect cellRect(int column, int row, int columns, int rows) const;
  void drawBox(QPainter& p, const TEXTBOX& box);
  void drawArea(QPainter& p, const TEXTAREA& area, int column, int row, bool greyBlock);
  void drawCaret(QPainter& p);
  bool isTouchBlock(const TEXTAREA& area) const;
};

}  // namespace lp::ui

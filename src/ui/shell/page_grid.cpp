/*
 * Paints the visible part of the current page as a grid of character cells, reading the workspace
 * afresh at each paint. The layers go from back to front: background, reserved strip, boxes with
 * their text areas, and the caret on top. Page positions pass through cellRect(), which takes off
 * the scroll offset, so drawing code works in page columns and rows.
 */
#include "ui/shell/page_grid.h"

#include <QPainter>

#include "page/workspace.h"

namespace lp::ui {

PageGrid::PageGrid(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
                   QWidget* parent)
    : QWidget(parent), ws_(ws), metrics_(metrics), palette_(palette) {
  setObjectName("PageGrid");
  // Qt does not erase the background for such a widget, so paintEvent() must fill the whole area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

int PageGrid::windowRows() const {
  // Integer division counts whole cells only: 410 pixels with cells 16 high give 25 rows.
  return height() / metrics_.cell.height;
}

int PageGrid::windowColumns() const {
  return width() / metrics_.cell.width;
}

QRect PageGrid::cellRect(int column, int row, int columns, int rows) const {
  const PageView& view = ws_.page().view;
  const CharacterCell& c = metrics_.cell;
  // With left_column 10 and cells 8 wide, page column 12 starts at pixel 16.
  return QRect((column - view.left_column) * c.width, (row - view.top_row) * c.height,
               columns * c.width, rows * c.height);
}

bool PageGrid::isTouchBlock(const TEXTAREA& area) const {
  return area.protection != 0 && sim_touch(ws_);
}

void PageGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const PageView& view = ws_.page().view;
  p.fillRect(rect(), palette_.background);
  if (page_kind(ws_) == PageKind::Text) {
    int strip = view.left_column + view.visible_columns;
    // The extra column and row cover the partial cells at the edges. With 90 window columns and 80
    // visible ones the strip is 11 columns wide.
    p.fillRect(
        cellRect(strip, view.top_row, windowColumns() - view.visible_columns + 1, windowRows() + 1),
        palette_.reservedStrip);
  }
  p.setFont(metrics_.pageFont);
  int lastRow = view.top_row + view.visible_rows - 1;
  for (const TEXTBOX& box : boxes_of(ws_.page())) {
    // A box covers height + 1 rows: row 3 with height 2 reaches row 5, so it is skipped once
    // top_row is 6.
    if (box.row + box.height < view.top_row) continue;
    // Stopping here relies on the boxes being in ascending row order; a box out of order could be
    // left undrawn.
    if (box.row > lastRow) break;
    drawBox(p, box);
  }
  drawCaret(p);
}

void PageGrid::drawBox(QPainter& p, const TEXTBOX& box) {
  QColor fill = palette_.plainBox;
  // An unmarked popup link is a grey block with black text, like a touch block.
  bool greyBlock = box.kind == object_kind::kPopupLink && box.mark == box_mark::kNone;
  if (box.mark == box_mark::kSelected) {
    fill = palette_.selectedBox;
  } else if (box.mark == box_mark::kStepEdit) {
    fill = palette_.stepEditBox;
  } else if (greyBlock) {
    fill = palette_.popupBox;
  }
  p.fillRect(cellRect(box.col, box.row, box.width, box.height + 1), fill);
  if (box.left) drawArea(p, *box.left, box.col, box.row, greyBlock);
  if (box.right && box.left) {
    // One column separates the areas: with the box at column 5 and a left area 10 wide, the right
    // one starts at column 16.
    drawArea(p, *box.right, box.col + box.left->width + 1, box.row, greyBlock);
  }
}

void PageGrid::drawArea(QPainter& p, const TEXTAREA& area, int column, int row, bool greyBlock) {
  bool touch = greyBlock || isTouchBlock(area);
  // Only a touch block needs its own fill here, as drawBox() has already painted a popup link's
  // grey. last_line counts from zero, hence the added row.
  if (isTouchBlock(area)) {
    p.fillRect(cellRect(column, row, area.width, area.last_line + 1), palette_.popupBox);
  }
  p.setPen(touch ? palette_.touchText : palette_.textOf(area.kind));
  int y = row;
  for (const TEXTLINE* line = area.lines.get(); line; line = line->next.get(), ++y) {
    std::string_view text = line_text(*line);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Characters are placed cell by cell, so the columns line up whatever the font's own advance
      // widths are.
      QRect cell = cellRect(column + static_cast<int>(i), y, 1, 1);
      if (cell.left() >= width() || cell.bottom() < 0 || cell.top() >= height()) continue;
      p.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, QString(QChar::fromLatin1(text[i])));
    }
  }
}

// Insert mode: a bar 3 pixels wide and one cell high at the cursor cell;
// typeover: a bar one cell wide and 3 pixels high under the character.
void PageGrid::drawCaret(QPainter& p) {
  const PageView& view = ws_.page().view;
  const CharacterCell& c = metrics_.cell;
  QColor caret = palette_.useDefColor ? Qt::black : Qt::white;
  // The cursor position is already relative to the window, so no scroll offset is taken off.
  int x = view.cursor_x * c.width;
  int y = view.cursor_y * c.height;
  if (typeover(ws_)) {
    p.fillRect(QRect(x, y + c.height, c.width, 3), caret);
  } else {
    p.fillRect(QRect(x, y, 3, c.height), caret);
  }
}

}  // namespace lp::ui

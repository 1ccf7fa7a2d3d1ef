/*
 * Draws one page as a grid of equal character cells and turns keys and mouse actions into signals,
 * making no edits itself. Boxes and lines are placed in page coordinates, which cellRect shifts by
 * the view's scroll position, while the caret, the outline and the mouse work in cells of the
 * view. repaintChanges and its helpers only mark areas with update(); paintEvent draws them later.
 * caret_ and outline_ hold what was last marked or drawn, so the old place can be repainted before
 * a new one replaces it.
 */
#include "ui/page/page_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "page/text_edit.h"
#include "page/workspace.h"
#include "ui/shell/latin1.h"

namespace lp::ui {

PageGrid::PageGrid(Workspace& ws, PageRecord& page, const DisplayMetrics& metrics,
                   const PagePalette& palette, QWidget* parent)
    : QWidget(parent), ws_(ws), page_(page), metrics_(metrics), palette_(palette) {
  setObjectName("PageGrid");
  // Qt does not clear the background with this attribute, so paintEvent has to fill the whole
  // dirty rectangle before it draws.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Every character takes exactly one cell, so a line is drawn as one run.
  font_ = metrics_.pageFont;
  qreal advance = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('0'));
  // With a cell 10 pixels wide and a digit advance of 8.4, each character gets 1.6 more, so
  // character n of a line starts at n * 10. Only "0" is measured, which presumes a fixed-pitch
  // font.
  font_.setLetterSpacing(QFont::AbsoluteSpacing, metrics_.cell.width - advance);
}

int PageGrid::windowRows() const {
  return height() / metrics_.cell.height;
}

int PageGrid::windowColumns() const {
  return width() / metrics_.cell.width;
}

// Takes page coordinates: with left_column 10 and cells 8 pixels wide, column 12 starts at x = 16.
// A cell scrolled off to the left or above gets a negative position.
QRect PageGrid::cellRect(int column, int row, int columns, int rows) const {
  const PageView& view = page_.view;
  const CharacterCell& c = metrics_.cell;
  return QRect((column - view.left_column) * c.width, (row - view.top_row) * c.height,
               columns * c.width, rows * c.height);
}

// The height of a box counts the rows below its first one, so a box of height 0 still covers one
// row.
QRect PageGrid::boxRect(const TEXTBOX& box) const {
  return cellRect(box.col, box.row, box.width, box.height + 1);
}

// Insert mode: a bar 3 pixels wide and one cell high at the cursor cell;
// typeover: a bar one cell wide and 3 pixels high under the character.
QRect PageGrid::caretRect() const {
  // The cursor is kept relative to the window, so the scroll position is not subtracted as in
  // cellRect.
  const CharacterCell& c = metrics_.cell;
  int x = page_.view.cursor_x * c.width;
  int y = page_.view.cursor_y * c.height;
  return typeover(ws_) ? QRect(x, y + c.height, c.width, 3) : QRect(x, y, 3, c.height);
}

// A drag that leaves the grid gives the nearest edge cell. The inner std::max keeps the upper
// bound at 0 when no column or row is visible, since std::clamp needs its bounds in order.
QPoint PageGrid::cellAt(const QPoint& pixel) const {
  const PageView& view = page_.view;
  int column =
      std::clamp(pixel.x() / metrics_.cell.width, 0, std::max(0, view.visible_columns - 1));
  int row = std::clamp(pixel.y() / metrics_.cell.height, 0, std::max(0, view.visible_rows - 1));
  return {column, row};
}

bool PageGrid::isTouchBlock(const TEXTAREA& area) const {
  return area.protection != 0 && sim_touch(ws_);
}

void PageGrid::repaintChanges(const ChangeReport& report, const RedrawList& list) {
  if (report.scrolled) {
    update();
  } else {
    for (int i = 0; i < report.rectangles; ++i) {
      const CellRect& r = list.rects[static_cast<std::size_t>(i)];
      // These rectangles are in view cells with right and bottom exclusive; the scroll position is
      // added because cellRect takes it off again.
      update(cellRect(r.left + page_.view.left_column, r.top + page_.view.top_row, r.right - r.left,
                      r.bottom - r.top));
    }
    for (int i = 0; i < report.objects; ++i) {
      // An entry of the list may be null and is then passed over.
      if (const TEXTBOX* box = list.boxes[static_cast<std::size_t>(i)]) update(boxRect(*box));
    }
  }
  caretMoved();
}

void PageGrid::caretMoved() {
  // The old place must be marked before caret_ is overwritten, or the old bar would stay on the
  // screen.
  update(caret_);
  caret_ = caretRect();
  update(caret_);
}

void PageGrid::setOutline(const QRect& cells) {
  const CharacterCell& c = metrics_.cell;
  auto pixels = [&c](const QRect& r) {
    // One pixel more on each side makes sure that the dashed frame is repainted whole.
    return QRect(r.x() * c.width, r.y() * c.height, r.width() * c.width, r.height() * c.height)
        .adjusted(-1, -1, 1, 1);
  };
  if (!outline_.isEmpty()) update(pixels(outline_));
  outline_ = cells;
  if (!outline_.isEmpty()) update(pixels(outline_));
}

// Only what the event's rectangle touches is drawn: the boxes that reach
// into it, walking the page from the first box that reaches the top row.
void PageGrid::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect dirty = event->rect();
  const PageView& view = page_.view;
  p.fillRect(dirty, palette_.background);
  // The strip is the lesson page's; a popup's page has none.
  bool textPage = &page_ == &ws_.main_page && (ws_.state.flags & editor_flag::kProfilePage) == 0;
  if (textPage) {
    // In a window of 85 columns with 80 visible, the strip starts after the 80th and is 85 - 80 +
    // 1 = 6 wide. The extra column and row cover the part cells at the right and bottom edges.
    int strip = view.left_column + view.visible_columns;
    QRect reserved =
        cellRect(strip, view.top_row, windowColumns() - view.visible_columns + 1, windowRows() + 1);
    p.fillRect(reserved & dirty, palette_.reservedStrip);
  }
  paintUnderBoxes(p, dirty);
  p.setFont(font_);
  int lastRow = view.top_row + view.visible_rows - 1;
  for (const TEXTBOX& box : boxes_of(page_)) {
    if (box.row + box.height < view.top_row) continue;
    // Stopping here relies on the boxes coming in order of their top row; a box out of order after
    // this one would not be drawn.
    if (box.row > lastRow) break;
    if (boxRect(box).intersects(dirty)) drawBox(p, box);
  }
  if (!outline_.isEmpty()) {
    const CharacterCell& c = metrics_.cell;
    p.setPen(QPen(palette_.useDefColor ? Qt::black : Qt::white, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outline_.x() * c.width, outline_.y() * c.height, outline_.width() * c.width - 1,
               outline_.height() * c.height - 1);
  }
  paintOverBoxes(p, dirty);
  // Taken afresh at each paint, so the next caretMoved clears the bar really drawn, even if the
  // cursor changed without a call.
  caret_ = caretRect();
  // A grid disabled under the popup window shows no caret.
  if (isEnabled() && caret_.intersects(dirty))
    p.fillRect(caret_, palette_.useDefColor ? Qt::black : Qt::white);
}

// A mark wins over the kind: a selected popup link gets the selection colour and is no longer
// treated as a grey block.
void PageGrid::drawBox(QPainter& p, const TEXTBOX& box) {
  QColor fill = palette_.plainBox;
  // An unmarked popup link is a grey block with black text, like a touch block.
  bool greyBlock = box.kind == object_kind::kPopupLink && box.mark == box_mark::kNone;
  if (box.mark == box_mark::kSelected || box.mark == box_mark::kMoving) {
    fill = palette_.selectedBox;
  } else if (box.mark == box_mark::kStepEdit) {
    fill = palette_.stepEditBox;
  } else if (greyBlock) {
    fill = palette_.popupBox;
  }
  p.fillRect(boxRect(box), fill);
  if (box.left) drawArea(p, *box.left, box.col, box.row, greyBlock);
  // The right area has its column from the left one's width plus a gap of one: a box at column 5
  // with a left area 10 wide puts it at 16.
  if (box.right && box.left) {
    drawArea(p, *box.right, box.col + box.left->width + 1, box.row, greyBlock);
  }
}

void PageGrid::drawArea(QPainter& p, const TEXTAREA& area, int column, int row, bool greyBlock) {
  bool touch = greyBlock || isTouchBlock(area);
  // Only the area is filled here, over the box's own fill; a grey popup link has its whole box
  // filled already. last_line is an index, hence the + 1.
  if (isTouchBlock(area)) {
    p.fillRect(cellRect(column, row, area.width, area.last_line + 1), palette_.popupBox);
  }
  p.setPen(touch ? palette_.touchText : palette_.textOf(area.kind));
  int descent = QFontMetrics(font_).descent();
  int y = row;
  for (const TEXTLINE* line = area.lines.get(); line; line = line->next.get(), ++y) {
    // An empty line draws nothing but still takes its row, since the loop header advances y on
    // continue.
    if (line->length <= 0) continue;
    QRect cells = cellRect(column, y, line->length, 1);
    if (cells.top() >= height() || cells.bottom() < 0) continue;
    // drawText takes the baseline as its y, so the font's descent is taken off the bottom of the
    // cell.
    p.drawText(cells.left(), cells.bottom() - descent, to_qstring(line_text(*line)));
  }
}

bool PageGrid::arrowKey(int key, int& dx, int& dy) const {
  dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
  return dx != 0 || dy != 0;
}

void PageGrid::keyPressEvent(QKeyEvent* event) {
  const int k = event->key();
  // Arrows of the numeric keypad carry this modifier; without removing it, the exact comparisons
  // below would fail for them.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  int dx = 0;
  int dy = 0;
  if (mods == Qt::AltModifier && arrowKey(k, dx, dy)) return Q_EMIT outlineStepped(dx, dy);
  // Shift is not in this list, so shifted arrows and capital letters go on to the cases below.
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return QWidget::keyPressEvent(event);
  }
  switch (k) {
    case Qt::Key_PageUp:
      return Q_EMIT pageScrolled(-1);
    case Qt::Key_PageDown:
      return Q_EMIT pageScrolled(1);
    case Qt::Key_Insert:
      if (mods == Qt::NoModifier) return Q_EMIT typeoverToggled();
      return QWidget::keyPressEvent(event);
    case Qt::Key_Left:
      return Q_EMIT keyMoved(key::kLeft);
    case Qt::Key_Up:
      return Q_EMIT keyMoved(key::kUp);
    case Qt::Key_Right:
      return Q_EMIT keyMoved(key::kRight);
    case Qt::Key_Down:
      return Q_EMIT keyMoved(key::kDown);
    case Qt::Key_Delete:
      if (mods == Qt::NoModifier) return Q_EMIT keyMoved(key::kDelete);
      return QWidget::keyPressEvent(event);
    case Qt::Key_Backspace:
      return Q_EMIT characterTyped(key::kBackspace);
    case Qt::Key_Tab:
      return Q_EMIT characterTyped(key::kTab);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Q_EMIT characterTyped(key::kEnter);
    default:
      break;
  }
  const QString text = event->text();
  // One character of Latin-1 without the control codes below 0x20 and DEL: 0xe9 is typed, while
  // the euro sign, 0x20ac, goes to the base class.
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() <= 0xff &&
      text[0].unicode() != 0x7f) {
    return Q_EMIT characterTyped(text[0].unicode());
  }
  QWidget::keyPressEvent(event);
}

void PageGrid::keyReleaseEvent(QKeyEvent* event) {
  // A held key can send repeated release events; only the real release counts.
  if (event->key() == Qt::Key_Alt && !event->isAutoRepeat()) Q_EMIT altReleased();
  QWidget::keyReleaseEvent(event);
}

void PageGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  setFocus();
  dragging_ = true;
  // Stored before the signal goes out, because the receiver reads it through pressedPixel().
  pressed_ = event->position().toPoint();
  QPoint cell = cellAt(pressed_);
  Q_EMIT cellPressed(cell.x(), cell.y());
}

void PageGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  QPoint cell = cellAt(event->position().toPoint());
  Q_EMIT cellDragged(cell.x(), cell.y());
}

void PageGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
  // The release ends the drag even outside the grid, where cellAt gives an edge cell.
  dragging_ = false;
  QPoint cell = cellAt(event->position().toPoint());
  Q_EMIT cellReleased(cell.x(), cell.y());
}

// Qt sends this event in place of the second press, so dragging_ stays false and the release that
// follows emits no cellReleased.
void PageGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
}

// Tab is a key of the page (the next box), not a move of the focus.
bool PageGrid::focusNextPrevChild(bool) {
  return false;
}

}  // namespace lp::ui

/*
 * Shows the popup page in a framed child window over the page grid, with a caption to drag it by
 * and a grip to resize it. Position and size live in the popup session in whole cells, not in the
 * widget. Mouse drags and Ctrl+arrow keys both end in moveToCell() or resizeToCells(), which limit
 * the target, update the session and call followPopup() to set the widgets from it. Closing is
 * only requested by a signal; the owner decides.
 */
#include "ui/page/popup_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "flows/popup_session.h"
#include "page/step_records.h"
#include "page/workspace.h"
#include "ui/page/page_grid.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

// Cells from a pixel distance, to the nearest whole cell.
int nearest(int pixels, int cell) {
  // The lower limit of 1 prevents a division by zero. Negative distances are mirrored because
  // integer division cuts towards zero: with cells of 8, 11 pixels give 1, 12 give 2 and -12 give
  // -2.
  cell = std::max(1, cell);
  return pixels >= 0 ? (pixels + cell / 2) / cell : -((-pixels + cell / 2) / cell);
}

// The caption and the size grip: a press and the moves that follow, in
// screen pixels, so that the window moving under the pointer does not count.
class DragHandle : public QWidget {
 public:
  using Moved = std::function<void(QPoint pointer)>;

  DragHandle(QWidget* parent, Moved pressed, Moved moved)
      : QWidget(parent), pressed_(std::move(pressed)), moved_(std::move(moved)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragging_ = true;
    pressed_(event->globalPosition().toPoint());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // Moves count only after a left press on this handle.
    if (dragging_) moved_(event->globalPosition().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!dragging_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // The release point is taken as a last move, so the window ends where the button was let go.
    moved_(event->globalPosition().toPoint());
    dragging_ = false;
  }

 private:
  Moved pressed_;
  Moved moved_;
  bool dragging_ = false;
};

}  // namespace

PopupWindow::PopupWindow(Workspace& ws, PopupSession& session, const DisplayMetrics& metrics,
                         const PagePalette& palette, QWidget* pageGrid, QWidget* parent)
    : QFrame(parent),
      ws_(ws),
      session_(session),
      metrics_(metrics),
      pageGrid_(pageGrid),
      captionBar_(new DragHandle(
          this, [this](QPoint pointer) { startDrag(Drag::Move, pointer); },
          [this](QPoint pointer) { dragTo(pointer); })),
      captionText_(new QLabel(captionBar_)),
      grid_(new PageGrid(ws, ws.popup_page, metrics, palette, this)),
      grip_(new DragHandle(
          this, [this](QPoint pointer) { startDrag(Drag::Resize, pointer); },
          [this](QPoint pointer) { dragTo(pointer); })) {
  setObjectName("POPDLG");
  setAutoFillBackground(true);
  // A thin frame in the caption's colour sets the window off the page.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  // A plain frame is drawn in the WindowText colour, so that role takes the highlight colour.
  QPalette framed = QFrame::palette();
  framed.setColor(QPalette::WindowText, framed.color(QPalette::Highlight));
  setPalette(framed);
  setCursor(Qt::ArrowCursor);
  grid_->setObjectName("grid703");
  captionBar_->setObjectName("caption");
  captionBar_->setAutoFillBackground(true);
  captionBar_->setBackgroundRole(QPalette::Highlight);
  captionBar_->setCursor(Qt::SizeAllCursor);
  captionText_->setForegroundRole(QPalette::HighlightedText);
  // Lets a press on the title text reach the caption bar, so the window can be dragged by it.
  captionText_->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* close = new QToolButton(captionBar_);
  close->setObjectName("closeBox");
  close->setText(QStringLiteral("X"));
  close->setToolTip(QStringLiteral("Close"));
  // A click on the close box leaves the keyboard focus where it is, so the grid still has it if
  // the popup stays open.
  close->setFocusPolicy(Qt::NoFocus);
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, &PopupWindow::closeRequested);
  auto* bar = new QHBoxLayout(captionBar_);
  bar->setContentsMargins(4, 1, 1, 1);
  bar->addWidget(captionText_, 1);
  bar->addWidget(close);
  grip_->setObjectName("sizeGrip");
  grip_->setCursor(Qt::SizeFDiagCursor);
  grip_->setAutoFillBackground(true);
  grip_->setBackgroundRole(QPalette::Highlight);
  grip_->setFixedSize(8, 8);
  followPopup();
}

// Uses the size hint and not the current height, because followPopup() needs the value before it
// has placed the bar.
int PopupWindow::captionHeight() const {
  return captionBar_->sizeHint().height();
}

QString PopupWindow::caption() const {
  return captionText_->text();
}

QPoint PopupWindow::cell() const {
  return {session_.popup->x, session_.popup->y};
}

QSize PopupWindow::cells() const {
  return {session_.popup->width, session_.popup->height};
}

QPoint PopupWindow::gridOrigin() const {
  return pageGrid_->geometry().topLeft();
}

// The window's frame starts at the popup's cell; the page inside fills the
// popup's cells below the caption.
void PopupWindow::followPopup() {
  const CharacterCell& c = metrics_.cell;
  int caption = captionHeight();
  int border = frameWidth();
  QSize page(cells().width() * c.width, cells().height() * c.height);
  // For a popup of 20 by 4 cells at cell (10, 5), with cells of 8 by 16, a caption of 18 and a
  // border of 1, the window is 162 by 84 pixels and starts 80 pixels right of and below the grid's
  // origin.
  setGeometry(QRect(gridOrigin() + QPoint(cell().x() * c.width, cell().y() * c.height),
                    QSize(page.width() + 2 * border, caption + page.height() + 2 * border)));
  captionBar_->setGeometry(border, border, page.width(), caption);
  grid_->setGeometry(border, border + caption, page.width(), page.height());
  grip_->move(width() - border - grip_->width(), height() - border - grip_->height());
  // The grip overlaps the grid's lower right corner and has to stay on top to get the mouse.
  grip_->raise();
  QString text = to_qstring(popup_caption(session_));
  captionText_->setText(text);
  setWindowTitle(text);
  grid_->update();
}

void PopupWindow::moveToCell(int column, int row) {
  const CharacterCell& c = metrics_.cell;
  // A grid 640 pixels wide with cells of 8 has 80 columns, so a popup of 20 columns can start at
  // column 60 at most. The lower limit of 0 keeps the clamp range valid when the popup is larger
  // than the grid.
  int lastColumn = std::max(0, pageGrid_->width() / c.width - cells().width());
  int lastRow = std::max(0, (pageGrid_->height() - height()) / c.height);
  QPoint target(std::clamp(column, 0, lastColumn), std::clamp(row, 0, lastRow));
  // Many pointer moves stay within one cell; they end here without touching the session.
  if (target == cell()) return;
  int caption = captionHeight();
  // move_popup() is given the corner of the page inside the window, past frame and caption. Cell
  // (10, 5) with cells of 8 by 16, caption 18 and border 1 gives (81, 99).
  QPoint client = QPoint(target.x() * c.width, target.y() * c.height + caption) +
                  QPoint(frameWidth(), frameWidth());
  move_popup(ws_, session_, client.x(), client.y(), caption);
  followPopup();
}

void PopupWindow::resizeToCells(int columns, int rows) {
  const CharacterCell& c = metrics_.cell;
  // The popup can grow only from its own cell to the grid's edge: at column 10 of 80 it can be 70
  // wide. At least one cell remains in each direction.
  int maxColumns = std::max(1, pageGrid_->width() / c.width - cell().x());
  int maxRows = std::max(1, (pageGrid_->height() - captionHeight()) / c.height - cell().y());
  QSize target(std::clamp(columns, 1, maxColumns), std::clamp(rows, 1, maxRows));
  if (target == cells()) return;
  // These pixels measure the page alone, without frame or caption.
  resize_popup(ws_, session_, target.width() * c.width, target.height() * c.height);
  followPopup();
}

void PopupWindow::keyPressEvent(QKeyEvent* event) {
  // Arrow keys can carry the keypad modifier, which would make the exact comparisons below fail.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
  int dy = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
  if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
    Q_EMIT closeRequested();
  } else if ((dx || dy) && mods == Qt::ControlModifier) {
    moveToCell(cell().x() + dx, cell().y() + dy);
  } else if ((dx || dy) && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    resizeToCells(cells().width() + dx, cells().height() + dy);
  } else {
    QFrame::keyPressEvent(event);
  }
}

void PopupWindow::startDrag(Drag drag, QPoint pointer) {
  drag_ = drag;
  dragStart_ = pointer;
  // One point serves both drags: column and row for a move, width and height for a resize.
  cellsAtStart_ = drag == Drag::Move ? cell() : QPoint(cells().width(), cells().height());
  grid_->setFocus();
}

// The pointer moved this far since the press: the window follows in whole
// cells, as near to the pointer as they come.
void PopupWindow::dragTo(QPoint pointer) {
  QPoint moved = pointer - dragStart_;
  const CharacterCell& c = metrics_.cell;
  // Measured from the press and not from the previous event, so rounding does not add up. Three
  // moves of 3 pixels with cells of 8 make 9 pixels and one cell; rounded one by one they would
  // give none.
  QPoint target = cellsAtStart_ + QPoint(nearest(moved.x(), c.width), nearest(moved.y(), c.height));
  if (drag_ == Drag::Move) {
    moveToCell(target.x(), target.y());
  } else {
    resizeToCells(target.x(), target.y());
  }
}

}  // namespace lp::ui

/*
 * Draws one column of the panel as fixed-height rows and lays a single line edit over the
 * highlighted row's value. Which rows exist, which is highlighted and where the view is scrolled
 * live in the PanelLayout column; this widget writes only the number of visible rows, from its
 * height. Clicks and keys are not acted on here but sent out as signals with the column index, and
 * their receiver updates the layout. Painting and the edit box both place values through
 * valueRect, so that they coincide.
 */
#include "ui/cdb/panel_column.h"

#include <qdrawutil.h>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "page/panel_rows.h"
#include "page/workspace.h"
#include "ui/cdb/panel_pictures.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

const QColor kRowBackground(0xd4, 0xd4, 0xd4);
const QColor kItemTitle(0x00, 0x00, 0xc0);

}  // namespace

// `index` must name an existing column, because the result of layout.column is dereferenced at
// once. The layout is held by reference and must outlive the widget.
PanelColumnView::PanelColumnView(Workspace& ws, PanelLayout& layout, int index, QWidget* parent)
    : QWidget(parent),
      ws_(ws),
      layout_(layout),
      column_(*layout.column(index)),
      index_(index),
      edit_(new QLineEdit(this)) {
  setObjectName(index == 0 ? QStringLiteral("column1007") : QStringLiteral("column1108"));
  setFocusPolicy(Qt::StrongFocus);
  // Tells Qt not to erase the background first, so paintEvent has to cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  edit_->setObjectName(QStringLiteral("edit1132"));
  QFont font = edit_->font();
  font.setPixelSize(ws.state.ScreenClass == 0 ? 15 : 12);
  edit_->setFont(font);
  edit_->hide();
  setMinimumSize(sizeHint().width(), 6 * kPanelRowHeight);
  connect(edit_, &QLineEdit::returnPressed, this, &PanelColumnView::editCommitted);
}

QSize PanelColumnView::sizeHint() const {
  return {ws_.state.ScreenClass == 0 ? 300 : 220, 12 * kPanelRowHeight};
}

// Centres the value box in the row that starts at `y`: a row height of 24 and a box height of 18
// would leave 3 pixels above it.
QRect PanelColumnView::valueRect(int y) const {
  RowGeometry g = row_geometry(width(), ws_.state.ScreenClass);
  return {g.value_x, y + (kPanelRowHeight - g.value_height) / 2, g.value_width, g.value_height};
}

// Starts editing the highlighted row with `text`; a null `text` or no highlighted row hides the
// box instead.
void PanelColumnView::placeEditBox(const QString* text, int maxLength) {
  if (!text || column_.highlighted < 0) {
    edit_->hide();
    return;
  }
  // The limit goes first because setText cuts to the limit in force, and that of the previous row
  // may be shorter.
  edit_->setMaxLength(maxLength);
  edit_->setText(*text);
  followEditBox();
  edit_->setFocus();
  edit_->selectAll();
}

bool PanelColumnView::followEditBox() {
  // Position within the view: highlighted 7 with top 5 is row 2, drawn two row heights down. A
  // negative row lies above the view.
  int row = column_.highlighted - column_.top;
  bool inView = column_.highlighted >= 0 && row >= 0 && row < column_.visible;
  if (!inView) {
    edit_->hide();
    return false;
  }
  edit_->setGeometry(valueRect(row * kPanelRowHeight));
  edit_->show();
  return true;
}

void PanelColumnView::paintEvent(QPaintEvent*) {
  // The step's lists may have changed since the last refresh; the rows'
  // items are found again before they are drawn.
  refresh_panel(ws_, layout_);
  QPainter painter(this);
  painter.fillRect(rect(), kRowBackground);
  // One row more than `visible` is drawn, since that count is rounded down and part of another row
  // may show at the bottom.
  for (int row = 0; row < column_.visible + 1; ++row) {
    int index = column_.top + row;
    if (index >= column_.count()) break;
    paintRow(painter, index, row * kPanelRowHeight);
  }
}

void PanelColumnView::paintRow(QPainter& painter, int index, int y) {
  RowView view = row_view(ws_, column_, index);
  QRect row(0, y, width(), kPanelRowHeight);
  painter.fillRect(row, view.highlighted ? QColor(Qt::white) : kRowBackground);
  RowGeometry g = row_geometry(width(), ws_.state.ScreenClass);
  painter.setPen(view.has_item ? kItemTitle : QColor(Qt::black));
  // The title's rectangle ends 4 pixels before the value column, which keeps the two apart.
  painter.drawText(QRect(g.title_x, y, g.value_x - g.title_x - 4, kPanelRowHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, to_qstring(view.title));
  QRect value = valueRect(y);
  switch (view.value) {
    case RowValue::Picture: {
      QSize size = panel_picture_size(view.picture);
      // The picture's shape picks its column: one wider than tall goes to bool_x, any other to
      // pred_x.
      bool boolean = size.width() > size.height();
      int x = boolean ? g.bool_x : g.pred_x;
      panel_picture(view.picture)
          .paint(&painter, QRect(QPoint(x, y + (kPanelRowHeight - size.height()) / 2), size));
      break;
    }
    case RowValue::Box:
      painter.fillRect(value, Qt::white);
      painter.setPen(Qt::black);
      // drawRect with a one-pixel pen reaches one pixel beyond the given width and height, so the
      // rectangle is shrunk to stay within the filled box.
      painter.drawRect(value.adjusted(0, 0, -1, -1));
      painter.drawText(value.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       to_qstring(view.text));
      break;
    case RowValue::Raised:
      qDrawShadePanel(&painter, value, palette(), false, 1, &palette().brush(QPalette::Button));
      painter.setPen(Qt::black);
      painter.drawText(value, Qt::AlignCenter, to_qstring(view.text));
      break;
    case RowValue::Nothing:
      break;
  }
}

void PanelColumnView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus();
  QPoint at = event->position().toPoint();
  // The point is in widget coordinates, so the receiver has to add the column's top row to find
  // the entry.
  Q_EMIT rowClicked(index_, at.x(), at.y());
}

void PanelColumnView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      Q_EMIT rowStepped(index_, -1);
      break;
    case Qt::Key_Down:
      Q_EMIT rowStepped(index_, 1);
      break;
    case Qt::Key_Space:
      Q_EMIT rowActivated(index_);
      break;
    default:
      // Unhandled keys go to the base class, which lets them travel on to the parent.
      QWidget::keyPressEvent(event);
  }
}

void PanelColumnView::resizeEvent(QResizeEvent* event) {
  // At least one row counts as visible even when the widget is lower than a row. This comes before
  // followEditBox, which tests the highlighted row against the new count.
  column_.visible = std::max(1, height() / kPanelRowHeight);
  followEditBox();
  QWidget::resizeEvent(event);
}

}  // namespace lp::ui

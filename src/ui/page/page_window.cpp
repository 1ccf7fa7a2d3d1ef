/*
 * Arranges a page grid with a scroll bar at its right and, when switched on, a column ruler above
 * and a row strip at its left. The top row in the workspace's main page view is the shared state:
 * the bar writes it, or hands the value to onScroll, and showTopRow() copies it back to the bar.
 * relayout() does the sizing, first the grid, then the view, then the rulers and bar that depend
 * on the view.
 */
#include <QSignalBlocker>
#include <algorithm>

#include "page/workspace.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_rulers.h"
#include "ui/page/page_screen.h"

namespace lp::ui {
namespace {

// Columns at the right of a text page that the instructor station keeps.
int reserved_columns(const InitSettings& settings) {
  return settings.flags.DISPLAY_SET ? 11 : 9;
}

}  // namespace

PageWindow::PageWindow(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
                       QWidget* parent)
    : PageWindow(ws, metrics, new PageGrid(ws, ws.main_page, metrics, palette), parent) {}

PageWindow::PageWindow(Workspace& ws, const DisplayMetrics& metrics, PageGrid* grid,
                       QWidget* parent)
    : QWidget(parent),
      ws_(ws),
      metrics_(metrics),
      ruler_(new ColumnRuler(ws, metrics, this)),
      rows_(new RowStrip(ws, metrics, this)),
      grid_(grid),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
  setObjectName("PageWindow");
  // The grid can arrive without a parent, as from the constructor above; from here on this window
  // owns it.
  grid_->setParent(this);
  scroll_->setFocusPolicy(Qt::NoFocus);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (onScroll) return onScroll(value);
    ws_.main_page.view.top_row = static_cast<std::int16_t>(value);
    grid_->update();
    rows_->update();
  });
  // Also does the first layout. Inside a constructor the virtual relayout() resolves to this
  // class's version, not to an override.
  setRulersVisible(false);
}

void PageWindow::setRulersVisible(bool visible) {
  rulers_ = visible;
  ruler_->setVisible(visible);
  rows_->setVisible(visible);
  relayout();
}

void PageWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void PageWindow::showTopRow() {
  QSignalBlocker quiet(scroll_);
  scroll_->setValue(ws_.main_page.view.top_row);
  rows_->update();
}

void PageWindow::relayout() {
  const CharacterCell& c = metrics_.cell;
  int left = rulers_ ? 3 * c.width + 2 : 0;
  int top = rulers_ ? c.height + 2 : 0;
  int scrollWidth = scroll_->sizeHint().width();
  QRect area(left, top, std::max(0, width() - left - scrollWidth), std::max(0, height() - top));
  grid_->setGeometry(area);
  // QRect::right() is left + width - 1, hence the added 1.
  scroll_->setGeometry(area.right() + 1, top, scrollWidth, area.height());

  size_main_view(ws_, grid_->windowRows(), grid_->windowColumns());
  const lp::PageView& view = ws_.main_page.view;
  ruler_->setGeometry(left, 0, area.width(), top);
  ruler_->setColumns(view.visible_columns + reserved_columns(ws_.settings), 0);
  rows_->setGeometry(0, top, left, view.visible_rows * c.height);
  {
    QSignalBlocker quiet(scroll_);
    // With 24 rows of which 20 are visible the range is 0 to 4. Narrowing it can change the bar's
    // value, which would scroll the view if signals were not blocked.
    scroll_->setRange(0, std::max(0, ws_.settings.ROW - view.visible_rows));
    scroll_->setPageStep(std::max<int>(1, view.visible_rows));
    scroll_->setValue(view.top_row);
  }
  grid_->update();
  rows_->update();
}

}  // namespace lp::ui

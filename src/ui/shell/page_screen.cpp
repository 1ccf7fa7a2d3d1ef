/*
 * Lays out the page view and runs the viewer screen around it. PageWindow places ruler, row strip,
 * grid and scroll bar, and its relayout() is the one place where their geometry, the visible rows
 * and the scroll range are brought into step. PageScreen resets the page's view in enter(), hands
 * the window to the main window's frame and turns commands into flows. Both work on the same
 * Workspace: top_row of the page view and the scroll bar's value mirror each other, and the
 * row/column flag decides whether the rulers show.
 */
#include "ui/shell/page_screen.h"

#include <algorithm>

#include "flows/close_flow.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/checkpoint.h"
#include "shell/boxes.h"
#include "ui/shell/commands.h"
#include "shell/startup_flags.h"
#include "ui/shell/follow_flow.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_grid.h"
#include "ui/shell/page_rulers.h"

namespace lp::ui {
namespace {

// Columns at the right of a text page that the instructor station keeps.
int reserved_columns(const InitSettings& settings) {
  // Added to the visible columns for the ruler's length: 60 visible columns make 71 with
  // DISPLAY_SET and 69 without.
  return settings.flags.DISPLAY_SET ? 11 : 9;
}

}  // namespace

PageWindow::PageWindow(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
                       QWidget* parent)
    : QWidget(parent),
      ws_(ws),
      metrics_(metrics),
      ruler_(new ColumnRuler(ws, metrics, this)),
      rows_(new RowStrip(ws, metrics, this)),
      grid_(new PageGrid(ws, metrics, palette, this)),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
  setObjectName("PageWindow");
  // Scrolling by the user and setValue() in code both arrive here. The signal fires only when the
  // value changes, so relayout() can write top_row back to the bar without a loop.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    ws_.page().view.top_row = static_cast<std::int16_t>(value);
    grid_->update();
    rows_->update();
    Q_EMIT scrolled();
  });
  // This already runs relayout(), so it has to come after the children exist and the scroll bar is
  // connected, and the workspace must have its page by then.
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

void PageWindow::relayout() {
  const CharacterCell& c = metrics_.cell;
  // Three characters for the row numbers plus 2 pixels: a cell 8 pixels wide gives 26. Without
  // rulers both margins are 0 and the grid starts in the corner.
  int left = rulers_ ? 3 * c.width + 2 : 0;
  int top = rulers_ ? c.height + 2 : 0;
  int scrollWidth = scroll_->sizeHint().width();
  QRect area(left, top, std::max(0, width() - left - scrollWidth), std::max(0, height() - top));
  grid_->setGeometry(area);
  // QRect::right() is the last pixel inside the area, so the bar starts one further: an area 300
  // wide from 0 ends at 299 and the bar begins at 300.
  scroll_->setGeometry(area.right() + 1, top, scrollWidth, area.height());

  // The grid has its new geometry at this point, and the view's visible counts used below are read
  // after this call.
  size_main_view(ws_, grid_->windowRows(), grid_->windowColumns());
  const lp::PageView& view = ws_.page().view;
  ruler_->setGeometry(left, 0, area.width(), top);
  ruler_->setColumns(view.visible_columns + reserved_columns(ws_.settings), 0);
  rows_->setGeometry(0, top, left, view.visible_rows * c.height);
  // With ROW 24 and 20 visible rows the range is 0 to 4; when all rows fit it is 0 to 0. A value
  // beyond a shrunken range is clamped by Qt, and the slot above then writes the clamped value to
  // top_row.
  scroll_->setRange(0, std::max(0, ws_.settings.ROW - view.visible_rows));
  scroll_->setPageStep(std::max<int>(1, view.visible_rows));
  scroll_->setValue(view.top_row);
  grid_->update();
  rows_->update();
}

PageScreen::PageScreen(MainWindow& window, const ScreenContext& context,
                       const DisplayMetrics& metrics, const PagePalette& palette)
    : window_(window),
      context_(context),
      ws_(context.ws),
      questions_(context.dialogs),
      flows_{context.ws, context.pages, questions_},
      view_(new PageWindow(context.ws, metrics, palette)) {
  // flows_ is built from questions_, so questions_ must stay declared before it.
  view_->hide();
}

PageScreen::~PageScreen() {
  // A parented widget is deleted by its Qt parent, so only a view still without one is deleted
  // here.
  if (!view_->parent()) delete view_;
}

void PageScreen::enter() {
  window_.setWindowTitle(QStringLiteral("ZEM LESSON PLAN EDITOR - Page Edit"));
  PageRecord& page = ws_.page();
  page.context.current_box = nullptr;
  page.view.cursor_x = 0;
  page.view.cursor_y = 0;
  page.view.top_row = 0;
  ToolBar* bar = window_.toolBar();
  for (int number : {command::kLineMode, command::kArrowMode}) bar->setButtonVisible(number, false);
  for (int number : {command::kCreateLp, command::kOpen, command::kSave, command::kPreview,
                     command::kDelete, command::kCut, command::kCopy, command::kPaste}) {
    bar->setButtonEnabled(number, false);
  }
  bar->setButtonEnabled(command::kClose, true);
  window_.frame()->setEditor(view_);
  // Runs relayout() even when the visibility stays the same, which fits the view to the page just
  // opened.
  view_->setRulersVisible((ws_.state.flags & editor_flag::kRowColumnDisplay) != 0);
  // Needed although top_row was reset above: a bar left at 6 and clamped to a new range of 0 to 4
  // writes 4 into top_row during relayout(). This brings both back to 0.
  view_->scrollBar()->setValue(0);
  window_.setCommandChecked(command::kRowColumnDisplay,
                            (ws_.state.flags & editor_flag::kRowColumnDisplay) != 0);
  showStatus();
  view_->grid()->setFocus();
}

void PageScreen::showStatus() {
  StatusFields* status = window_.status();
  bool onePage = (ws_.state.flags & editor_flag::kOnePageLessons) != 0;
  status->setText(StatusFields::Title,
                  onePage ? to_qstring(ws_.lesson.lesson.title.str()) : QString());
  status->setText(StatusFields::Narrow, QString::number(ws_.lesson.CurrentPageNumber()));
  const lp::PageView& view = ws_.page().view;
  // Positions count from 0 inside and from 1 on screen, so the top left cell reads "1,1".
  status->setText(StatusFields::Wide,
                  QStringLiteral("%1,%2").arg(view.absolute_x() + 1).arg(view.absolute_y() + 1));
}

void PageScreen::command(int number) {
  switch (number) {
    case command::kExit:
    case command::kClose:
      // Exit and Close take the same flow and differ only in its last argument.
      follow_flow(window_, context_.clock,
                  close_screen_flow(flows_, ClosingScreen::PageEdit, number == command::kExit),
                  PageOpening::OpenCommand);
      break;
    case command::kRowColumnDisplay:
      toggleRowColumnDisplay();
      break;
    default:
      break;
  }
}

void PageScreen::closeRequested() {
  command(command::kClose);
}

void PageScreen::toggleRowColumnDisplay() {
  // Flag, menu check mark and rulers change together; enter() reads the flag again, so the choice
  // carries over to the next page opened.
  bool shown = (ws_.state.flags & editor_flag::kRowColumnDisplay) == 0;
  set_editor_flag(ws_.state.flags, editor_flag::kRowColumnDisplay, shown);
  window_.setCommandChecked(command::kRowColumnDisplay, shown);
  view_->setRulersVisible(shown);
}

// Editing comes with the page edit window; until then only leaving the
// page and the row/column display are offered here.
void PageScreen::updateMenuState() {
  // Everything goes off first, so that no command stays enabled from the screen shown before.
  for (int number : window_.commandNumbers()) window_.setCommandEnabled(number, false);
  for (int number : {command::kExit, command::kClose, command::kRowColumnDisplay,
                     command::kHelpIndex, command::kUsingHelp, command::kAbout}) {
    window_.setCommandEnabled(number, true);
  }
  if (QMenu* cdb = window_.cdbLabelMenu()) cdb->setEnabled(false);
}

}  // namespace lp::ui

/*
 * Drives the page editor: signals of a grid reach the handlers here, which call the page functions
 * on the workspace, gather what changed in report_ and end in repaint(). Edits go through
 * change(), which brackets the request with calls to undo_; cursor keys, scrolling and clicks only
 * end the current run of typing. A box move builds up in move_ over several signals and becomes
 * one edit when it is dropped. takeScreen clears move_ and undo_ before it puts the view into the
 * window.
 */
#include "ui/page/page_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QShortcut>

#include "page/text_edit.h"
#include "page/workspace.h"
#include "pagefiles/page_file_state.h"
#include "shell/startup_flags.h"
#include "ui/page/page_grid.h"
#include "ui/page/page_rulers.h"
#include "ui/shell/commands.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"

namespace lp::ui {

PageScreen::PageScreen(MainWindow& window, const ScreenContext& context,
                       const DisplayMetrics& metrics, const PagePalette& palette)
    : PageScreen(window, context, metrics, palette, new PageWindow(context.ws, metrics, palette)) {}

PageScreen::PageScreen(MainWindow& window, const ScreenContext& context,
                       const DisplayMetrics& metrics, const PagePalette& palette, PageWindow* view)
    : window_(window),
      context_(context),
      ws_(context.ws),
      metrics_(metrics),
      palette_(palette),
      questions_(context.dialogs),
      flows_{context.ws, context.pages, questions_},
      view_(view),
      dialogs_(&qtDialogs_),
      stepEdit_(context.ws),
      stepPanels_(
          context.ws, [this] { return stepEdit_.dialog(); }, &window) {
  // The owner must be set before a dialog is asked for, as it becomes the dialog's parent.
  qtDialogs_.setOwner(&window);
  stepEdit_.setPanels(&stepPanels_);
  onOpenStepEditor = [this] { openStepEditor(); };
  onOpenPopup = [this] { openPopup(); };
  view_->hide();
  view_->onScroll = [this](int topRow) { scrollTo(topRow, CursorOnScroll::KeepPageRow); };
  connectGrid(view_->grid());
  addShortcuts();
  // Text arriving on the system clipboard, from any program, is pasted as
  // text; a copy of another object ends that.
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, view_,
                   [this] { edit_.text_paste = !QApplication::clipboard()->text().isEmpty(); });
}

PageScreen::~PageScreen() {
  // A view with a parent is deleted by Qt along with it; one that has none belongs to this screen.
  if (!view_->parent()) delete view_;
}

PageSourceInfo& PageScreen::info() {
  return ws_.popup_current ? context_.pages.popup_info : context_.pages.main_info;
}

// The lesson page's grid and the popup window's make the same requests;
// only the lesson page scrolls.
void PageScreen::connectGrid(PageGrid* grid) {
  // The grid is also the context object, so these connections end when it is destroyed.
  QObject::connect(grid, &PageGrid::characterTyped, grid, [this](int c) { typed(c); });
  QObject::connect(grid, &PageGrid::keyMoved, grid, [this](int k) { keyMoved(k); });
  if (grid == view_->grid()) {
    QObject::connect(grid, &PageGrid::pageScrolled, grid, [this](int pages) {
      // A page is the number of visible rows: from row 40 with 20 visible, Page Up asks for row
      // 20. From row 5 it asks for -15, which is passed on unclamped.
      scrollTo(ws_.page().view.top_row + pages * ws_.page().view.visible_rows,
               CursorOnScroll::KeepWindowRow);
    });
  }
  QObject::connect(grid, &PageGrid::typeoverToggled, grid, [this] { toggleTypeover(); });
  QObject::connect(grid, &PageGrid::outlineStepped, grid,
                   [this](int dx, int dy) { moveStepped(dx, dy); });
  QObject::connect(grid, &PageGrid::altReleased, grid, [this] { moveDropped(); });
  QObject::connect(grid, &PageGrid::cellPressed, grid,
                   [this](int column, int row) { pressed(column, row); });
  QObject::connect(grid, &PageGrid::cellDragged, grid,
                   [this](int column, int row) { dragged(column, row); });
  // Releasing the button and releasing Alt both drop the box, whichever way it was being moved.
  QObject::connect(grid, &PageGrid::cellReleased, grid, [this](int, int) { moveDropped(); });
  QObject::connect(grid, &PageGrid::doubleClicked, grid, [this] { modify(); });
}

// The common shortcuts beside the menu's own, on the page screen only.
void PageScreen::addShortcuts() {
  struct Shortcut {
    QKeyCombination keys;
    int command;
  };
  const Shortcut table[] = {
      {Qt::CTRL | Qt::Key_Z, command::kUndo},  {Qt::CTRL | Qt::Key_Y, command::kRedo},
      {Qt::CTRL | Qt::Key_C, command::kCopy},  {Qt::CTRL | Qt::Key_X, command::kCut},
      {Qt::CTRL | Qt::Key_V, command::kPaste}, {Qt::CTRL | Qt::Key_S, command::kSave},
  };
  for (const Shortcut& s : table) {
    auto* shortcut = new QShortcut(QKeySequence(s.keys), view_);
    // The keys work while the view or a widget inside it has the focus.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // Copied by value, because the table is gone by the time the shortcut fires.
    int number = s.command;
    QObject::connect(shortcut, &QShortcut::activated, view_,
                     [this, number] { window_.accelerate(number); });
  }
}

void PageScreen::enter() {
  PageRecord& page = ws_.page();
  // Set back before takeScreen, which ends by showing the cursor position in the status bar.
  page.view.cursor_x = 0;
  page.view.cursor_y = 0;
  page.view.top_row = 0;
  takeScreen(QStringLiteral("ZEM LESSON PLAN EDITOR - Page Edit"), false);
  view_->setRulersVisible((ws_.state.flags & editor_flag::kRowColumnDisplay) != 0);
  view_->showTopRow();
  window_.setCommandChecked(command::kRowColumnDisplay,
                            (ws_.state.flags & editor_flag::kRowColumnDisplay) != 0);
  view_->grid()->setOutline({});
  view_->grid()->update();
  view_->grid()->setFocus();
}

void PageScreen::takeScreen(const QString& caption, bool profileTools) {
  window_.setWindowTitle(caption);
  // The current box, a move in progress and the undo steps belong to the screen being left and
  // must not carry over.
  ws_.page().context.current_box = nullptr;
  move_ = BoxMove{};
  undo_.clear();
  ToolBar* bar = window_.toolBar();
  for (int number : {command::kLineMode, command::kArrowMode}) {
    bar->setButtonVisible(number, profileTools);
  }
  // Phase commands are numbered in a row: a first number of 100 and a count of 3 would cover 100,
  // 101 and 102.
  for (int number = command::kFirstPhase; number < command::kFirstPhase + command::kPhaseCommands;
       ++number) {
    bar->setButtonVisible(number, profileTools);
  }
  for (int number : {command::kCreateLp, command::kOpen, command::kPreview}) {
    bar->setButtonEnabled(number, false);
  }
  for (int number : {command::kSave, command::kDelete, command::kCut, command::kCopy,
                     command::kPaste, command::kClose}) {
    bar->setButtonEnabled(number, true);
  }
  window_.frame()->setEditor(view_);
  showStatus();
}

void PageScreen::showStatus() {
  StatusFields* status = window_.status();
  bool onePage = (ws_.state.flags & editor_flag::kOnePageLessons) != 0;
  // Other lessons get an empty string, which also clears a title left from before.
  status->setText(StatusFields::Title,
                  onePage ? to_qstring(ws_.lesson.lesson.title.str()) : QString());
  status->setText(StatusFields::Narrow, QString::number(shownPageNumber()));
  showCursor();
}

int PageScreen::shownPageNumber() const {
  return popup_.is_open() ? popup_.popup->page : ws_.lesson.CurrentPageNumber();
}

void PageScreen::showCursor() {
  const lp::PageView& view = ws_.page().view;
  // Positions count from 0 inside and from 1 on the screen, so 0,0 is shown as 1,1.
  window_.status()->setText(
      StatusFields::Wide,
      QStringLiteral("%1,%2").arg(view.absolute_x() + 1).arg(view.absolute_y() + 1));
}

void PageScreen::change(const std::function<bool()>& request, bool typing) {
  // The profile model keeps links of its own into the page: its changes
  // are not kept for undo.
  bool keep = page_kind(ws_) != PageKind::Profile;
  // This has to come before the request, while the page is still unchanged. A request that returns
  // false is reported as nothing_changed, and one that is not typing ends the run, so later
  // characters start a new one.
  if (keep) undo_.before_change(ws_, info(), typing);
  if (!request() && keep) undo_.nothing_changed();
  if (!typing) undo_.end_typing();
}

void PageScreen::repaint() {
  // While a popup is open the scroll belongs to its page, so the lesson page's view is left alone.
  if (report_.scrolled && !popup_.is_open()) view_->showTopRow();
  activeGrid()->repaintChanges(report_, ws_.redraw);
  // Read after each request, so the outline follows move_. Right and bottom are exclusive: left 3
  // and right 10 give a width of 7.
  CellRect outline = box_move_outline(ws_, move_);
  activeGrid()->setOutline(
      QRect(outline.left, outline.top, outline.right - outline.left, outline.bottom - outline.top));
  showCursor();
}

void PageScreen::repaintAll() {
  // Old counts are dropped first; the scrolled flag alone then makes the grid repaint whole.
  clear_counts(report_);
  report_.scrolled = 1;
  repaint();
}

void PageScreen::typed(int character) {
  if (character == key::kTab) {
    // Tab only moves to the next box.
    undo_.end_typing();
    type_on_page(ws_, character, report_);
  } else {
    // Codes below 0x20 are kept for undo as well, but they end the run of typing.
    bool typing = character >= 0x20;
    change([this, character] { return type_on_page(ws_, character, report_); }, typing);
  }
  repaint();
}

void PageScreen::keyMoved(int virtualKey) {
  // Delete is the one key here that goes through change(); the others are treated as cursor moves.
  if (virtualKey == key::kDelete) {
    change([this] { return move_on_page(ws_, key::kDelete, report_); });
  } else {
    undo_.end_typing();
    move_on_page(ws_, virtualKey, report_);
  }
  repaint();
}

void PageScreen::scrollTo(int topRow, CursorOnScroll cursor) {
  undo_.end_typing();
  scroll_page_to(ws_, topRow, cursor, report_);
  repaint();
}

void PageScreen::moveStepped(int dx, int dy) {
  step_box_move(ws_, move_, dx, dy, report_);
  repaint();
}

void PageScreen::moveDropped() {
  // Plain clicks and a bare tap of Alt arrive here too; without this check they would go through
  // change() and end the run of typing.
  if (!move_.active) return;
  change([this] { return drop_box_move(ws_, move_, report_); });
  repaint();
}

void PageScreen::pressed(int column, int row) {
  undo_.end_typing();
  // A profile page tests its lines with the very pixel.
  QPoint pixel = activeGrid()->pressedPixel();
  // The pixel must be in the report before click_on_page is called with it.
  report_.pointer_x = static_cast<std::int16_t>(pixel.x());
  report_.pointer_y = static_cast<std::int16_t>(pixel.y());
  click_on_page(ws_, column, row, report_);
  repaint();
}

void PageScreen::dragged(int column, int row) {
  // Not wrapped in change(): the whole drag is kept for undo once, when moveDropped ends it.
  drag_box_move(ws_, move_, column, row, report_);
  repaint();
}

void PageScreen::closeRequested() {
  // Closing takes the same path as the Close command, so both act alike.
  command(command::kClose);
}

}  // namespace lp::ui

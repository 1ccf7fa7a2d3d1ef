#pragma once
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>

#include "flows/index_flows.h"
#include "flows/page_edit_commands.h"
#include "flows/page_edit_keys.h"
#include "flows/page_edit_menu.h"
#include "flows/page_undo.h"
#include "flows/popup_session.h"
#include "page/change_report.h"
#include "ui/cdb/step_edit_host.h"
#include "ui/cdb/step_edit_panels.h"
#include "ui/page/page_dialogs.h"
#include "ui/page/page_palette.h"
#include "ui/shell/dialog_questions.h"
#include "ui/shell/display_metrics.h"
#include "ui/shell/screen.h"
#include "ui/shell/screen_context.h"

namespace lp {
struct PageSourceInfo;
struct Workspace;
}  // namespace lp

namespace lp::ui {

class ColumnRuler;
class MainWindow;
class PageGrid;
class PopupWindow;
class RowStrip;

// The page screen's window: ruler, row strip and grid with its scroll bar.
class PageWindow : public QWidget {
  Q_OBJECT

 public:
  PageWindow(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
             QWidget* parent = nullptr);

  PageGrid* grid() const { return grid_; }
  QScrollBar* scrollBar() const { return scroll_; }
  void setRulersVisible(bool visible);
  // Sizes the page view to the window and repaints everything.
  virtual void relayout();
  // The scroll bar shows the view's scroll position (without scrolling again).
  virtual void showTopRow();

  // A scroll of the bar to a top row; without it the bar scrolls the view.
  std::function<void(int topRow)> onScroll;

 protected:
  // A window of another screen's kind supplies its own grid.
  PageWindow(Workspace& ws, const DisplayMetrics& metrics, PageGrid* grid,
             QWidget* parent = nullptr);
  void resizeEvent(QResizeEvent* event) override;

  Workspace& ws_;
  const DisplayMetrics& metrics_;

 private:
  ColumnRuler* ruler_;
  RowStrip* rows_;
  PageGrid* grid_;
  QScrollBar* scroll_;
  bool rulers_ = false;
};

// The page edit screen (CurrentScreen 3): keys, clicks and menu commands
// of the page become requests of the page edit flows, and the grid is
// repainted from what each request reports.
class PageScreen : public Screen {
 public:
  PageScreen(MainWindow& window, const ScreenContext& context, const DisplayMetrics& metrics,
             const PagePalette& palette);
  ~PageScreen() override;

  ScreenId id() const override { return ScreenId::PageEdit; }
  void enter() override;
  void command(int number) override;
  void updateMenuState() override;
  void closeRequested() override;

  PageWindow* view() const { return view_; }
  // Tests answer the page dialogs through their own implementation.
  void setDialogs(PageDialogs* dialogs) { dialogs_ = dialogs ? dialogs : &qtDialogs_; }
  const PageEditState& editState() const { return edit_; }
  // The popup window while a popup is open (at most one), else null.
  PopupWindow* popupWindow() const;

  // Where the step edit dialog and the popup dialog open from: the
  // current box has been opened for them (Exercise/Modify).
  std::function<void()> onOpenStepEditor;
  std::function<void()> onOpenPopup;

 protected:
  // A screen that shows the page in a window of its own kind.
  PageScreen(MainWindow& window, const ScreenContext& context, const DisplayMetrics& metrics,
             const PagePalette& palette, PageWindow* view);

  MainWindow& window_;
  ScreenContext context_;
  Workspace& ws_;
  const DisplayMetrics& metrics_;
  const PagePalette& palette_;
  DialogQuestions questions_;
  IndexFlowContext flows_;
  PageWindow* view_;
  QtPageDialogs qtDialogs_;
  PageDialogs* dialogs_;
  PageEditState edit_;
  BoxMove move_;
  PageUndoHistory undo_;        // of the current page: the popup's while it is open
  PageUndoHistory lessonUndo_;  // the lesson page's, kept while a popup is open
  PopupSession popup_;
  QPointer<PopupWindow> popupWindow_;
  ChangeReport report_;
  StepEditHost stepEdit_;
  StepEditPanels stepPanels_;

  PageSourceInfo& info();
  // What both editors do when they take the screen: the caption, the tool
  // bar, the status fields and the grid in focus.
  void takeScreen(const QString& caption, bool profileTools);
  void connectGrid(PageGrid* grid);
  // The grid the user edits: the popup window's while it is open.
  PageGrid* activeGrid() const;
  void addShortcuts();
  // Runs a request that may change the page, with its undo snapshot.
  void change(const std::function<bool()>& request, bool typing = false);
  void repaint();
  void repaintAll();
  void showStatus();
  // The page number the status bar shows: the popup's while its window is
  // open, else the current page's.
  virtual int shownPageNumber() const;
  void showCursor();

  void typed(int character);
  void keyMoved(int virtualKey);
  void scrollTo(int topRow, CursorOnScroll cursor);
  void moveStepped(int dx, int dy);
  void moveDropped();
  void pressed(int column, int row);
  void dragged(int column, int row);

  // What the menu state needs beside the page: the profile screen's own.
  virtual PageMenuContext menuContext() const;
  void create(int request);
  void copy(bool cut);
  void paste();
  virtual void modify();
  void openStepEditor();
  void openPopup();
  void showPopupWindow();
  void closePopup();
  void save();
  void import();
  void pageLevel();
  void helpText();
  void copyToDisk();
  void openProfile(bool create);
  void undo(bool redo);
  void toggleTypeover();
  void toggleRowColumnDisplay();
};

}  // namespace lp::ui

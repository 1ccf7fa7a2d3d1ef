#pragma once
#include <QScrollBar>
#include <QWidget>

#include "flows/index_flows.h"
#include "ui/shell/dialog_questions.h"
#include "ui/shell/display_metrics.h"
#include "ui/shell/page_palette.h"
#include "ui/shell/screen.h"
#include "ui/shell/screen_context.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

class ColumnRuler;
class MainWindow;
class PageGrid;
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
  void relayout();

 Q_SIGNALS:
  void scrolled();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  Workspace& ws_;
  const DisplayMetrics& metrics_;
  ColumnRuler* ruler_;
  RowStrip* rows_;
  PageGrid* grid_;
  QScrollBar* scroll_;
  bool rulers_ = false;
};

// The page edit screen (CurrentScreen 3) as a viewer: the page opened from
// the Sub-Index is drawn with the page palette; Close and Exit go back to
// the index screens.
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

 private:
  MainWindow& window_;
  ScreenContext context_;
  Workspace& ws_;
  DialogQuestions questions_;
  IndexFlowContext flows_;
  PageWindow* view_;

  void showStatus();
  void toggleRowColumnDisplay();
};

}  // namespace lp::ui

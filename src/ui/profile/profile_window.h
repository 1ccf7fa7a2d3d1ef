#pragma once
#include <QLineEdit>
#include <QScrollBar>
#include <functional>

#include "ui/page/page_screen.h"

namespace lp::ui {

class ProfileGraph;

// The profile screen's window: the source number field at the top left,
// the title field centred above the graph, the graph two rows below the
// top with the altitude labels and titles at its sides, and the horizontal
// scroll bar of the time axis under it. The page only scrolls sideways.
class ProfileWindow : public PageWindow {
  Q_OBJECT

 public:
  ProfileWindow(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
                QWidget* parent = nullptr);

  ProfileGraph* graph() const { return graph_; }
  QLineEdit* titleField() const { return title_; }
  QLineEdit* sourceField() const { return source_; }
  QScrollBar* timeBar() const { return time_; }

  // Places the graph, makes the page a profile view of its size and
  // repaints everything.
  void relayout() override;
  // The time bar shows the view's left column.
  void showTopRow() override;

  // A scroll of the time bar to a left column.
  std::function<void(int leftColumn)> onTimeScroll;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProfileGraph* graph_;
  QLineEdit* title_;
  QLineEdit* source_;
  QScrollBar* time_;

  void drawAltitudeAxis(QPainter& p, int x, bool rightSide);
};

}  // namespace lp::ui

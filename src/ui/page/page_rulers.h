#pragma once
#include <QWidget>

#include "ui/shell/display_metrics.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// The bordered strip above the grid: the digits 1 to 0 repeated, one per
// column, over the visible columns and the reserved strip.
class ColumnRuler : public QWidget {
  Q_OBJECT

 public:
  ColumnRuler(Workspace& ws, const DisplayMetrics& metrics, QWidget* parent = nullptr);
  void setColumns(int columns, int xOffset);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Workspace& ws_;
  const DisplayMetrics& metrics_;
  int columns_ = 0;
  int xOffset_ = 0;
};

// The bordered strip left of the grid, three cells wide: the three-digit
// numbers of the visible rows, from the top row + 1.
class RowStrip : public QWidget {
  Q_OBJECT

 public:
  RowStrip(Workspace& ws, const DisplayMetrics& metrics, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Workspace& ws_;
  const DisplayMetrics& metrics_;
};

}  // namespace lp::ui

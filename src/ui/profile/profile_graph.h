#pragma once
#include <QPen>
#include <QPoint>

#include "ui/page/page_grid.h"
#include "ui/profile/profile_pens.h"

namespace lp {
struct LINE_STRUCT;
struct ProfileDrawing;
}  // namespace lp

namespace lp::ui {

// The graph area of the profile screen: the page grid of the profile page
// with, under its boxes, the profile line, the arrows, the grid lines, the
// frame and the time labels, and over them the rubber band of a drawing.
// While a drawing mode is on, its clicks, pointer moves and Esc become
// drawing signals in graph pixels instead of requests of the page.
class ProfileGraph : public PageGrid {
  Q_OBJECT

 public:
  ProfileGraph(Workspace& ws, const DisplayMetrics& metrics, const PagePalette& palette,
               QWidget* parent = nullptr);

  // The drawing the screen keeps (never null once set).
  void setDrawing(const ProfileDrawing* drawing) { drawing_ = drawing; }
  // The rubber band moved: its old and new places are repainted.
  void bandMoved();
  const ProfilePens& pens() const { return pens_; }

 Q_SIGNALS:
  void graphClicked(QPoint pixel, bool rightButton);
  void pointerMoved(QPoint pixel);
  void drawingEscaped();

 protected:
  void paintUnderBoxes(QPainter& p, const QRect& dirty) override;
  void paintOverBoxes(QPainter& p, const QRect& dirty) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  Workspace& ws_;
  const DisplayMetrics& metrics_;
  ProfilePens pens_;
  const ProfileDrawing* drawing_ = nullptr;
  QRect band_;

  bool drawingOn() const;
  int shift() const;
  void drawSegment(QPainter& p, const LINE_STRUCT& segment, const QPen& pen) const;
  void drawGridLines(QPainter& p) const;
  void drawFrame(QPainter& p) const;
  void drawTimeLabels(QPainter& p) const;
  QRect bandRect() const;
};

}  // namespace lp::ui

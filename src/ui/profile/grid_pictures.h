#pragma once
#include <QIcon>
#include <QPainter>
#include <QWidget>
#include <optional>

#include "lpdb/lpdb_records.h"

namespace lp::ui {

// The frame of a scale kind inside `frame`: open axes (Normal), a box (Box
// Grid), a box broken by the band (Split Grid), the time axis alone (No Alt).
void draw_grid_frame(QPainter& painter, const QRect& frame, int kind);

// The picture of a graph type button of "modgrid".
QIcon grid_kind_icon(int kind);

// The preview (control 100) of the grid selection dialog: the selected
// scale's frame with its altitude minimum and maximum in thousands of feet
// and its time end.
class GridPreview : public QWidget {
  Q_OBJECT

 public:
  explicit GridPreview(QWidget* parent = nullptr);

  void setScale(std::optional<ProfileScaleRecord> scale);
  QSize sizeHint() const override { return {180, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<ProfileScaleRecord> scale_;
};

}  // namespace lp::ui

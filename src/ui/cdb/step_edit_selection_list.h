#pragma once
#include <QListWidget>
#include <QStyledItemDelegate>
#include <vector>

#include "flows/step_edit_lists.h"

namespace lp::ui {

// The step edit dialog's selection list (1003): 16-pixel rows, each the
// SELON or SELOFF picture of the item's show-on-page flag and its text; the
// highlighted row white on black. A click in the picture column or the
// space bar on the highlighted row asks for the flag to be toggled.
class StepEditSelectionList : public QListWidget {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 16;
  static constexpr int kPictureWidth = 15;

  explicit StepEditSelectionList(QWidget* parent = nullptr);

  // The rows of the selections and the closing blank row.
  void showRows(const std::vector<SelectionRow>& rows);

 Q_SIGNALS:
  void toggleRequested(int row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace lp::ui

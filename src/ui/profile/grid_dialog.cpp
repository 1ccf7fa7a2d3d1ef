/*
 * Lists the stored scales and keeps the records in scales_, the rows of the list and the preview
 * in step. New, Modify and Delete work through the store functions and then call reload(), which
 * reads the scales afresh, because a list row also serves as the index into scales_. OK passes the
 * selected row to choose_grid() and closes the dialog only if that succeeds. choose() runs the
 * whole dialog modally and returns the scale the workspace then holds.
 */
#include "ui/profile/grid_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "flows/grid_store.h"
#include "lpdb/lpdb_open.h"
#include "page/workspace.h"
#include "ui/page/dialog_buttons.h"
#include "ui/profile/grid_pictures.h"
#include "ui/profile/modgrid_dialog.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
GridDialog::GridDialog(Workspace& ws, EditGrid edit, QWidget* parent)
    : QDialog(parent),
      ws_(ws),
      edit_(std::move(edit)),
      list_(new QListWidget(this)),
      preview_(new GridPreview(this)) {
  setObjectName("grid");
  setWindowTitle(QStringLiteral("Grid Selection"));
  list_->setObjectName("list1015");
  list_->setMinimumWidth(380);
  auto* label = new QLabel(QStringLiteral("&Grid:"), this);
  label->setBuddy(list_);
  auto* newButton = named_button(this, "button210", QStringLiteral("&New Grid"));
  auto* modify = named_button(this, "button274", QStringLiteral("&Modify"));
  auto* remove = named_button(this, "button272", QStringLiteral("&Delete"));
  auto* ok = named_button(this, "button1012", QStringLiteral("&OK"));
  ok->setDefault(true);
  auto* cancel = named_button(this, "button1011", QStringLiteral("&Cancel"));
  connect(newButton, &QPushButton::clicked, this, &GridDialog::newGrid);
  connect(modify, &QPushButton::clicked, this, &GridDialog::modifyGrid);
  connect(remove, &QPushButton::clicked, this, &GridDialog::deleteGrid);
  connect(ok, &QPushButton::clicked, this, &GridDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &GridDialog::reject);
  connect(list_, &QListWidget::currentRowChanged, this, &GridDialog::showSelected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &GridDialog::accept);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {newButton, modify, remove, ok, cancel}) buttons->addWidget(b);
  buttons->addStretch();
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(label);
  left->addWidget(list_);
  left->addWidget(preview_);
  top->addLayout(left);
  top->addLayout(buttons);
  setLayout(top);
  reload(current_grid_row(ws_, read_stored_grids(ws_)));
}

void GridDialog::reload(int select) {
  scales_ = read_stored_grids(ws_);
  list_->clear();
  for (const std::string& row : grid_rows(scales_)) list_->addItem(to_qstring(row));
  // A row past the end falls back to the last one: deleting row 4 of rows 0 to 4 leaves a count of
  // 4, so row 3 is selected. An empty list gives -1, no selection.
  list_->setCurrentRow(std::min(select, list_->count() - 1));
  // Called directly as well, since the list signals only a change of row and an empty list may
  // signal none.
  showSelected();
  // Back on the list, Enter takes the grid shown.
  list_->setFocus();
}

void GridDialog::showSelected() {
  int row = list_->currentRow();
  // Without a selection the row is -1, and the preview is then emptied.
  if (row < 0 || row >= static_cast<int>(scales_.size())) {
    preview_->setScale(std::nullopt);
    return;
  }
  preview_->setScale(scales_[static_cast<std::size_t>(row)]);
}

void GridDialog::newGrid() {
  ProfileScaleRecord scale = default_profile_scale();
  if (!edit_(scale) || !add_grid(ws_, scale)) return;
  // scales_ still holds the scales from before the addition, so its size is the row of one
  // appended at the end: with 3 scales, row 3.
  reload(static_cast<int>(scales_.size()));
}

void GridDialog::modifyGrid() {
  int row = list_->currentRow();
  if (!grid_to_modify(ws_, row)) return;
  // The edit works on a copy, so cancelling leaves scales_ as it was read.
  ProfileScaleRecord scale = scales_[static_cast<std::size_t>(row)];
  if (!edit_(scale)) return;
  replace_grid(ws_, row, scale);
  reload(row);
}

void GridDialog::deleteGrid() {
  int row = list_->currentRow();
  if (!delete_grid(ws_, row)) return;
  reload(row);
}

void GridDialog::accept() {
  if (choose_grid(ws_, list_->currentRow())) QDialog::accept();
}

std::optional<ProfileScaleRecord> GridDialog::choose(Workspace& ws, QWidget* parent) {
  // modgrid opens over the grid dialog itself.
  QWidget* over = parent;
  // The editor needs the dialog as its parent, but the dialog does not exist until this
  // constructor returns. The lambda therefore holds `over` by reference, and the pointer is set to
  // the dialog before exec() can run any edit.
  GridDialog dialog(
      ws, [&ws, &over](ProfileScaleRecord& scale) { return editInModGrid(ws, scale, over); },
      parent);
  over = &dialog;
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return ws.lesson.scale;
}

bool GridDialog::editInModGrid(Workspace& ws, ProfileScaleRecord& scale, QWidget* parent) {
  ModGridDialog dialog(ws, scale, {}, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Written only after acceptance: a cancelled edit leaves the caller's scale alone.
  scale = dialog.scale();
  return true;
}

}  // namespace lp::ui

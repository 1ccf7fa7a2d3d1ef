/*
 * Lists the stored grids and stores the caller's scale as a new grid or over the selected row. The
 * scale is held by reference, so it must outlive the dialog, and changes made to it while storing
 * reach the caller. The dialog is accepted only when storing succeeds, and that is the result
 * save() returns.
 */
#include "ui/profile/savegrid_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "flows/grid_store.h"
#include "page/workspace.h"
#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
SaveGridDialog::SaveGridDialog(Workspace& ws, ProfileScaleRecord& scale, QWidget* parent)
    : QDialog(parent), ws_(ws), scale_(scale), list_(new QListWidget(this)) {
  setObjectName("savegrid");
  setWindowTitle(QStringLiteral("Save Grid"));
  list_->setObjectName("list1015");
  list_->setMinimumWidth(380);
  std::vector<ProfileScaleRecord> scales = read_stored_grids(ws_);
  for (const std::string& row : grid_rows(scales)) list_->addItem(to_qstring(row));
  // The index is worked out from the same records that filled the list, so the two must stay in
  // the same order.
  list_->setCurrentRow(current_grid_row(ws_, scales));
  auto* asNew = named_button(this, "button412", QStringLiteral("&Save as new"));
  // Enter therefore adds a grid rather than overwriting one.
  asNew->setDefault(true);
  auto* replace = named_button(this, "button274", QStringLiteral("&Replace selected grid"));
  auto* cancel = named_button(this, "button1011", QStringLiteral("CANCEL"));
  connect(asNew, &QPushButton::clicked, this, &SaveGridDialog::saveAsNew);
  connect(replace, &QPushButton::clicked, this, &SaveGridDialog::replaceSelected);
  connect(cancel, &QPushButton::clicked, this, &SaveGridDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(asNew);
  buttons->addWidget(replace);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
}

void SaveGridDialog::saveAsNew() {
  if (add_grid(ws_, scale_)) accept();
}

void SaveGridDialog::replaceSelected() {
  // currentRow() is -1 when no row is selected. If the replacement fails, the dialog stays open
  // for another choice.
  if (replace_grid(ws_, list_->currentRow(), scale_)) accept();
}

bool SaveGridDialog::save(Workspace& ws, ProfileScaleRecord& scale, QWidget* parent) {
  SaveGridDialog dialog(ws, scale, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lp::ui

#pragma once
#include <QDialog>
#include <QListWidget>

#include "lpdb/lpdb_records.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// "savegrid" (caption "Save Grid"): stores the checked scale of "modgrid"
// as a new grid or over the selected one; "CANCEL" goes back to modgrid.
class SaveGridDialog : public QDialog {
  Q_OBJECT

 public:
  SaveGridDialog(Workspace& ws, ProfileScaleRecord& scale, QWidget* parent = nullptr);

  // The dialog over `parent`; true when the scale was stored (and then
  // holds its place in lpdb.dat).
  static bool save(Workspace& ws, ProfileScaleRecord& scale, QWidget* parent);

  QListWidget* list() const { return list_; }

 private:
  Workspace& ws_;
  ProfileScaleRecord& scale_;
  QListWidget* list_;

  void saveAsNew();
  void replaceSelected();
};

}  // namespace lp::ui

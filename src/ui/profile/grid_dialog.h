#pragma once
#include <QDialog>
#include <QListWidget>
#include <functional>
#include <optional>
#include <vector>

#include "lpdb/lpdb_records.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

class GridPreview;

// "grid" (caption "Grid Selection"): the scales stored in lpdb.dat, with
// "&New Grid", "&Modify" and "&Delete" over them; OK makes the selected
// scale the current one.
class GridDialog : public QDialog {
  Q_OBJECT

 public:
  // Edits a scale as "modgrid" does; true when confirmed with the checked
  // scale left in its argument.
  using EditGrid = std::function<bool(ProfileScaleRecord&)>;

  GridDialog(Workspace& ws, EditGrid edit, QWidget* parent = nullptr);

  // The dialog with "modgrid" as its editor; the chosen scale, nothing
  // when cancelled.
  static std::optional<ProfileScaleRecord> choose(Workspace& ws, QWidget* parent);
  // "modgrid" for a stored scale (no "&SAVE"), as the grid dialog runs it.
  static bool editInModGrid(Workspace& ws, ProfileScaleRecord& scale, QWidget* parent);

  QListWidget* list() const { return list_; }
  void accept() override;

 private:
  Workspace& ws_;
  EditGrid edit_;
  QListWidget* list_;
  GridPreview* preview_;
  std::vector<ProfileScaleRecord> scales_;

  void reload(int select);
  void showSelected();
  void newGrid();
  void modifyGrid();
  void deleteGrid();
};

}  // namespace lp::ui

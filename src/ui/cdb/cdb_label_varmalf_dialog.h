#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <memory>

#include "flows/cdb_label_form.h"
#include "page/step_records.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// "VARMALF": a variable malfunction on a typed label with its magnitude,
// rate, amplitude and frequency. Modal; on OK the item is ready for the step
// edit dialog's apply operation (as a selection).
class VarMalfDialog : public QDialog {
  Q_OBJECT

 public:
  VarMalfDialog(Workspace& ws, const SELECTION* existing, QWidget* parent = nullptr);

  // Opened again on another item: the fields start over.
  void reinitialise(const SELECTION* existing);
  const VarMalfForm& form() const { return form_; }
  SELECTION& item() { return *item_; }

  void accept() override;

 private:
  void showForm();

  Workspace& ws_;
  VarMalfForm form_;
  std::unique_ptr<SELECTION> item_;
  QLineEdit* label_;
  std::array<QLineEdit*, 4> numbers_{};
  QLabel* low_;
  QLabel* high_;
};

}  // namespace lp::ui

#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <memory>

#include "flows/cdb_label_form.h"
#include "page/step_records.h"
#include "ui/cdb/value_widgets.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// "CDB": a CDB label typed by name with its value, as a selection, a
// criterion or an automatic sequence item. Modal; on OK the item is ready
// for the step edit dialog's apply operation.
class CdbLabelDialog : public QDialog {
  Q_OBJECT

 public:
  CdbLabelDialog(Workspace& ws, std::uint8_t list, const SELECTION* existing,
                 QWidget* parent = nullptr);

  const CdbLabelForm& form() const { return form_; }
  SELECTION& item() { return *item_; }

  void accept() override;

 private:
  void build();
  void showForm();
  void readFields();
  void chooseRelation(char relation);

  Workspace& ws_;
  CdbLabelForm form_;
  std::unique_ptr<SELECTION> item_;
  QLineEdit* label_;
  QLineEdit* value_;
  RelationRow relations_;
  QCheckBox* relative_;
  QLabel* delayLabel_;
  QLineEdit* delay_;
  std::array<QRadioButton*, 4> types_{};
  QButtonGroup* typeGroup_;
};

}  // namespace lp::ui

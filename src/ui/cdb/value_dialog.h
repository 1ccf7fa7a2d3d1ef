#pragma once
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "flows/value_form.h"
#include "ui/cdb/value_widgets.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// The value dialogs (INPUTPN, VALINPUT, BOOLINPUT, CATINPUT, PREDINPUT,
// COMPINPUT, CRITCAT, CRITPRED, CRITEPN): one dialog whose template decides
// the controls it carries. Modal; on OK the working item is ready for the
// step edit dialog's apply operation (modify).
class ValueDialog : public QDialog {
  Q_OBJECT

 public:
  ValueDialog(Workspace& ws, lp::ValueDialog dialog, const SELECTION& item,
              QWidget* parent = nullptr);

  // The dialog opened again on another item.
  void reinitialise(const SELECTION& item);
  const ValueDialogForm& form() const { return form_; }
  SELECTION& item() { return *form_.item; }

  void accept() override;

 private:
  void build();
  void showForm();
  void showValue();

  Workspace& ws_;
  lp::ValueDialog dialog_;
  ValueDialogForm form_;
  QLabel* title_;
  QLineEdit* value_;
  QSlider* slider_;
  QLabel* minimum_;
  QLabel* maximum_;
  QPushButton* on_;
  QPushButton* off_;
  QListWidget* items_;
  QLabel* delayLabel_;
  QLineEdit* delay_;
  RelationRow relations_;
  QCheckBox* relative_;
  QLabel* note_;
};

}  // namespace lp::ui

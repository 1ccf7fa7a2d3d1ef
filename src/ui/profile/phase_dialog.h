#pragma once
#include <QDialog>
#include <QLineEdit>
#include <functional>

#include "flows/phase_form.h"

namespace lp {
struct Workspace;
class FlowQuestions;
}  // namespace lp

namespace lp::ui {

// "PHASEDEF": the start time, duration and altitudes of a phase, captioned
// with its class name. OK hands the fields to `confirm` and stays open
// while it refuses them; modifying a phase fixes the start fields.
class PhaseDialog : public QDialog {
  Q_OBJECT

 public:
  using Confirm = std::function<bool(const PhaseForm&)>;

  PhaseDialog(const PhaseDialogSetup& setup, Confirm confirm, QWidget* parent = nullptr);

  // A new phase of the class (commands 3000 to 3004) on the workspace's
  // profile; true when one was defined.
  static bool newPhase(Workspace& ws, FlowQuestions& ask, int phaseClass, QWidget* parent);
  // The phase dialog on a profile segment; true when it was changed.
  static bool modifyPhase(Workspace& ws, FlowQuestions& ask, LINE_STRUCT& segment, QWidget* parent);

  PhaseForm form() const;
  void accept() override;

 private:
  Confirm confirm_;
  QLineEdit* startTime_;
  QLineEdit* duration_;
  QLineEdit* startAltitude_;
  QLineEdit* endAltitude_;
};

}  // namespace lp::ui

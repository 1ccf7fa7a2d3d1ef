/*
 * Edits the times and altitudes of one phase as text. newPhase() and modifyPhase() prepare the
 * setup, bind the phase class and any existing segment into the confirm callback, and run the
 * dialog modally. accept() sends form() to that callback and closes only when it returns true, so
 * refused entries stay on show for correction.
 */
#include "ui/profile/phase_dialog.h"

#include <QFormLayout>

#include "ui/page/dialog_buttons.h"
#include "ui/shell/latin1.h"

namespace lp::ui {
namespace {

QLineEdit* field(QWidget* parent, const char* name, const std::string& text) {
  auto* edit = new QLineEdit(to_qstring(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

PhaseDialog::PhaseDialog(const PhaseDialogSetup& setup, Confirm confirm, QWidget* parent)
    : QDialog(parent),
      confirm_(std::move(confirm)),
      startTime_(field(this, "edit1104", setup.form.start_time)),
      duration_(field(this, "edit1105", setup.form.duration)),
      startAltitude_(field(this, "edit1106", setup.form.start_altitude)),
      endAltitude_(field(this, "edit1107", setup.form.end_altitude)) {
  setObjectName("PHASEDEF");
  setWindowTitle(to_qstring(setup.caption));
  // An existing phase keeps its start: both start fields are locked, and the focus goes to the
  // duration instead. Disabled fields keep their text, so form() still returns the start values.
  startTime_->setEnabled(!setup.modify);
  startAltitude_->setEnabled(!setup.modify);
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("Start Time (min):"), startTime_);
  layout->addRow(QStringLiteral("Duration (min):"), duration_);
  layout->addRow(QStringLiteral("Start Alt (feet):"), startAltitude_);
  layout->addRow(QStringLiteral("End Alt (feet):"), endAltitude_);
  layout->addRow(ok_cancel_row(this, QStringLiteral("OK"), QStringLiteral("Cancel")));
  (setup.modify ? duration_ : startTime_)->setFocus();
}

PhaseForm PhaseDialog::form() const {
  // The values are matched to the form's members by position. All four are the same kind of text,
  // so a swapped pair would still compile.
  return {to_bytes(startTime_->text()), to_bytes(duration_->text()),
          to_bytes(startAltitude_->text()), to_bytes(endAltitude_->text())};
}

void PhaseDialog::accept() {
  if (!confirm_(form())) return;
  QDialog::accept();
}

bool PhaseDialog::newPhase(Workspace& ws, FlowQuestions& ask, int phaseClass, QWidget* parent) {
  // The null segment tells the confirmation that no existing phase is being changed. Capturing by
  // reference works because exec() returns before the arguments go out of scope.
  PhaseDialog dialog(
      new_phase_setup(ws, phaseClass),
      [&](const PhaseForm& form) { return confirm_phase_form(ws, ask, form, phaseClass, nullptr); },
      parent);
  return dialog.exec() == QDialog::Accepted;
}

bool PhaseDialog::modifyPhase(Workspace& ws, FlowQuestions& ask, LINE_STRUCT& segment,
                              QWidget* parent) {
  // The class comes from the segment's own phase and is read once, before the dialog opens.
  int phaseClass = class_of_phase(segment.phase);
  PhaseDialog dialog(
      modify_phase_setup(segment),
      [&](const PhaseForm& form) {
        // Passing the segment itself lets the confirmation work on the caller's record rather than
        // on a copy.
        return confirm_phase_form(ws, ask, form, phaseClass, &segment);
      },
      parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lp::ui

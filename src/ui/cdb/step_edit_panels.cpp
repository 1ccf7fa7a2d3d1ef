/*
 * Connects the selection panels with the step edit dialog in both directions: the dialog's
 * requests go to the panel windows, and the panels' questions and change notices go to the dialog.
 * The dialog is looked up again on each call and no pointer to it is kept, so it may come and go
 * while this object lives. With no dialog, questions get default answers and notices are dropped.
 */
#include "ui/cdb/step_edit_panels.h"

#include "flows/step_edit_session.h"
#include "page/object_kind.h"
#include "ui/cdb/step_edit_dialog.h"

namespace lp::ui {

// The panel windows receive this object while it is still being built; `dialog_` is declared
// first, so it is already set by then.
StepEditPanels::StepEditPanels(Workspace& ws, std::function<StepEditDialog*()> dialog,
                               QWidget* owner)
    : dialog_(std::move(dialog)), windows_(ws, *this, owner) {}

void StepEditPanels::openSelectionPanel(int panel) {
  windows_.open_panel(static_cast<std::int16_t>(panel));
}

void StepEditPanels::openCriteriaPanel(const QString&) {
  windows_.open_criteria_panel(PanelPurpose::Criteria);
}

void StepEditPanels::openAutoSequencePanel(const QString&) {
  windows_.open_criteria_panel(PanelPurpose::AutoSequence);
}

void StepEditPanels::closePanels() {
  windows_.close_all();
}

void StepEditPanels::findLabel(QWidget* parent) {
  windows_.find_label(parent);
}

PanelStep StepEditPanels::panelStep() {
  const StepEditDialog* dialog = dialog_();
  if (!dialog) return {};
  const StepEditSession& session = dialog->session();
  return {session.show_on_page_default, session.lists[list_kind::kSelection].highlighted};
}

std::uint8_t StepEditPanels::listOperator(std::uint8_t list) {
  const StepEditDialog* dialog = dialog_();
  if (!dialog) return 1;
  const StepEditSession& session = dialog->session();
  // A list number other than the automatic sequence's gets the criteria operator.
  return list == list_kind::kAutoSequence ? session.auto_operator : session.criteria_operator;
}

// The dialog keeps the operator too and stores it again when it closes.
void StepEditPanels::panelOperatorChanged(std::uint8_t list, std::uint8_t connective) {
  if (StepEditDialog* dialog = dialog_()) dialog->setListOperator(list, connective);
}

void StepEditPanels::panelListsChanged(std::uint8_t) {
  if (StepEditDialog* dialog = dialog_()) dialog->reloadLists();
}

}  // namespace lp::ui

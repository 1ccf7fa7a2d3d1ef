/*
 * Answers the panels directly from a step edit session, which is held by reference and must
 * outlive this object. Changes are written to the session first and `repaint` runs last, so it
 * finds the new state; it may be empty.
 */
#include "ui/cdb/step_panel_host.h"

#include "flows/step_edit_lists.h"
#include "flows/step_edit_session.h"
#include "page/object_kind.h"

namespace lp::ui {

StepPanelHost::StepPanelHost(Workspace& ws, StepEditSession& session,
                             std::function<void(std::uint8_t list)> repaint)
    : ws_(ws), session_(session), repaint_(std::move(repaint)) {}

PanelStep StepPanelHost::panelStep() {
  return {session_.show_on_page_default, session_.lists[list_kind::kSelection].highlighted};
}

std::uint8_t StepPanelHost::listOperator(std::uint8_t list) {
  return list == list_kind::kAutoSequence ? session_.auto_operator : session_.criteria_operator;
}

void StepPanelHost::panelOperatorChanged(std::uint8_t list, std::uint8_t connective) {
  (list == list_kind::kAutoSequence ? session_.auto_operator : session_.criteria_operator) =
      connective;
  if (repaint_) repaint_(list);
}

void StepPanelHost::panelListsChanged(std::uint8_t list) {
  // Both the lists and the auto text are read again from the workspace, whichever list changed.
  reload_step_lists(ws_, session_);
  session_.auto_text = step_auto_text(ws_);
  if (repaint_) repaint_(list);
}

}  // namespace lp::ui

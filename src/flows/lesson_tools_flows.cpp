/*
 * Carries out the index commands that work on an existing lesson or on all pages: deleting a
 * profile, changing a password and updating everything. Each asks or checks first, passes the work
 * on, and turns the status into a FlowResult.
 */
#include <string>

#include "flows/flow_failures.h"
#include "flows/index_flows.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/update_all.h"
#include "shell/narrow.h"

namespace lp {
namespace {

// Dispatch takes a pointer to a changeable string, hence the local copies. A change checks the
// current password first and stops on a refusal, so the new one is never set over a wrong answer;
// a removal hands the current password to the delete request itself.
StatusWord apply_password_change(Workspace& ws, int slot, const PasswordChange& change) {
  std::string current = change.current;
  std::string password = change.password;
  if (change.action == PasswordChange::Action::Remove) {
    return dispatch(ws, action::kDelete, object_kind::kPassword, to16(slot), &current);
  }
  if (change.action == PasswordChange::Action::Change) {
    StatusWord checked = dispatch(ws, action::kCheck, object_kind::kPassword, to16(slot), &current);
    if (checked != kOk) return checked;
  }
  return dispatch(ws, action::kSet, object_kind::kPassword, to16(slot), &password);
}

}  // namespace

FlowResult delete_profile_flow(IndexFlowContext& c, int slot) {
  if (!c.ask.ask_yes_no("Delete profile", "Are you sure you want to delete profile page?")) {
    return declined();
  }
  StatusWord status = dispatch(c.ws, action::kDelete, object_kind::kProfilePopup, to16(slot));
  if (status != kOk) return failure(c.ws.ui, status);
  return {};
}

FlowResult change_password_flow(IndexFlowContext& c, int slot) {
  Workspace& ws = c.ws;
  if (slot < 0) return failure(ws.ui, msg::kSelectItemToModify);
  LessonEntry entry;
  if (dispatch(ws, action::kGet, object_kind::kLesson, to16(slot), &entry) != kOk) {
    return free_text_failure(ws.ui, "Can not perform operation on empty lesson");
  }
  bool is_protected = (entry.flags & lesson_flag::kProtected) != 0;
  // The callback's status goes back to the dialog and is not kept here, so the row is repainted
  // whether or not the password changed.
  c.ask.ask_password_change(is_protected, [&ws, slot](const PasswordChange& change) {
    return apply_password_change(ws, slot, change);
  });
  FlowResult result;
  result.refresh = true;
  result.select = slot;
  return result;
}

FlowResult update_all_flow(IndexFlowContext& c) {
  StatusWord status = update_all(c.ws, c.pages);
  FlowResult result{status == kOk ? FlowOutcome::Done : FlowOutcome::Failed};
  // Set after a failure too, since some pages may already have been rewritten.
  result.refresh = true;
  return result;
}

}  // namespace lp

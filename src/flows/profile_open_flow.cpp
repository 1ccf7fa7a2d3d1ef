/*
 * Leads from a text page to the profile screen in a fixed order: offer to save, create the profile
 * with a chosen grid if asked, request its modification, then open its page. Each step needs the
 * one before it to succeed, and the next screen is named only at the end.
 */
#include "flows/profile_open_flow.h"

#include "flows/flow_failures.h"
#include "page/dispatch.h"
#include "page/workspace.h"
#include "pagefiles/profile_popup_page.h"

namespace lp {
namespace {

// Declined when the user cancelled, failed when the save failed.
std::optional<FlowResult> offer_save(Workspace& ws) {
  // An empty answer means go on: nothing to save, No chosen, or the save done.
  if (!ws.state.PageChanged) return std::nullopt;
  switch (ws.ui.ask_yes_no_cancel("Save", "Lesson has changed, save it ?")) {
    case YesNoCancel::Cancel:
      return declined();
    case YesNoCancel::No:
      return std::nullopt;
    case YesNoCancel::Yes:
      break;
  }
  StatusWord status = dispatch(ws, action::kStore, object_kind::kExercise, 0);
  if (status != kOk) return failure(ws.ui, status);
  return std::nullopt;
}

// The page editor stays on its text page: the profile flag goes.
FlowResult stays_on_text_page(Workspace& ws, StatusWord status) {
  // The flow sets this flag before the modify request, so a refusal there has to take it back.
  ws.state.flags = static_cast<EditorFlags>(ws.state.flags & ~editor_flag::kProfilePage);
  return failure(ws.ui, status);
}

}  // namespace

FlowResult open_profile_flow(IndexFlowContext& c, bool create, const GridChoice& choose_grid) {
  Workspace& ws = c.ws;
  if (std::optional<FlowResult> stopped = offer_save(ws)) return *stopped;
  if (create) {
    std::optional<ProfileScaleRecord> scale = choose_grid();
    if (!scale) return declined();
    StatusWord status = dispatch(ws, action::kCreate, object_kind::kProfilePopup, -1, &*scale);
    if (status != kOk) return stays_on_text_page(ws, status);
  }
  ws.state.flags |= editor_flag::kProfilePage;
  StatusWord status = dispatch(ws, action::kModify, object_kind::kProfilePopup, -1);
  if (status != kOk) return stays_on_text_page(ws, status);
  status = open_profile_popup_page(ws, c.pages);
  if (status != kOk) return failure(ws.ui, status);
  FlowResult result;
  result.next = NextScreen::ProfileEdit;
  result.page_opened = true;
  return result;
}

}  // namespace lp

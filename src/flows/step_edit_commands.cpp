#include "flows/step_edit_commands.h"

#include "shell/command_numbers.h"
#include "flows/step_edit_lists.h"
#include "flows/step_edit_session.h"
#include "page/dispatch.h"
#include "page/edit_clipboard.h"
#include "page/list_ops.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

bool holds_list_item(const Workspace& ws) {
  int kind = held_kind(ws);
  return ws.clip.item && (kind == object_kind::kSelection || kind == object_kind::kCriteria ||
                          kind == object_kind::kAutoSequence);
}

// The action on the highlighted item; `none` shown when nothing is.
StatusWord on_highlighted(Workspace& ws, StepEditSession& session, ActionCode action,
                          StatusWord none) {
  int list = highlighted_list(session);
  if (list < 0) {
    show_error(ws.ui, none);
    return none;
  }
  auto kind = static_cast<std::uint8_t>(list);
  StatusWord status = dispatch(ws, action, clip_kind_of_list(kind),
                               static_cast<std::int16_t>(session.lists[kind].highlighted));
  if (status != kOk) show_error(ws.ui, status);
  reload_step_lists(ws, session);
  return status;
}

}  // namespace

StepEditMenu step_edit_menu(const Workspace& ws, const StepEditSession& session) {
  return {highlighted_list(session) >= 0, holds_list_item(ws)};
}

StatusWord delete_step_item(Workspace& ws, StepEditSession& session) {
  return on_highlighted(ws, session, action::kDelete, msg::kSelectListItemToDelete);
}

StatusWord cut_step_item(Workspace& ws, StepEditSession& session) {
  return on_highlighted(ws, session, action::kCut, msg::kSelectListItemToCut);
}

StatusWord copy_step_item(Workspace& ws, StepEditSession& session) {
  return on_highlighted(ws, session, action::kCopy, msg::kSelectItemToCopy);
}

StatusWord paste_step_item(Workspace& ws, StepEditSession& session) {
  if (!holds_list_item(ws)) {
    StatusWord status = clipboard_empty(ws) ? msg::kClipboardEmpty : msg::kClipboardItemNotValid;
    show_error(ws.ui, status);
    return status;
  }
  auto object = static_cast<ObjectKind>(held_kind(ws));
  SELECTION work;
  work.list_kind = list_of_object(object);
  return apply_step_item(ws, session, action::kPaste, object, work);
}

bool modify_target(Workspace& ws, const StepEditSession& session, ModifyTarget& target) {
  int list = highlighted_list(session);
  SELECTION* item = nullptr;
  if (list >= 0) {
    auto kind = static_cast<std::uint8_t>(list);
    std::vector<SELECTION*> items = step_list_items(ws, kind);
    int index = session.lists[kind].highlighted;
    if (index < static_cast<int>(items.size())) item = items[static_cast<std::size_t>(index)];
    target.list = kind;
    target.index = index;
  }
  if (!item || !item->entry) {
    show_error(ws.ui, msg::kSelectItemToModify);
    return false;
  }
  target.dialog = target.list == list_kind::kSelection ? selection_dialog_for(*item->entry)
                                                       : criterion_dialog_for(*item->entry);
  return true;
}

bool cdb_label_may_open(Workspace& ws, int command) {
  if (command != command::kCriterion && command != command::kAutoSequence) {
    return true;
  }
  std::uint8_t list =
      command == command::kCriterion ? list_kind::kCriterion : list_kind::kAutoSequence;
  if (static_cast<int>(step_list_items(ws, list).size()) < ws.settings.MAX_CRITERIA) return true;
  show_error(ws.ui, msg::kMaxCriteriaExceeded);
  return false;
}

}  // namespace lp

/*
 * Runs the step edit dialog's menu commands on the row that carries the highlight. Delete, Cut and
 * Copy share one path: find the highlighted list, dispatch the action for its object kind, show a
 * failure, and recount the lists. Paste depends on the clipboard instead and goes through
 * apply_step_item, which also gives the item its connective. The remaining functions decide which
 * dialog or panel may open next, and refuse with a message when a needed item or free place is not
 * there.
 */
#include "flows/step_edit_commands.h"

#include "flows/step_edit_lists.h"
#include "flows/step_edit_session.h"
#include "frdb/panel_table.h"
#include "page/dispatch.h"
#include "page/edit_clipboard.h"
#include "page/list_ops.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/command_numbers.h"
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
  // List numbers start at 0, so only a negative answer means that no list has a highlight. The
  // caller's message number is then returned as the status too, which lets callers tell the
  // refusal from kOk.
  int list = highlighted_list(session);
  if (list < 0) {
    show_error(ws.ui, none);
    return none;
  }
  auto kind = static_cast<std::uint8_t>(list);
  StatusWord status = dispatch(ws, action, clip_kind_of_list(kind),
                               static_cast<std::int16_t>(session.lists[kind].highlighted));
  if (status != kOk) show_error(ws.ui, status);
  // The recount runs after a failed action as well, so the rows and highlights match the chains in
  // either case.
  reload_step_lists(ws, session);
  return status;
}

}  // namespace

StepEditMenu step_edit_menu(const Workspace& ws, const StepEditSession& session) {
  return {highlighted_list(session) >= 0, holds_list_item(ws)};
}

std::optional<bool> step_edit_command_enabled(const Workspace& ws, const StepEditSession& session,
                                              int number) {
  StepEditMenu menu = step_edit_menu(ws, session);
  switch (number) {
    case command::kStep:
    case command::kAtis:
    case command::kPopup:
    case command::kButton:
    case command::kProfile:
    case command::kCopyToDisk:
    case command::kExportTelvo:
    case command::kUpdateAll:
    case command::kRebuildLpdb:
    case command::kLockAllStep:
    case command::kImport:
    case command::kRowColumnDisplay:
    case command::kTypeover:
    case command::kUndo:  // a page snapshot would take the step away
    case command::kRedo:
      return false;
    case command::kSelection:
    case command::kCriterion:
      return true;
    case command::kVarMalf:
      return !ws.settings.flags.NO_VARMALF;
    case command::kAutoSequence:
      return !ws.settings.flags.NO_AUTO_SEQ;
    case command::kCut:
    case command::kCopy:
    case command::kDelete:
    case command::kOpen:
      return menu.item_commands;
    case command::kPaste:
      return menu.paste;
    default:
      // An empty optional is not the same as false: it leaves the decision to the page editor.
      return std::nullopt;
  }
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
    // Two refusals are kept apart: nothing is held at all, or something is held that does not
    // belong in a step list.
    StatusWord status = clipboard_empty(ws) ? msg::kClipboardEmpty : msg::kClipboardItemNotValid;
    show_error(ws.ui, status);
    return status;
  }
  auto object = static_cast<ObjectKind>(held_kind(ws));
  SELECTION work;
  // apply_step_item picks the connective and the list view from list_kind, so it has to be set
  // before the call.
  work.list_kind = list_of_object(object);
  return apply_step_item(ws, session, action::kPaste, object, work);
}

bool modify_target(Workspace& ws, const StepEditSession& session, StepItemTarget& target) {
  int list = highlighted_list(session);
  SELECTION* item = nullptr;
  if (list >= 0) {
    auto kind = static_cast<std::uint8_t>(list);
    std::vector<SELECTION*> items = step_list_items(ws, kind);
    int index = session.lists[kind].highlighted;
    // The highlight may lie past the end if the chain has become shorter since the last recount;
    // the item then stays null and the message below is shown.
    if (index < static_cast<int>(items.size())) item = items[static_cast<std::size_t>(index)];
    target.list = kind;
    target.index = index;
  }
  // On this refusal target may already hold a list and index, so callers should use it only after
  // true.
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
  // The test is made before an item is added: with MAX_CRITERIA 8, a list of 7 may still grow and
  // a list of 8 is refused.
  if (static_cast<int>(step_list_items(ws, list).size()) < ws.settings.MAX_CRITERIA) return true;
  show_error(ws.ui, msg::kMaxCriteriaExceeded);
  return false;
}

int start_panel(Workspace& ws, StepEditSession& session, std::uint8_t list) {
  // Passing the list's own highlight keeps it, while highlight_row clears the others.
  highlight_row(session, list, session.lists[list].highlighted);
  if (list == list_kind::kSelection) return 0;
  // 1 marks the criteria panel and 2 the automatic sequence panel. The selection list has returned
  // above and leaves the mark as it was.
  session.panel_in_use = list == list_kind::kCriterion ? 1 : 2;
  CatalogEntry* frame = ws.catalog.CriteriaFrame;
  return frame ? ws.catalog.panels.assign(*frame) : 0;
}

std::vector<PanelFrameEntry> panel_frame_menu(Workspace& ws) {
  // Numbering comes first because the count read below depends on it.
  number_panel_frames(ws.catalog, ws.ui);
  std::vector<PanelFrameEntry> menu;
  const PanelTable& panels = ws.catalog.panels;
  if (panels.count() == 0) {
    show_message(ws.ui, "There will be no parameter selection");
    return menu;
  }
  for (int i = 0; i < panels.count(); ++i) {
    const CatalogEntry* frame = panels.frame(i + 1);
    const FrameBody* body = frame ? body_of<FrameBody>(*frame) : nullptr;
    // Panels count from 1 and commands from the menu base: i = 2 gives command 10003 for panel 3.
    // A frame without a body still gets an entry, with empty text, so later entries keep their
    // numbers.
    menu.push_back(
        {kPanelFrameMenuBase + i, i + 1, body ? std::string(body->TEXT.view()) : std::string()});
  }
  return menu;
}

}  // namespace lp

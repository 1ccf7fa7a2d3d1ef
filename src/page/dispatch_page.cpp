/*
 * Carries out the requests on the open page: cursor moves and typed characters, boxes and steps,
 * triggers, and the selection, criteria and auto-sequence lists. Most handlers only unpack the
 * record and pass the workspace to an editing function. Operations that change boxes write what
 * they did to the caller's ChangeReport, while list operations work with a SELECTION and, where
 * the lists differ, the object kind. Storing a page and loading a page file go through hooks
 * instead.
 */
#include "page/dispatch_handlers.h"
#include "page/list_ops.h"
#include "page/page_edit.h"
#include "page/steps.h"
#include "page/text_edit.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"

namespace lp::dispatch_ops {

StatusWord text_move(Workspace& ws, ObjectKind, std::int16_t key_code, DispatchRecord& record) {
  ChangeReport* report = record_as<ChangeReport>(record);
  if (!report) return msg::kUnexpectedResult;
  // A nonzero key code is a cursor move. Zero asks for no move and goes straight to picking a box.
  if (key_code != 0) return move_cursor(ws, key_code, *report);
  return pick_box(ws, true, *report);
}

StatusWord text_insert(Workspace& ws, ObjectKind, std::int16_t character, DispatchRecord& record) {
  ChangeReport* report = record_as<ChangeReport>(record);
  if (!report) return msg::kUnexpectedResult;
  // The mask undoes sign extension: a character that arrives as -28 (0xFFE4) is passed on as 228
  // (0xE4).
  return handle_text_key(ws, character & 0xFF, *report);
}

bool store_ready(const Workspace& ws) {
  return static_cast<bool>(ws.hooks.store_page);
}
bool get_file_ready(const Workspace& ws) {
  return static_cast<bool>(ws.hooks.get_page_file);
}

// Calls the hook untested, so store_ready has to hold before this runs.
StatusWord exercise_store(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord&) {
  return ws.hooks.store_page(ws);
}

StatusWord exercise_get(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  std::string* path = record_as<std::string>(record);
  if (!path) return msg::kUnexpectedResult;
  // The flag is up only while the hook runs, so that code reached from it can tell that a page
  // file is being loaded. It comes down again whether the load succeeds or not.
  ws.state.flags |= editor_flag::kPopupLoading;
  StatusWord status = ws.hooks.get_page_file(ws, *path);
  ws.state.flags &= static_cast<EditorFlags>(~editor_flag::kPopupLoading);
  return status;
}

// The Exercise pairs that take the ChangeReport.
template <StatusWord (*Operation)(Workspace&, ChangeReport&)>
StatusWord with_report(Workspace& ws, DispatchRecord& record) {
  // The operation is a template argument, so one body serves the functions of this signature, and
  // none of them runs without a report to fill.
  ChangeReport* report = record_as<ChangeReport>(record);
  if (!report) return msg::kUnexpectedResult;
  return Operation(ws, *report);
}

// A request moves the kind one place on; the argument is ignored, so a particular kind cannot be
// asked for.
StatusWord exercise_set(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  return with_report<cycle_step_kind>(ws, record);
}
StatusWord exercise_delete(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  return with_report<delete_current_box>(ws, record);
}
StatusWord exercise_modify(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  return with_report<modify_current_box>(ws, record);
}
StatusWord exercise_update(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  return with_report<place_step>(ws, record);
}
StatusWord exercise_cut(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  return with_report<cut_current_box>(ws, record);
}
StatusWord exercise_paste(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  return with_report<paste_clipboard>(ws, record);
}

// Does not go through with_report because create_object also needs the request number.
StatusWord exercise_create(Workspace& ws, ObjectKind, std::int16_t request,
                           DispatchRecord& record) {
  ChangeReport* report = record_as<ChangeReport>(record);
  if (!report) return msg::kUnexpectedResult;
  return create_object(ws, request, *report);
}

StatusWord exercise_copy(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord&) {
  return copy_current_box(ws);
}

StatusWord exercise_relocate(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  ChangeReport* report = record_as<ChangeReport>(record);
  if (!report) return msg::kUnexpectedResult;
  return relocate_current_box(ws, *report, true);
}

StatusWord trigger_next(Workspace& ws, ObjectKind, std::int16_t value, DispatchRecord&) {
  set_next_set(ws, value);
  return kOk;
}

StatusWord trigger_set(Workspace& ws, ObjectKind, std::int16_t direction, DispatchRecord& record) {
  TRIGGER* trigger = select_slot(ws, direction);
  // The slot is selected even when the record has no place for the pointer, since the output is
  // optional. The pointer is written just as select_slot returned it.
  if (TRIGGER** out = record_as<TRIGGER*>(record)) *out = trigger;
  return kOk;
}

StatusWord trigger_get(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  TRIGGER* trigger = current_trigger(ws);
  if (TRIGGER** out = record_as<TRIGGER*>(record)) *out = trigger;
  return kOk;
}

StatusWord list_insert(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord& record) {
  // A record without a SELECTION is passed on as null instead of being refused, and list_paste
  // does the same. list_get and list_modify insist on one.
  return insert_item(ws, position, record_as<SELECTION>(record));
}

// Selection and Criteria set the criteria connective; Auto Sequence its own.
StatusWord list_set(Workspace& ws, ObjectKind object, std::int16_t connective, DispatchRecord&) {
  std::uint8_t list =
      object == object_kind::kAutoSequence ? list_kind::kAutoSequence : list_kind::kCriterion;
  // Only the low eight bits of the argument are kept as the connective.
  return set_connective(ws, list, static_cast<std::uint8_t>(connective));
}

StatusWord list_delete(Workspace& ws, ObjectKind object, std::int16_t index, DispatchRecord&) {
  return delete_item(ws, object, index);
}

StatusWord list_get(Workspace& ws, ObjectKind, std::int16_t index, DispatchRecord& record) {
  SELECTION* out = record_as<SELECTION>(record);
  if (!out) return msg::kUnexpectedResult;
  return get_item(ws, index, *out);
}

StatusWord list_modify(Workspace& ws, ObjectKind object, std::int16_t index,
                       DispatchRecord& record) {
  SELECTION* item = record_as<SELECTION>(record);
  if (!item) return msg::kUnexpectedResult;
  return modify_item(ws, object, index, *item);
}

StatusWord list_cut(Workspace& ws, ObjectKind object, std::int16_t index, DispatchRecord&) {
  return cut_item(ws, object, index);
}

StatusWord list_paste(Workspace& ws, ObjectKind object, std::int16_t position,
                      DispatchRecord& record) {
  return paste_item(ws, object, position, record_as<SELECTION>(record));
}

StatusWord list_copy(Workspace& ws, ObjectKind object, std::int16_t index, DispatchRecord&) {
  return copy_item(ws, object, index);
}

}  // namespace lp::dispatch_ops

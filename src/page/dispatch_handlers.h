/*
 * Declares the functions that carry out dispatched requests, in one common call shape: workspace,
 * object kind, a 16-bit argument and a record. What the argument means depends on the operation:
 * it may be a slot, a position, a key code or a direction. The record is a variant that serves as
 * input, output or both, and record_as checks that it holds the type a handler works on before the
 * handler uses it. The *_ready functions take only the workspace and tell whether the hook that an
 * operation calls through is installed.
 */
#pragma once
#include <cstdint>

#include "page/dispatch.h"

// The operations behind the dispatcher's pairs, one per table row. Each
// takes the request's argument and record and answers the status.
namespace lp::dispatch_ops {

using Handler = StatusWord (*)(Workspace& ws, ObjectKind object, std::int16_t argument,
                               DispatchRecord& record);

// The record the request carries, or null when it is of another kind
// (the handler then answers msg::kUnexpectedResult).
template <class T>
T* record_as(DispatchRecord& record) {
  // The variant holds pointers to the caller's objects, not the objects themselves, so what a
  // handler writes through the result reaches the caller. With T = TRIGGER* the alternative looked
  // for is TRIGGER**, a place to put a pointer.
  T** held = std::get_if<T*>(&record);
  // A held pointer that is itself null also comes back as null, so a handler cannot tell it from a
  // record of another kind.
  return held ? *held : nullptr;
}

// Pairs whose operation a higher layer installs: ready when its hook is.
bool store_ready(const Workspace& ws);
// exercise_get calls its hook without a test of its own, so this has to be true before that
// handler runs.
bool get_file_ready(const Workspace& ws);
bool modify_page_ready(const Workspace& ws);
// page_delete depends on this hook. page_cut tests for it itself and can do without.
bool reprocess_ready(const Workspace& ws);
// lesson_paste and page_paste pass this hook on inside a callback that calls it untested.
bool fill_ready(const Workspace& ws);

// Text, Exercise and Trigger.
StatusWord text_move(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord text_insert(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_store(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_set(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_delete(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_create(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_get(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_modify(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_update(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_cut(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_paste(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_copy(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord exercise_relocate(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord trigger_next(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord trigger_set(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord trigger_get(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);

// Selection, Criteria and Auto Sequence.
StatusWord list_insert(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
// The argument is the connective to set, not a position in the list.
StatusWord list_set(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord list_delete(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord list_get(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord list_modify(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord list_cut(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord list_paste(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord list_copy(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);

// History, Password, Lesson, Lesson page, the listings and the profile page.
StatusWord history_store(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord history_first(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord history_next(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord history_delete(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord password_lock(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord password_check(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord password_unlock(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_delete(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_create(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_get(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_modify(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_update(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_cut(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_paste(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord lesson_copy(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord page_delete(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord page_create(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord page_get(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord page_modify(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
// Ignores both argument and record and saves the page entry that the workspace holds.
StatusWord page_update(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord page_cut(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord page_paste(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord page_copy(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord profile_delete(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord profile_create(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord profile_modify(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
StatusWord profile_update(Workspace&, ObjectKind, std::int16_t, DispatchRecord&);
// Takes an action code where the other handlers take an object kind, because that number is passed
// on to the listing hook.
StatusWord write_listing(Workspace&, ActionCode number, std::int16_t flags, DispatchRecord&);

}  // namespace lp::dispatch_ops

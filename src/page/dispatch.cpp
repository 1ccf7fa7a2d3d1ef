/*
 * Routes a request, given as an object and an action, to its handler by way of a constant table.
 * The object is checked first, then listings are sent to write_listing, and the remaining requests
 * are looked up as a pair. The table row also says when PageChanged is written and whether a
 * readiness test must pass before the handler runs. Handlers report through their status word, and
 * running out of memory is turned into one as well. To support a new pair, add a row; a new object
 * must also be added to the list of known objects.
 */
#include "page/dispatch.h"

#include <array>
#include <new>

#include "page/dispatch_handlers.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

using namespace dispatch_ops;
namespace ok = object_kind;
namespace ac = action;

// What a pair does to PageChanged.
enum class Changed { Untouched, SetBefore, ClearBefore, SetOnSuccess, SetOnFailure };

using Ready = bool (*)(const Workspace&);

// One row of the table. A null ready means the pair is available at all times; otherwise the test
// is made anew on each request.
struct Pair {
  ObjectKind object;
  ActionCode action;
  Changed changed;
  Handler handler;
  Ready ready = nullptr;  // for pairs a higher layer provides
};

using C = Changed;

// A pair without a row is unsupported: kSelection has kGet, but kCriteria and kAutoSequence do
// not, so asking them for it answers kInvalidActionCode. The search takes the first match, so a
// second row for the same pair would never be reached. Several objects can share a handler, as the
// list_ functions do for selections, criteria and automatic sequences.
constexpr Pair kPairs[] = {
    {ok::kText, ac::kMove, C::Untouched, text_move},
    {ok::kText, ac::kInsert, C::SetOnSuccess, text_insert},
    {ok::kHistory, ac::kStore, C::Untouched, history_store},
    {ok::kHistory, ac::kFirst, C::Untouched, history_first},
    {ok::kHistory, ac::kNext, C::Untouched, history_next},
    {ok::kHistory, ac::kDelete, C::Untouched, history_delete},
    {ok::kPassword, ac::kSet, C::Untouched, password_lock},
    {ok::kPassword, ac::kCreate, C::Untouched, password_lock},
    {ok::kPassword, ac::kCheck, C::Untouched, password_check},
    {ok::kPassword, ac::kDelete, C::Untouched, password_unlock},
    {ok::kLesson, ac::kDelete, C::SetBefore, lesson_delete},
    {ok::kLesson, ac::kCreate, C::SetBefore, lesson_create},
    {ok::kLesson, ac::kGet, C::Untouched, lesson_get},
    {ok::kLesson, ac::kModify, C::Untouched, lesson_modify},
    {ok::kLesson, ac::kUpdate, C::ClearBefore, lesson_update},
    {ok::kLesson, ac::kCut, C::SetBefore, lesson_cut},
    {ok::kLesson, ac::kPaste, C::SetBefore, lesson_paste, fill_ready},
    {ok::kLesson, ac::kCopy, C::Untouched, lesson_copy},
    {ok::kExercise, ac::kStore, C::ClearBefore, exercise_store, store_ready},
    {ok::kExercise, ac::kSet, C::Untouched, exercise_set},
    {ok::kExercise, ac::kDelete, C::SetBefore, exercise_delete},
    {ok::kExercise, ac::kCreate, C::SetBefore, exercise_create},
    {ok::kExercise, ac::kGet, C::SetBefore, exercise_get, get_file_ready},
    {ok::kExercise, ac::kModify, C::Untouched, exercise_modify},
    {ok::kExercise, ac::kUpdate, C::Untouched, exercise_update},
    {ok::kExercise, ac::kCut, C::SetBefore, exercise_cut},
    {ok::kExercise, ac::kPaste, C::SetBefore, exercise_paste},
    {ok::kExercise, ac::kCopy, C::Untouched, exercise_copy},
    {ok::kExercise, ac::kRelocate, C::SetBefore, exercise_relocate},
    {ok::kTrigger, ac::kNext, C::Untouched, trigger_next},
    {ok::kTrigger, ac::kSet, C::Untouched, trigger_set},
    {ok::kTrigger, ac::kGet, C::Untouched, trigger_get},
    {ok::kSelection, ac::kInsert, C::SetBefore, list_insert},
    {ok::kSelection, ac::kSet, C::SetBefore, list_set},
    {ok::kSelection, ac::kDelete, C::SetBefore, list_delete},
    {ok::kSelection, ac::kGet, C::Untouched, list_get},
    {ok::kSelection, ac::kModify, C::SetBefore, list_modify},
    {ok::kSelection, ac::kCut, C::SetBefore, list_cut},
    {ok::kSelection, ac::kPaste, C::SetBefore, list_paste},
    {ok::kSelection, ac::kCopy, C::Untouched, list_copy},
    {ok::kCriteria, ac::kInsert, C::SetBefore, list_insert},
    {ok::kCriteria, ac::kSet, C::SetBefore, list_set},
    {ok::kCriteria, ac::kDelete, C::SetBefore, list_delete},
    {ok::kCriteria, ac::kModify, C::SetBefore, list_modify},
    {ok::kCriteria, ac::kCut, C::SetBefore, list_cut},
    {ok::kCriteria, ac::kPaste, C::SetBefore, list_paste},
    {ok::kCriteria, ac::kCopy, C::Untouched, list_copy},
    {ok::kLessonPage, ac::kDelete, C::Untouched, page_delete, reprocess_ready},
    {ok::kLessonPage, ac::kCreate, C::SetOnFailure, page_create},
    {ok::kLessonPage, ac::kGet, C::Untouched, page_get},
    {ok::kLessonPage, ac::kModify, C::Untouched, page_modify, modify_page_ready},
    {ok::kLessonPage, ac::kUpdate, C::ClearBefore, page_update},
    {ok::kLessonPage, ac::kCut, C::SetBefore, page_cut},
    {ok::kLessonPage, ac::kPaste, C::SetBefore, page_paste, fill_ready},
    {ok::kLessonPage, ac::kCopy, C::Untouched, page_copy},
    {ok::kAutoSequence, ac::kInsert, C::SetBefore, list_insert},
    {ok::kAutoSequence, ac::kSet, C::SetBefore, list_set},
    {ok::kAutoSequence, ac::kDelete, C::SetBefore, list_delete},
    {ok::kAutoSequence, ac::kModify, C::SetBefore, list_modify},
    {ok::kAutoSequence, ac::kCut, C::SetBefore, list_cut},
    {ok::kAutoSequence, ac::kPaste, C::SetBefore, list_paste},
    {ok::kAutoSequence, ac::kCopy, C::Untouched, list_copy},
    {ok::kProfilePopup, ac::kDelete, C::Untouched, profile_delete},
    {ok::kProfilePopup, ac::kCreate, C::Untouched, profile_create},
    {ok::kProfilePopup, ac::kModify, C::Untouched, profile_modify},
    {ok::kProfilePopup, ac::kUpdate, C::Untouched, profile_update},
};

// Kept apart from the table so that an unknown object and an unsupported action give different
// errors. kMessage is listed here although it has no row, because route handles it before the
// lookup. The size is fixed at 12 and must grow with the list.
constexpr std::array<ObjectKind, 12> kObjects = {
    ok::kText,       ok::kHistory,      ok::kPassword,  ok::kLesson,
    ok::kExercise,   ok::kTrigger,      ok::kSelection, ok::kCriteria,
    ok::kLessonPage, ok::kAutoSequence, ok::kMessage,   ok::kProfilePopup,
};

bool known_object(ObjectKind object) {
  for (ObjectKind known : kObjects) {
    if (known == object) return true;
  }
  return false;
}

// Returns null when the object does not support the action; route turns that into the error
// status.
const Pair* find_pair(ObjectKind object, ActionCode action) {
  for (const Pair& pair : kPairs) {
    if (pair.object == object && pair.action == action) return &pair;
  }
  return nullptr;
}

StatusWord run_pair(Workspace& ws, const Pair& pair, std::int16_t argument,
                    DispatchRecord& record) {
  // A pair that is not ready answers just like one without a row, and PageChanged is still
  // untouched at this point.
  if (pair.ready && !pair.ready(ws)) return msg::kInvalidActionCode;
  std::int16_t& changed = ws.state.PageChanged;
  // Written before the handler runs, so the handler sees the new value and may overwrite it. The
  // earlier value is not restored when the handler fails.
  if (pair.changed == C::SetBefore) changed = 1;
  if (pair.changed == C::ClearBefore) changed = 0;
  // The object is passed on so that a handler shared by several rows can tell which one it was
  // called for.
  StatusWord status = pair.handler(ws, pair.object, argument, record);
  // These two wait for the status: inserting text sets the flag when it succeeds, creating a page
  // when it fails. In the other case the flag keeps the value it has after the handler.
  if (pair.changed == C::SetOnSuccess && status == kOk) changed = 1;
  if (pair.changed == C::SetOnFailure && status != kOk) changed = 1;
  return status;
}

StatusWord route(Workspace& ws, ActionCode action, ObjectKind object, std::int16_t argument,
                 DispatchRecord& record) {
  // Comes before the action is looked at, so a request with both parts unknown answers
  // kInvalidObject.
  if (!known_object(object)) return msg::kInvalidObject;
  // Listings skip the table, so neither a readiness test nor a PageChanged rule applies here, and
  // write_listing gets the action itself to interpret.
  if (object == ok::kMessage) return write_listing(ws, action, argument, record);
  const Pair* pair = find_pair(object, action);
  if (!pair) return msg::kInvalidActionCode;
  return run_pair(ws, *pair, argument, record);
}

}  // namespace

// The record is a local copy that handlers receive by reference, so results reach the caller
// through the pointers inside it and not by replacing the variant. Exceptions other than
// std::bad_alloc pass through to the caller.
StatusWord dispatch(Workspace& ws, ActionCode action, ObjectKind object, std::int16_t argument,
                    DispatchRecord record) {
  try {
    return route(ws, action, object, argument, record);
  } catch (const std::bad_alloc&) {
    // The page model is built of owned records, so nothing leaks and the
    // page stays consistent up to the record that could not be made.
    show_error(ws.ui, msg::kOutOfMemory);
    // An exception skips the status rules in run_pair, but a PageChanged value written before the
    // handler stays.
    return msg::kOutOfMemory;
  }
}

}  // namespace lp

/*
 * Carries out the requests that work on the lesson database: history, passwords, lessons, pages,
 * profiles and listings. A handler that needs a certain record type checks for it, then calls the
 * database operation with the parts of the workspace it uses and hands back the status. Changes to
 * a lesson's set of pages run inside a Transaction together with the write of the current lesson's
 * record. Cuts and copies empty ws.clip first, so that no page item stays held beside a lesson or
 * page. Work that belongs to higher layers is reached through ws.hooks.
 */
#include "lpdb/journal.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_password.h"
#include "lpdb/lesson_profile.h"
#include "lpdb/page_ops.h"
#include "page/dispatch_handlers.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"

namespace lp::dispatch_ops {
namespace {

// Wraps the page-filling hook as the callback the paste operations take. The lambda refers to ws,
// so it must not outlive the workspace, and it calls the hook untested; fill_ready is the test for
// it.
PastedPageFiller filler_of(Workspace& ws) {
  return [&ws](int position, int old_number, const std::string& stamp) {
    return ws.hooks.fill_pasted_page(ws, position, old_number, stamp);
  };
}

// Pages change the lesson's copy; the lesson record is written with them,
// so that a page made or removed from an index screen is never lost.
StatusWord with_lesson_written(Workspace& ws, StatusWord status) {
  // The page operation is an argument of this call, so it has already run by now. If it failed,
  // its status is passed through and the lesson record is not written.
  if (status != kOk) return status;
  return update_lesson(ws.lpdb, ws.lesson, ws.lesson.CurrentLesson);
}

}  // namespace

bool modify_page_ready(const Workspace& ws) {
  return static_cast<bool>(ws.hooks.modify_lesson_page);
}
bool reprocess_ready(const Workspace& ws) {
  return static_cast<bool>(ws.hooks.reprocess_pages);
}
bool fill_ready(const Workspace& ws) {
  return static_cast<bool>(ws.hooks.fill_pasted_page);
}

StatusWord history_store(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  HistoryRecord* entry = record_as<HistoryRecord>(record);
  if (!entry) return msg::kUnexpectedResult;
  return ws.lpdb.history().write_history(slot, *entry);
}

// Writing closes history.dat, so a read opens it again (a fresh file reads
// as empty).
StatusWord history_first(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  HistoryRecord* out = record_as<HistoryRecord>(record);
  if (!out) return msg::kUnexpectedResult;
  HistoryFile& history = ws.lpdb.history();
  StatusWord opened = history.open_history();
  // Both statuses mean that the file is open. With any other, the open's status is the answer and
  // *out is left untouched.
  if (opened != kOk && opened != kHistoryCreated) return opened;
  return history.read_first_history(slot, *out);
}

// Ignores the argument and does not open the file, so it relies on an earlier history_first to
// have opened it and set the place to read on from.
StatusWord history_next(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord& record) {
  HistoryRecord* out = record_as<HistoryRecord>(record);
  if (!out) return msg::kUnexpectedResult;
  return ws.lpdb.history().read_next_history(*out);
}

StatusWord history_delete(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord&) {
  return ws.lpdb.history().delete_history(slot);
}

StatusWord password_lock(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  std::string* text = record_as<std::string>(record);
  // Only a missing string is turned away here; an empty one goes on to lock_lesson.
  if (!text) return msg::kUnexpectedResult;
  return lock_lesson(ws.lpdb, slot, *text);
}

StatusWord password_check(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  std::string* text = record_as<std::string>(record);
  if (!text) return msg::kUnexpectedResult;
  return check_lesson_password(ws.lpdb, slot, *text);
}

StatusWord password_unlock(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  std::string* text = record_as<std::string>(record);
  if (!text) return msg::kUnexpectedResult;
  return unlock_lesson(ws.lpdb, slot, *text);
}

StatusWord lesson_delete(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord&) {
  return delete_lesson(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, slot);
}

StatusWord lesson_create(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  LessonEntry* entry = record_as<LessonEntry>(record);
  if (!entry) return msg::kUnexpectedResult;
  return insert_lesson(ws.lpdb, ws.lesson, slot, *entry);
}

StatusWord lesson_get(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  LessonEntry* out = record_as<LessonEntry>(record);
  if (!out) return msg::kUnexpectedResult;
  return read_lesson(ws.lpdb, slot, *out);
}

StatusWord lesson_modify(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  // The record is optional here: without a LessonEntry, open_lesson gets null and still runs,
  // whereas lesson_get refuses such a request. lesson_update treats its record the same way.
  return open_lesson(ws.lpdb, ws.lesson, ws.state.flags, slot, record_as<LessonEntry>(record));
}

StatusWord lesson_update(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  return update_lesson(ws.lpdb, ws.lesson, slot, record_as<LessonEntry>(record));
}

StatusWord lesson_cut(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord&) {
  // Cleared before the cut is tried, so ws.clip ends up empty even when the cut fails. The other
  // half of the clipboard is in ws.lesson, which cut_lesson receives.
  ws.clip.clear();
  return cut_lesson(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, slot);
}

StatusWord lesson_paste(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  LessonEntry* entry = record_as<LessonEntry>(record);
  if (!entry) return msg::kUnexpectedResult;
  return paste_lesson(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, slot, *entry, filler_of(ws));
}

StatusWord lesson_copy(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord&) {
  ws.clip.clear();
  return copy_lesson(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, slot);
}

StatusWord page_delete(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord&) {
  StatusWord status = kOk;
  {
    // The inner block ends the transaction before the reprocessing hook runs, so the hook's work
    // is not part of it. The status is declared outside the block to outlive it.
    Transaction transaction(ws.lpdb);
    status = with_lesson_written(ws, delete_page(ws.lpdb, ws.lesson, ws.ui, position));
  }
  // After a failed delete or lesson write there is nothing to reprocess, and the first error is
  // the one reported.
  if (status != kOk) return status;
  return ws.hooks.reprocess_pages(ws, position);
}

StatusWord page_create(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord& record) {
  PageEntry* entry = record_as<PageEntry>(record);
  if (!entry) return msg::kUnexpectedResult;
  // Lives until the return value has been worked out, so the page insert and the lesson write both
  // fall within it.
  Transaction transaction(ws.lpdb);
  return with_lesson_written(
      ws, insert_page(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, position, *entry));
}

StatusWord page_get(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord& record) {
  PageEntry* out = record_as<PageEntry>(record);
  if (!out) return msg::kUnexpectedResult;
  return read_page(ws.lpdb, ws.lesson, position, *out);
}

StatusWord page_modify(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord& record) {
  std::string* stamp = record_as<std::string>(record);
  // A missing stamp is no error: a single blank is passed in its place.
  return ws.hooks.modify_lesson_page(ws, position, stamp ? *stamp : std::string(" "));
}

StatusWord page_update(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord&) {
  return save_page_entry(ws.lpdb, ws.lesson, ws.state.flags);
}

StatusWord page_cut(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord&) {
  ws.clip.clear();
  StatusWord status = kOk;
  {
    Transaction transaction(ws.lpdb);
    status = with_lesson_written(ws, cut_page(ws.lpdb, ws.lesson, ws.ui, position));
  }
  // Unlike page_delete, this works without the hook: the cut's own kOk is then the answer.
  if (status != kOk || !ws.hooks.reprocess_pages) return status;
  return ws.hooks.reprocess_pages(ws, position);
}

StatusWord page_paste(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord&) {
  // Calls that paste_page makes to the filler also happen while this transaction is open.
  Transaction transaction(ws.lpdb);
  return with_lesson_written(
      ws, paste_page(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, position, filler_of(ws)));
}

StatusWord page_copy(Workspace& ws, ObjectKind, std::int16_t position, DispatchRecord&) {
  ws.clip.clear();
  return copy_page(ws.lpdb, ws.lesson, ws.ui, position);
}

StatusWord profile_delete(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord&) {
  return delete_lesson_profile(ws.lpdb, ws.lesson, ws.state.flags, slot);
}

StatusWord profile_create(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord& record) {
  ProfileScaleRecord* scale = record_as<ProfileScaleRecord>(record);
  if (!scale) return msg::kUnexpectedResult;
  return attach_lesson_profile(ws.lpdb, ws.lesson, ws.state.flags, ws.ui, slot, *scale);
}

StatusWord profile_modify(Workspace& ws, ObjectKind, std::int16_t slot, DispatchRecord&) {
  return open_lesson_profile(ws.lpdb, ws.lesson, ws.state.flags, slot);
}

StatusWord profile_update(Workspace& ws, ObjectKind, std::int16_t, DispatchRecord&) {
  return save_lesson_profile(ws.lpdb, ws.lesson);
}

StatusWord write_listing(Workspace& ws, ActionCode number, std::int16_t flags,
                         DispatchRecord& record) {
  // Tested before the record, so without the hook the answer is kInvalidActionCode whatever the
  // request carries.
  if (!ws.hooks.write_listing) return msg::kInvalidActionCode;
  std::string* path = record_as<std::string>(record);
  if (!path) return msg::kUnexpectedResult;
  return ws.hooks.write_listing(ws, static_cast<std::int16_t>(number), flags, *path);
}

}  // namespace lp::dispatch_ops

/*
 * Inserts, opens, copies and deletes whole lessons through a directory that holds, per slot, a
 * record offset combined with the kSlotInUse bit. Deleting clears only that bit, so a later
 * insertion can reuse the record. open_lesson loads the LessonContext, and delete, copy and paste
 * go through it. The clipboard in the context carries a lesson's page numbers from copy_lesson to
 * paste_lesson. Operations that nest, such as the deletion inside a cut, join the outer
 * Transaction and are committed or undone with it.
 */
#include "lpdb/lesson_ops.h"

#include <algorithm>
#include <ctime>

#include "lpdb/page_files.h"
#include "lpdb/page_numbers.h"
#include "lpdb/page_ops.h"
#include "lpdb/popup_registry.h"
#include "lpdb/profile_scales.h"
#include "lpdb/shared_numbers.h"
#include "shell/boxes.h"
#include "shell/local_time.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

bool in_use(const Lpdb& db, int slot) {
  return (db.directory_entry(slot) & kSlotInUse) != 0;
}

// Also applies to a free slot, which may keep the offset of its old record; 0 means there is none.
std::int32_t record_offset(std::int32_t entry) {
  return entry & ~kSlotInUse;
}

int pages_of(const LessonEntry& lesson) {
  // The count comes from the file; a damaged one must not lead the loops beyond the page arrays.
  return std::clamp<int>(lesson.page_count, 0, kPagesPerLesson);
}

// The current profile scale of a profile lesson: its own record, or scale
// 0 when it names none that can be read.
void load_lesson_scale(Lpdb& db, LessonContext& context, const LessonEntry& lesson) {
  if (lesson.scale_offset != 0 && db.read_record(lesson.scale_offset, context.scale) == kOk) return;
  // Read into a local record, so that a failed read of scale 0 is not copied into the context.
  ProfileScaleRecord first;
  if (read_profile_scale(db, 0, first) == kOk) context.scale = first;
}

StatusWord write_reused_lesson(Lpdb& db, int slot, std::int32_t offset, LessonEntry& entry) {
  LessonEntry old;
  if (db.read_record(offset, old) != kOk) return msg::kSeekError;
  // The old page offsets stay in the record, while insert_lesson has set page_count to 0, so none
  // of them counts as a page yet.
  entry.page_offsets = old.page_offsets;
  entry.spare = old.spare;
  StatusWord status = db.write_record(offset, entry);
  // The slot is marked in use only after its record has been written.
  if (status == kOk) status = db.set_directory_entries(slot, {offset | kSlotInUse});
  return status;
}

StatusWord append_lesson(Lpdb& db, int slot, LessonEntry& entry) {
  entry.page_offsets.fill(0);
  std::int32_t offset = 0;
  StatusWord status = db.append_record(entry, offset);
  if (status == kOk) status = db.set_directory_entries(slot, {offset | kSlotInUse});
  return status;
}

// Slots slot .. last-1 move one up; the last slot's free value drops into
// `slot`. The histories follow their lessons.
StatusWord shift_lessons_up(Lpdb& db, int slot) {
  // Example with five slots A, B, C, D, free and an insertion at 1: the values become free, B, C,
  // D, and written from slot 1 they give A, free, B, C, D.
  int last = db.slot_count() - 1;
  std::vector<std::int32_t> values(static_cast<std::size_t>(last - slot + 1));
  values[0] = db.directory_entry(last);
  for (int i = slot; i < last; ++i)
    values[static_cast<std::size_t>(i - slot + 1)] = db.directory_entry(i);
  StatusWord status = db.set_directory_entries(slot, values);
  if (status == kOk) db.history().shift_history(slot);
  return status;
}

}  // namespace

StatusWord read_lesson(Lpdb& db, int slot, LessonEntry& out) {
  out = LessonEntry{};
  if (!db.is_open()) return msg::kFileNotOpen;
  std::int32_t entry = db.directory_entry(slot);
  if ((entry & kSlotInUse) == 0) return msg::kLessonDoesNotExist;
  return db.read_record(record_offset(entry), out);
}

StatusWord open_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, int slot,
                       const LessonEntry* stamp) {
  // Read into a local entry, so that a lesson that cannot be read leaves the context and the flags
  // as they were.
  LessonEntry lesson;
  if (StatusWord status = read_lesson(db, slot, lesson); status != kOk) return status;
  context.lesson = lesson;
  context.CurrentPageIndex = -1;
  if ((lesson.flags & lesson_flag::kHasProfile) != 0) {
    flags |= editor_flag::kProfilePage;
    load_lesson_scale(db, context, lesson);
  } else {
    flags &= static_cast<EditorFlags>(~editor_flag::kProfilePage);
  }
  // The stamp changes only the copy in the context; the file gets it when update_lesson writes
  // that copy.
  if (stamp != nullptr) {
    context.lesson.user = stamp->user;
    context.lesson.date = stamp->date;
  }
  context.CurrentLesson = slot;
  return kOk;
}

StatusWord insert_lesson(Lpdb& db, LessonContext& context, int slot, LessonEntry entry) {
  if (!db.is_open()) return msg::kFileNotOpen;
  if (slot < 0 || slot >= db.slot_count()) return msg::kLessonDoesNotExist;
  Transaction transaction(db);
  if ((entry.flags & lesson_flag::kHasProfile) != 0) entry.scale_offset = context.scale.own_offset;
  entry.page_count = 0;
  entry.profile_page = 0;
  if (in_use(db, slot)) {
    // The last slot must be free, since the shift overwrites its place and a lesson there would be
    // pushed out of the directory.
    if (in_use(db, db.slot_count() - 1)) return msg::kLessonFull;
    if (StatusWord status = shift_lessons_up(db, slot); status != kOk) return status;
  }
  // Looked up after the shift, which has put the last slot's free value here; that value may still
  // name an old record to reuse.
  std::int32_t old = record_offset(db.directory_entry(slot));
  // An old record that cannot be read any more is not reused.
  if (old != 0 && write_reused_lesson(db, slot, old, entry) == kOk) return kOk;
  return append_lesson(db, slot, entry);
}

// A null `entry` writes the context's copy, so `slot` must then be the lesson the context was
// loaded from.
StatusWord update_lesson(Lpdb& db, LessonContext& context, int slot, const LessonEntry* entry) {
  if (!db.is_open()) return msg::kFileNotOpen;
  std::int32_t value = db.directory_entry(slot);
  if (value == 0) return msg::kLessonDoesNotExist;
  return db.write_record(record_offset(value), entry != nullptr ? *entry : context.lesson);
}

StatusWord delete_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                         int slot) {
  Transaction transaction(db);
  if (StatusWord status = open_lesson(db, context, flags, slot); status != kOk) return status;
  for (int position = 0; position < pages_of(context.lesson); ++position) {
    std::int32_t offset = context.lesson.page_offsets[static_cast<std::size_t>(position)];
    PageEntry page;
    // A page without a readable record is skipped, so that one damaged page does not keep the
    // lesson from being deleted.
    if (offset == 0 || db.read_record(offset, page) != kOk) continue;
    remove_page_from_popups(db, ui, page);
    release_unless_shared(db, context, page_number_of(page.number), slot, -1);
  }
  // Writes the offset back without the in-use bit. The later lessons keep their slots, and the
  // record waits for insert_lesson.
  StatusWord status = db.set_directory_entries(slot, {record_offset(db.directory_entry(slot))});
  context.CurrentPageIndex = -1;
  return status;
}

StatusWord copy_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui, int slot) {
  if (StatusWord status = open_lesson(db, context, flags, slot); status != kOk) return status;
  LessonClipboard& clip = context.clipboard;
  clip.clear();
  clip.kind = clip_kind::kLesson;
  clip.source_lesson = slot;
  clip.flags = static_cast<std::int16_t>(context.lesson.flags & lesson_flag::kHasProfile);
  for (int position = 0; position < pages_of(context.lesson); ++position) {
    PageEntry page;
    if (read_page(db, context, position, page) != kOk) continue;
    // Pages that cannot be read leave no gap: if the second of three fails, the clipboard holds
    // the other two at 0 and 1.
    clip.page_numbers[static_cast<std::size_t>(clip.page_count++)] = page.number;
  }
  for (int i = 0; i < clip.page_count; ++i)
    copy_to_clipboard_copy(ui, db.disk(), db.settings(),
                           page_number_of(clip.page_numbers[static_cast<std::size_t>(i)]));
  return kOk;
}

StatusWord cut_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui, int slot) {
  Transaction transaction(db);
  // Copying comes first, while the lesson still has its pages; when it fails, nothing is deleted.
  if (StatusWord status = copy_lesson(db, context, flags, ui, slot); status != kOk) return status;
  return delete_lesson(db, context, flags, ui, slot);
}

StatusWord paste_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui, int slot,
                        LessonEntry entry, const PastedPageFiller& fill_page) {
  // A copy, so that the list being walked stays the same while insert_page works on the same
  // context.
  const LessonClipboard clip = context.clipboard;
  if (clip.kind != clip_kind::kLesson) return msg::kClipboardItemNotValid;
  Transaction transaction(db);
  // The profile flag must be set before the insertion, because insert_lesson gives only profile
  // lessons a scale offset.
  entry.flags = static_cast<std::int16_t>(entry.flags | clip.flags);
  if (StatusWord status = insert_lesson(db, context, slot, entry); status != kOk) return status;
  // insert_page takes no slot, so the new lesson has to be the current one before the pages are
  // added.
  if (StatusWord status = open_lesson(db, context, flags, slot); status != kOk) return status;
  flags |= editor_flag::kLessonPaste;
  StatusWord status = kOk;
  for (int i = 0; i < clip.page_count && status == kOk; ++i) {
    int old_number = page_number_of(clip.page_numbers[static_cast<std::size_t>(i)]);
    show_working(ui, "Processing page " + std::to_string(old_number));
    PageEntry page;
    page.number = kAllocateNumber;
    status = insert_page(db, context, flags, ui, i, page);
    // Runs only once the page is in place; the position and the old number tie the new page to its
    // source.
    if (status == kOk && fill_page) fill_page(i, old_number, " ");
  }
  hide_working(ui);
  // Written even when a page failed; the page's error is then the one returned.
  StatusWord written = update_lesson(db, context, slot);
  flags &= static_cast<EditorFlags>(~editor_flag::kLessonPaste);
  // No lesson is current after a paste, so the caller has to open one before going on.
  context.CurrentLesson = -1;
  return status != kOk ? status : written;
}

std::string today_date_text() {
  std::tm local = local_moment();
  char text[16];
  // tm_year counts from 1900. A three-letter month gives 3 + 1 + 2 + 1 + 4 = 11 characters, just
  // what the date field of a HistoryRecord holds.
  std::snprintf(text, sizeof text, "%s %02d %04d", month_abbreviation(local.tm_mon).data(),
                local.tm_mday, local.tm_year + 1900);
  return text;
}

}  // namespace lp

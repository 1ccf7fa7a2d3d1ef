/*
 * Copies a database record by record into a fresh work file and then swaps that file in under the
 * database's name. Lessons go first with their scale links cleared, then the scales, whose old and
 * new offsets are collected in a map, then the links are set from that map, and popups come last.
 * Records that cannot be read are left out, while a failed write to the work file ends the
 * rebuild. Bitmaps and header gather their changes in memory and are written at the end.
 */
#include "lpdb/rebuild.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_layout.h"
#include "lpdb/page_ops.h"
#include "lpdb/profile_scales.h"
#include "lpdb/safe_replace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// A lesson as written to the new file, with the scale it named in the old.
struct CopiedLesson {
  std::int32_t offset = 0;
  LessonEntry entry;
  std::int32_t old_scale = 0;
};

// Numbers outside the bitmap are passed over, so a page can be copied without its number being
// marked.
void mark(PageBitmap& bitmap, int number) {
  if (bitmap.covers(number)) bitmap.set(number, true);
}

// The lesson's pages that both the old file and the settings allow, each
// with an empty popup list.
bool copy_pages(Lpdb& db, Lpdb& work, LessonContext& context, LessonEntry& copy) {
  // The smallest limit wins: a lesson of 12 pages under a MAX_PAGE of 10 keeps its first 10 at
  // most. A negative count copies nothing.
  int pages = std::min({static_cast<int>(context.lesson.page_count),
                        static_cast<int>(db.settings().MAX_PAGE), kPagesPerLesson});
  int copied = 0;
  for (int position = 0; position < pages; ++position) {
    PageEntry page;
    if (read_page(db, context, position, page) != kOk ||
        context.lesson.page_offsets[static_cast<std::size_t>(position)] == 0)
      continue;
    page.popups.fill(0);
    page.popup_count = 0;
    page.spare.fill(0);
    std::int32_t offset = 0;
    if (work.append_record(page, offset) != kOk) return false;
    // The copied count, not the old position, picks the place, so skipped pages leave no gap: if
    // page 2 of 5 is unreadable, pages 3 and 4 land at 2 and 3 and the count is 4.
    copy.page_offsets[static_cast<std::size_t>(copied++)] = offset;
    mark(work.lesson_bitmap(), page_number_of(page.number));
  }
  copy.page_count = static_cast<std::int16_t>(copied);
  return true;
}

bool copy_lesson_record(Lpdb& db, Lpdb& work, LessonContext& context, EditorFlags& flags,
                        UiPort& ui, int slot, std::vector<CopiedLesson>& copied) {
  // A slot that does not open is skipped and the rebuild goes on; false is kept for failed writes.
  if (open_lesson(db, context, flags, slot) != kOk) return true;
  CopiedLesson lesson{0, context.lesson, context.lesson.scale_offset};
  lesson.entry.page_offsets.fill(0);
  lesson.entry.page_count = 0;
  // The record is appended before its pages to fix the offset that the directory entry needs. The
  // page offsets are known only after copy_pages, so the same record is written again at the end.
  if (work.append_record(lesson.entry, lesson.offset) != kOk ||
      work.set_directory_entries(slot, {lesson.offset | kSlotInUse}) != kOk ||
      !copy_pages(db, work, context, lesson.entry))
    return false;
  int profile = page_number_of(lesson.entry.profile_page);
  if (profile != 0) {
    // The new file may have another popup range than the old one. A profile number outside it
    // cannot be kept, so the link is cleared with a warning; one inside is marked as taken.
    if (profile < work.header().popup_low || profile > work.header().popup_high) {
      show_warning(ui, msg::kPopupRangeChanged, "profile link is lost");
      lesson.entry.profile_page = 0;
    } else {
      mark(work.popup_bitmap(), profile);
    }
  }
  // The old offset means nothing in the new file; relink_scales sets the new one once the scales
  // are copied.
  lesson.entry.scale_offset = 0;
  if (work.write_record(lesson.offset, lesson.entry) != kOk) return false;
  copied.push_back(lesson);
  return true;
}

// Every old scale in index order; `moved` maps old record offsets to new.
bool copy_scales(Lpdb& db, Lpdb& work, std::map<std::int32_t, std::int32_t>& moved) {
  LpdbHeader& header = work.header();
  std::int32_t table = 0;
  if (work.append_zeros(kSlotSize * kScaleSlots, table) != kOk) return false;
  header.scale_table_offset = table;
  header.scale_capacity = kScaleSlots;
  header.scale_count = 0;
  for (int index = 0; index < std::clamp<int>(db.header().scale_count, 0, kScaleSlots); ++index) {
    std::int32_t old = 0;
    ProfileScaleRecord scale;
    ScaleSlot slot;
    // The whole old slot is read too, because it is written to the new table with only its offset
    // replaced. A scale that fails any of these reads is dropped.
    if (profile_scale_offset(db, index, old) != kOk || db.read_record(old, scale) != kOk ||
        db.read_record(
            db.header().scale_table_offset + static_cast<std::int64_t>(kSlotSize) * index, slot) !=
            kOk)
      continue;
    // Appending writes at the end of the file, so the size before the append is the offset the
    // record will get. Nothing may be appended between these two statements.
    scale.own_offset = static_cast<std::int32_t>(work.file_size());
    if (work.append_record(scale, slot.offset) != kOk ||
        work.write_record(table + static_cast<std::int64_t>(kSlotSize) * header.scale_count,
                          slot) != kOk)
      return false;
    moved[old] = slot.offset;
    // The count is also the next free slot, so it grows only after a good copy and the new table
    // has no holes. With a dropped scale the later ones move down one index, which is why lessons
    // are linked by offset through the map.
    ++header.scale_count;
  }
  return true;
}

// A profile lesson keeps the scale it had, now at its new place.
bool relink_scales(Lpdb& work, std::vector<CopiedLesson>& lessons,
                   const std::map<std::int32_t, std::int32_t>& moved) {
  for (auto& lesson : lessons) {
    auto found = moved.find(lesson.old_scale);
    // A lesson without a scale, or whose scale was not copied, keeps the 0 already written and
    // needs no second write.
    if (lesson.old_scale == 0 || found == moved.end()) continue;
    lesson.entry.scale_offset = found->second;
    if (work.write_record(lesson.offset, lesson.entry) != kOk) return false;
  }
  return true;
}

bool copy_popups(Lpdb& db, Lpdb& work) {
  if (work.make_popup_table() != kOk) return false;
  int copied = 0;
  // Stops at the new table's capacity, so popups beyond it are left out. Only a good copy advances
  // the target slot, which closes the gaps of unreadable records.
  for (int index = 0; index < db.popups_in_use() && copied < work.popup_capacity(); ++index) {
    PopupSlot slot = db.popup_slot(index);
    PopupRecord record;
    if (db.read_record(slot.offset, record) != kOk) continue;
    record.own_offset = static_cast<std::int32_t>(work.file_size());
    if (work.append_record(record, slot.offset) != kOk ||
        work.set_popup_slot(copied++, slot) != kOk)
      return false;
    mark(work.popup_bitmap(), page_number_of(record.number));
  }
  work.header().popup_count = static_cast<std::int16_t>(copied);
  return true;
}

bool rebuild_into(Lpdb& db, Lpdb& work, LessonContext& context, EditorFlags& flags, UiPort& ui) {
  std::vector<CopiedLesson> lessons;
  std::map<std::int32_t, std::int32_t> moved;
  context.CurrentLesson = -1;
  // Lessons keep their slot numbers, so those beyond the smaller of the two directories are not
  // copied. Each one is loaded into the caller's context in turn, and what was open there is lost.
  int slots = std::min(db.slot_count(), work.slot_count());
  for (int slot = 0; slot < slots; ++slot)
    if (!copy_lesson_record(db, work, context, flags, ui, slot, lessons)) return false;
  // The order matters: relinking needs both the lessons' new offsets and the finished map, and the
  // bitmaps are complete only after the popups have marked their numbers.
  return copy_scales(db, work, moved) && relink_scales(work, lessons, moved) &&
         copy_popups(db, work) && work.write_bitmap(work.lesson_bitmap()) == kOk &&
         work.write_bitmap(work.popup_bitmap()) == kOk && work.write_header() == kOk;
}

// The finished work file takes the database's name in one step; the file it
// replaces stays as "lpdb.old", since a rebuild drops what the new settings
// leave out.
StatusWord put_in_place(DiskPort& disk, const InitSettings& settings) {
  std::string path = lpdb_path(settings);
  std::string old = lpdb_old_path(settings);
  std::string work = lpdb_new_path(settings);
  // The backup name must be free, since neither the link nor a plain copy_file replaces an
  // existing file. The copy is the fallback where links fail; if it fails too, the database keeps
  // its name and the rename is not tried.
  disk.remove(old);
  std::error_code error;
  if (!disk.link(path, old)) std::filesystem::copy_file(path, old, error);
  if (error || !disk.sync_file(work) || !disk.rename(work, path)) return msg::kCannotCreateNewFile;
  disk.sync_directory(directory_of(path));
  return kOk;
}

}  // namespace

StatusWord rebuild_lpdb(Lpdb& db, Lpdb& work, LessonContext& context, EditorFlags& flags,
                        UiPort& ui, const std::string& new_path) {
  if (work.create_empty(new_path, db.settings(), false) != kOk) return msg::kCannotCreateNewFile;
  // Opening the lessons works on the caller's flags, so the profile bit is put back afterwards, on
  // failure as well. Other flags keep what the copying made of them.
  EditorFlags profile = flags & editor_flag::kProfilePage;
  bool done = rebuild_into(db, work, context, flags, ui);
  flags = static_cast<EditorFlags>((flags & ~editor_flag::kProfilePage) | profile);
  return done ? kOk : msg::kCannotCreateNewFile;
}

StatusWord replace_lpdb(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                        const ProfilePopupSource& profile_popups) {
  show_working(ui, "... rebuilding lpdb.dat");
  // A copy, because the settings are still needed while db is closed and attached again.
  const InitSettings settings = db.settings();
  std::string new_path = lpdb_new_path(settings);
  StatusWord status = kOk;
  {
    // The work database lives only in this block, so it is gone before its file is renamed.
    Lpdb work(db.locker());
    work.set_write_hooks(db.write_hooks());
    status = rebuild_lpdb(db, work, context, flags, ui, new_path);
    // The registry is put right before the new file takes the old one's
    // place, so that the file found under the name is always complete.
    if (status == kOk && check_popup_registry(work, context, flags, ui, profile_popups) != kOk)
      status = msg::kCannotCreateNewFile;
  }
  if (status == kOk) {
    db.file().close();
    status = put_in_place(db.disk(), settings);
  }
  if (status != kOk) db.disk().remove(new_path);
  // Runs on success and failure alike and opens whichever file now has the name. A rebuild error
  // is reported ahead of an opening error.
  StatusWord opened = db.attach(lpdb_path(settings), settings, true);
  hide_working(ui);
  if (status != kOk) return status;
  if (opened != kOk) return msg::kErrorOpeningFile;
  show_warning(ui, msg::kDetailOnly,
               "lpdb.dat rebuilt; the previous file is kept as " + lpdb_old_path(settings));
  return kOk;
}

}  // namespace lp

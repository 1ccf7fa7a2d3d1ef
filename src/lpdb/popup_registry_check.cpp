// The registry check after a rebuild.
#include <algorithm>
#include <set>

#include "lpdb/lesson_ops.h"
#include "lpdb/popup_registry.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// The record is filled as a side effect, and keep_sound_slots goes on to use it.
bool consistent(Lpdb& db, const PopupSlot& slot, PopupRecord& record) {
  return db.read_record(slot.offset, record) == kOk && record.own_offset == slot.offset &&
         record.number == slot.number;
}

// Numbers outside the popup bitmap are ignored, so callers need not check the range first.
void mark(Lpdb& db, int number) {
  if (db.popup_bitmap().covers(number)) db.popup_bitmap().set(number, true);
}

// The last slot fills the gap and its old place is cleared, offset included, so a doubtful record
// is not reused. Neither the number's bit nor the header on file is touched here:
// check_popup_registry has cleared the bitmap and writes both at the end.
StatusWord remove_slot(Lpdb& db, int index) {
  int last = db.popups_in_use() - 1;
  StatusWord status = db.set_popup_slot(index, db.popup_slot(last));
  if (status == kOk) status = db.set_popup_slot(last, PopupSlot{});
  db.header().popup_count = static_cast<std::int16_t>(last);
  return status;
}

// Step 1: a slot stays when its record is consistent and its number new;
// the slot moved into a removed one's place is examined next.
StatusWord keep_sound_slots(Lpdb& db) {
  std::set<int> met;
  int index = 0;
  while (index < db.popups_in_use()) {
    PopupSlot slot = db.popup_slot(index);
    PopupRecord record;
    int number = page_number_of(slot.number);
    // The order of the tests matters: a number counts as met after its record proved consistent.
    // If a broken slot for 7 comes before a sound one for 7, the broken one goes and the sound one
    // stays; of two sound ones, the first stays.
    if (consistent(db, slot, record) && met.insert(number).second) {
      mark(db, number);
      if (StatusWord status = db.write_record(slot.offset, record); status != kOk) return status;
      ++index;
    } else if (StatusWord status = remove_slot(db, index); status != kOk) {
      return status;
    }
  }
  return kOk;
}

// Lesson profile pages keep their popup-range numbers taken.
void mark_profile_pages(Lpdb& db) {
  for (int slot = 0; slot < db.slot_count(); ++slot) {
    LessonEntry lesson;
    if (read_lesson(db, slot, lesson) == kOk && lesson.profile_page != 0)
      mark(db, page_number_of(lesson.profile_page));
  }
}

// A popup that is already registered gains a reference to this page; an unknown one gets a new
// record with this page as its first reference. The stored page index is 0 because the boxes come
// from a lesson's first page.
StatusWord register_box(Lpdb& db, UiPort& ui, int slot, const PageEntry& page,
                        const PopupBox& box) {
  PopupRecord record;
  int index = get_popup_by_pgnum(db, ui, box.number);
  if (index >= 0) {
    if (StatusWord status = read_popup(db, index, record); status != kOk) return status;
    int count = std::clamp<int>(record.reference_count, 0, kPopupReferences);
    // A full reference list is no failure: the popup stays registered without this page, and the
    // check goes on.
    if (count >= kPopupReferences) return kOk;
    record.references[static_cast<std::size_t>(count)] = {static_cast<std::int16_t>(slot), 0,
                                                          page.number};
    record.reference_count = static_cast<std::int16_t>(count + 1);
    return db.write_record(record.own_offset, record);
  }
  if (StatusWord status = db.make_popup_table(); status != kOk) return status;
  int count = db.popups_in_use();
  if (count >= db.popup_capacity()) {
    // A full table is shown to the user but returns kOk, so the remaining boxes and lessons are
    // still looked at.
    show_error(ui, msg::kLessonFull, "popup");
    return kOk;
  }
  record.number = page_number_field(box.number);
  record.column = box.geometry.column;
  record.row = box.geometry.row;
  record.width = box.geometry.width;
  record.height = box.geometry.height;
  record.title.assign(" ");
  record.reference_count = 1;
  record.references[0] = {static_cast<std::int16_t>(slot), 0, page.number};
  // The record stores its own place, so the end of the file is noted before the append puts it
  // there.
  record.own_offset = static_cast<std::int32_t>(db.file_size());
  std::int32_t offset = 0;
  if (StatusWord status = db.append_record(record, offset); status != kOk) return status;
  mark(db, box.number);
  if (StatusWord status = db.set_popup_slot(count, {offset, 0, record.number}); status != kOk)
    return status;
  // Changed in memory here; check_popup_registry writes the header once after all steps.
  db.header().popup_count = static_cast<std::int16_t>(count + 1);
  return kOk;
}

// Step 2: the popups on the first page of each profile lesson whose page
// lists none yet.
StatusWord register_profile_popups(Lpdb& db, EditorFlags& flags, UiPort& ui,
                                   const ProfilePopupSource& source) {
  // Remembers whether the profile flag was set. It is raised while a page's boxes are read, then
  // cleared and combined with this value, so a flag that was set before stays set.
  EditorFlags saved = flags & editor_flag::kProfilePage;
  for (int slot = 0; slot < db.slot_count(); ++slot) {
    LessonEntry lesson;
    PageEntry page;
    // The order guards the reads: page_offsets[0] is used after the lesson was read and found to
    // have a page. A page that already lists popups is left alone, so its references are not added
    // twice.
    if (read_lesson(db, slot, lesson) != kOk || (lesson.flags & lesson_flag::kHasProfile) == 0 ||
        lesson.page_count <= 0 || db.read_record(lesson.page_offsets[0], page) != kOk ||
        page.popup_count != 0)
      continue;
    flags |= editor_flag::kProfilePage;
    for (const PopupBox& box : source(page_number_of(page.number))) {
      // The end of the list is taken anew for each box, so a number added a moment ago counts as
      // known, and two boxes with one number give one entry.
      auto listed = page.popups.begin() + page.popup_count;
      bool known = std::any_of(page.popups.begin(), listed, [&](std::int16_t n) {
        return page_number_of(n) == static_cast<std::uint16_t>(box.number);
      });
      if (box.number <= 0 || known || page.popup_count >= kPopupsPerPage) continue;
      page.popups[static_cast<std::size_t>(page.popup_count++)] = page_number_field(box.number);
      if (StatusWord status = register_box(db, ui, slot, page, box); status != kOk) return status;
    }
    flags = static_cast<EditorFlags>((flags & ~editor_flag::kProfilePage) | saved);
    // The page record is written once, after its boxes, with the popup list they filled.
    if (StatusWord status = db.write_record(lesson.page_offsets[0], page); status != kOk)
      return status;
  }
  return kOk;
}

}  // namespace

StatusWord check_popup_registry(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                                const ProfilePopupSource& profile_popups) {
  if (!db.is_open()) return msg::kFileNotOpen;
  Transaction transaction(db);
  // The bitmap is rebuilt from nothing: a number stays taken if a kept slot, a profile page or a
  // newly registered box marks it again, and the others become free.
  std::fill(db.popup_bitmap().words.begin(), db.popup_bitmap().words.end(), 0u);
  StatusWord status = keep_sound_slots(db);
  mark_profile_pages(db);
  flags |= editor_flag::kPopupRegistryCheck;
  if (status == kOk && profile_popups)
    status = register_profile_popups(db, flags, ui, profile_popups);
  // Bitmap and header are written even when a step failed, since slots may already have been
  // moved. The status of the failed step is returned before that of these writes.
  StatusWord written = db.write_bitmap(db.popup_bitmap());
  if (written == kOk) written = db.write_header();
  flags &= static_cast<EditorFlags>(~editor_flag::kPopupRegistryCheck);
  // The current lesson and page are dropped because their records on file may have changed, so the
  // caller has to open them again.
  context.CurrentLesson = -1;
  context.CurrentPageIndex = -1;
  return status != kOk ? status : written;
}

}  // namespace lp

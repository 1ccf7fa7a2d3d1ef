/*
 * Keeps the table of popups and, in each popup's record, the list of pages that show it. The slots
 * in use stand without gaps at the front of the table and pair a number with a record offset; the
 * record repeats both, so a lookup can detect a mismatch. Adding a popup writes the record, then
 * the slot, then the header's count. Deleting one parks its slot just behind those in use, where
 * the next addition reuses the record's place.
 */
#include "lpdb/popup_registry.h"

#include <algorithm>

#include "lpdb/lesson_profile.h"
#include "lpdb/page_files.h"
#include "lpdb/page_numbers.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// The stored count is clamped before it is used as an index into the references: -1 reads as 0.
int references_of(const PopupRecord& record) {
  return std::clamp<int>(record.reference_count, 0, kPopupReferences);
}

// The field is a signed 16-bit value, so 40000 is stored as -25536. Both sides are compared as
// unsigned, which makes the two forms equal.
bool same_number(std::int16_t field, int number) {
  return page_number_of(field) == static_cast<std::uint16_t>(number);
}

// Removes the first reference from page `page_number`; the last one takes
// its place. False when the page is not referenced.
bool remove_reference(PopupRecord& record, int page_number) {
  int count = references_of(record);
  for (int i = 0; i < count; ++i) {
    auto& reference = record.references[static_cast<std::size_t>(i)];
    if (!same_number(reference.page_number, page_number)) continue;
    // The order of references is not kept. With 3 references and a match at 0, the one at 2 moves
    // to 0, place 2 is cleared and the count becomes 2. If the match is the last one, it is copied
    // onto itself and then cleared.
    reference = record.references[static_cast<std::size_t>(count - 1)];
    record.references[static_cast<std::size_t>(count - 1)] = PopupReference{};
    record.reference_count = static_cast<std::int16_t>(count - 1);
    return true;
  }
  return false;
}

// Writes the record at `reuse`, or at the end of the file when there is no
// old place for it; its own offset follows where it went.
StatusWord place_record(Lpdb& db, std::int32_t reuse, PopupRecord& record) {
  if (reuse != 0) {
    // The offset is part of the record, so it must be set before the write. A failed write here
    // falls through to appending, which sets it again.
    record.own_offset = reuse;
    if (db.write_record(reuse, record) == kOk) return kOk;
  }
  // The place of an appended record is predicted from the file size and then compared with the
  // real one. If they differ, the record names a wrong place and lookups would reject it, so this
  // counts as a failure.
  record.own_offset = static_cast<std::int32_t>(db.file_size());
  std::int32_t offset = 0;
  StatusWord status = db.append_record(record, offset);
  return status == kOk && offset == record.own_offset ? kOk : msg::kSeekError;
}

}  // namespace

int get_popup_by_pgnum(Lpdb& db, UiPort& ui, int number, PopupRecord* out) {
  for (int i = 0; i < db.popups_in_use(); ++i) {
    const PopupSlot& slot = db.popup_slot(i);
    if (!same_number(slot.number, number)) continue;
    // Without `out` the slot table alone decides, and the record is neither read nor checked.
    if (out == nullptr) return i;
    PopupRecord record;
    // The first slot with the number settles the search; a later duplicate is not tried. `out` is
    // left untouched when the check fails.
    if (db.read_record(slot.offset, record) != kOk || record.own_offset != slot.offset ||
        record.number != slot.number) {
      show_error(ui, msg::kUnexpectedResult, "get_popup_by_pgnum");
      return -1;
    }
    *out = record;
    return i;
  }
  return -1;
}

int popup_count(const Lpdb& db) {
  return db.popups_in_use();
}

// Unlike get_popup_by_pgnum, this does not compare the record with its slot.
StatusWord read_popup(Lpdb& db, int index, PopupRecord& out) {
  if (index < 0 || index >= db.popups_in_use()) return msg::kUnexpectedResult;
  return db.read_record(db.popup_slot(index).offset, out);
}

StatusWord add_popup_record(Lpdb& db, PopupRecord& record) {
  Transaction transaction(db);
  if (StatusWord status = db.make_popup_table(); status != kOk) return status;
  int count = db.popups_in_use();
  if (count >= db.popup_capacity()) return msg::kLessonFull;
  // References are cleared here because a record copied from another popup still lists the pages
  // that show the original.
  record.reference_count = 0;
  record.references.fill(PopupReference{});
  record.tail.fill(0);
  // The first slot past those in use may still carry the offset of a deleted popup, and its record
  // is then overwritten. An offset of 0 makes place_record append.
  PopupSlot slot = db.popup_slot(count);
  if (StatusWord status = place_record(db, slot.offset, record); status != kOk) return status;
  slot.offset = record.own_offset;
  slot.number = record.number;
  if (StatusWord status = db.set_popup_slot(count, slot); status != kOk) return status;
  // The count grows after the record and slot are written, so a failure before this point leaves
  // the new slot outside those in use.
  db.header().popup_count = static_cast<std::int16_t>(count + 1);
  return db.write_header();
}

StatusWord new_popup(Lpdb& db, UiPort& ui, PopupRecord& record) {
  Transaction transaction(db);
  record.width = db.settings().POPUP_ATTRIB.WIDTH;
  record.height = db.settings().POPUP_ATTRIB.HEIGHT;
  int number = allocate_popup_number(db, ui, false);
  // The allocator returns -1 when it finds nothing; 0 is refused as well.
  if (number <= 0) return msg::kPopupRangeExhausted;
  record.number = page_number_field(number);
  StatusWord status = add_popup_record(db, record);
  // The number was taken before the record was written, so it is given back when the record cannot
  // be registered.
  if (status != kOk) release_popup_number(db, number);
  return status;
}

StatusWord copy_popup(Lpdb& db, UiPort& ui, int index, PopupRecord& out) {
  PopupRecord old;
  if (StatusWord status = read_popup(db, index, old); status != kOk) return status;
  Transaction transaction(db);
  int number = allocate_popup_number(db, ui, false);
  if (number <= 0) return msg::kPopupRangeExhausted;
  copy_page_file(ui, db.disk(), db.settings(), page_number_of(old.number), number);
  // Title and geometry come from the old record. The number is replaced here; add_popup_record
  // sets the new offset and empties the references.
  out = old;
  out.number = page_number_field(number);
  StatusWord status = add_popup_record(db, out);
  if (status != kOk) release_popup_number(db, number);
  return status;
}

StatusWord delete_popup_record(Lpdb& db, int index) {
  int count = db.popups_in_use();
  if (index < 0 || index >= count) return msg::kUnexpectedResult;
  Transaction transaction(db);
  PopupSlot emptied = db.popup_slot(index);
  StatusWord status = release_popup_number(db, page_number_of(emptied.number));
  // With 5 popups and index 1, slot 4 moves to 1 and the emptied slot goes to 4, behind the new
  // count of 4, keeping its offset for reuse. The last popup thus changes its index, so an index
  // held from before may name another popup.
  if (status == kOk) status = db.set_popup_slot(index, db.popup_slot(count - 1));
  if (status == kOk) status = db.set_popup_slot(count - 1, emptied);
  if (status != kOk) return status;
  db.header().popup_count = static_cast<std::int16_t>(count - 1);
  return db.write_header();
}

StatusWord add_popup_reference(Lpdb& db, LessonContext& context, UiPort& ui, int number) {
  PopupRecord record;
  int index = get_popup_by_pgnum(db, ui, number, &record);
  if (index < 0) return msg::kInvalidSourcePageNumber;
  int page = context.CurrentPageNumber();
  int count = references_of(record);
  // A page is listed once per popup: if its number is already there, nothing is written. The
  // number alone decides, not the stored lesson or page index.
  for (int i = 0; i < count; ++i)
    if (same_number(record.references[static_cast<std::size_t>(i)].page_number, page)) return kOk;
  if (count >= kPopupReferences) return msg::kUnexpectedResult;
  record.references[static_cast<std::size_t>(count)] = {
      static_cast<std::int16_t>(context.CurrentLesson),
      static_cast<std::int16_t>(context.CurrentPageIndex), page_number_field(page)};
  record.reference_count = static_cast<std::int16_t>(count + 1);
  // The lookup has checked that own_offset equals the slot's offset, so the record goes back to
  // where it was read.
  return db.write_record(record.own_offset, record);
}

// The table is walked once and `removed` shrinks as its numbers are found, so the loop can end
// early. Numbers that no slot registers stay in the list for the caller.
StatusWord drop_page_references(Lpdb& db, UiPort& ui, int page_number, std::vector<int>& removed) {
  Transaction transaction(db);
  StatusWord status = kOk;
  for (int i = 0; i < db.popups_in_use() && !removed.empty(); ++i) {
    int number = page_number_of(db.popup_slot(i).number);
    auto listed = std::find_if(removed.begin(), removed.end(),
                               [number](int n) { return static_cast<std::uint16_t>(n) == number; });
    if (listed == removed.end()) continue;
    removed.erase(listed);
    PopupRecord record;
    // Another index means that an earlier slot has the same number, and -1 that the record does
    // not fit its slot. In both cases this slot is passed over, though its number has already left
    // the list.
    if (get_popup_by_pgnum(db, ui, number, &record) != i) continue;
    if (remove_reference(record, page_number)) status = db.write_record(record.own_offset, record);
  }
  return status;
}

StatusWord remove_page_from_popups(Lpdb& db, UiPort& ui, const PageEntry& page) {
  Transaction transaction(db);
  StatusWord status = kOk;
  int count = std::clamp<int>(page.popup_count, 0, kPopupsPerPage);
  for (int i = 0; i < count; ++i) {
    PopupRecord record;
    // Popups that are not found are skipped and the rest still handled. If the page lists a popup
    // twice, the second pass usually finds no reference left and writes nothing.
    if (get_popup_by_pgnum(db, ui, page_number_of(page.popups[static_cast<std::size_t>(i)]),
                           &record) < 0)
      continue;
    if (remove_reference(record, page_number_of(page.number)))
      status = db.write_record(record.own_offset, record);
  }
  return status;
}

StatusWord update_popup_record(Lpdb& db, UiPort& ui, int number, std::string_view title,
                               const PopupGeometry* window) {
  PopupRecord record;
  if (get_popup_by_pgnum(db, ui, number, &record) < 0) {
    show_warning(ui, msg::kPopupNotInLpdb);
    return kOk;
  }
  record.title.assign(title);
  // Without a window the stored place and size stay as they are, and just the title changes.
  if (window != nullptr) {
    record.column = window->column;
    record.row = window->row;
    record.width = window->width;
    record.height = window->height;
  }
  return db.write_record(record.own_offset, record);
}

}  // namespace lp

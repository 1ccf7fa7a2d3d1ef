/*
 * Walks an open database and collects one line of text per inconsistency, going on after each
 * finding and repairing nothing. The passes share the number maps, so their order matters: the
 * lessons fill page_numbers, which the bitmap pass then compares with the marked bits. Lesson
 * profile pages enter popup_numbers before the popup slots do, so a number used by both is
 * reported with both owners.
 */
#include "lpdb/lpdb_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "lpdb/lesson_ops.h"
#include "lpdb/profile_scales.h"

namespace lp {
namespace {

// Slots and positions count from 0 in the code but from 1 in the messages: slot 0, position 2
// reads "lesson 1 page 3".
std::string where(int slot, int position) {
  return "lesson " + std::to_string(slot + 1) + " page " + std::to_string(position + 1);
}

struct Checker {
  Lpdb& db;
  std::vector<std::string> problems;
  std::map<int, std::string> page_numbers;  // number -> first page that has it
  std::set<std::int32_t> page_records;
  std::map<int, std::string> popup_numbers;  // popup records and lesson profile pages

  void problem(std::string text) { problems.push_back(std::move(text)); }

  // Bad counts are only reported here. The later passes clamp them, so they can still run over a
  // damaged header.
  void check_header() {
    const LpdbHeader& h = db.header();
    if (h.range_count < 0 || h.range_count > kRangeSlots)
      problem("header: range count " + std::to_string(h.range_count) + " is not 0 to 25");
    if (h.scale_count < 0 || h.scale_count > kScaleSlots)
      problem("header: profile scale count " + std::to_string(h.scale_count) + " is not 0 to 50");
    if (h.popup_count < 0 || h.popup_count > db.popup_capacity())
      problem("header: popup count " + std::to_string(h.popup_count) + " exceeds the popup table");
  }

  void check_page(int slot, int position, std::int32_t offset) {
    PageEntry page;
    // Without a readable record there is no page number to test, so the remaining checks are
    // skipped for this page.
    if (offset == 0 || db.read_record(offset, page) != kOk) {
      problem(where(slot, position) + ": record offset " + std::to_string(offset) +
              " is not inside the file");
      return;
    }
    // insert reports false when an earlier page already used this offset, which catches two
    // directory paths leading to one record.
    if (!page_records.insert(offset).second)
      problem(where(slot, position) + ": record at " + std::to_string(offset) +
              " belongs to another page too");
    int number = page_number_of(page.number);
    if (!db.settings().USE_FREEPAGE) return;  // pages then share their lesson's number
    // emplace keeps an existing entry, so on a clash `first` names the earlier owner and the
    // message can give both.
    auto [first, fresh] = page_numbers.emplace(number, where(slot, position));
    if (!fresh)
      problem("page number " + std::to_string(number) + " is used by " + first->second + " and " +
              where(slot, position));
    const PageBitmap& bitmap = db.lesson_bitmap();
    // A number outside the bitmap's range has no bit to test and is passed over.
    if (bitmap.covers(number) && !bitmap.test(number))
      problem(where(slot, position) + ": page number " + std::to_string(number) +
              " is not marked in the bitmap");
  }

  // Popup slots and lesson profile pages draw on the same numbers, so both are noted in one map
  // and tested against the popup bitmap.
  void note_popup_number(int number, const std::string& owner) {
    auto [first, fresh] = popup_numbers.emplace(number, owner);
    if (!fresh)
      problem("popup page number " + std::to_string(number) + " is used by " + first->second +
              " and " + owner);
    const PageBitmap& bitmap = db.popup_bitmap();
    if (bitmap.covers(number) && !bitmap.test(number))
      problem(owner + ": popup page number " + std::to_string(number) +
              " is not marked in the popup bitmap");
  }

  void check_lesson(int slot) {
    std::int32_t entry = db.directory_entry(slot);
    LessonEntry lesson;
    std::string name = "lesson " + std::to_string(slot + 1);
    if (read_lesson(db, slot, lesson) != kOk) {
      // The directory entry carries the in-use bit along with the offset; it is masked out to show
      // the plain offset.
      problem(name + ": record offset " + std::to_string(entry & ~kSlotInUse) +
              " is not inside the file");
      return;
    }
    // The report uses the smaller of the two limits, but the loop below is bound only by the
    // array. With max_pages at 30, a count of 35 is reported and all 35 pages are still checked.
    int most = std::min<int>(db.header().max_pages, kPagesPerLesson);
    if (lesson.page_count < 0 || lesson.page_count > most)
      problem(name + ": page count " + std::to_string(lesson.page_count) + " is not 0 to " +
              std::to_string(most));
    for (int position = 0; position < std::clamp<int>(lesson.page_count, 0, kPagesPerLesson);
         ++position)
      check_page(slot, position, lesson.page_offsets[static_cast<std::size_t>(position)]);
    if (lesson.profile_page != 0)
      note_popup_number(page_number_of(lesson.profile_page), name + " profile page");
    ProfileScaleRecord scale;
    // The offset matters only for a lesson flagged as having a profile, and 0 means it has no
    // scale of its own.
    if ((lesson.flags & lesson_flag::kHasProfile) != 0 && lesson.scale_offset != 0 &&
        db.read_record(lesson.scale_offset, scale) != kOk)
      problem(name + ": profile scale offset " + std::to_string(lesson.scale_offset) +
              " is not inside the file");
  }

  // The reverse of the test in check_page: a marked bit that no page accounts for. It must run
  // after all lessons. A page whose record could not be read never entered page_numbers, so its
  // number can be reported here as well.
  void check_lesson_bitmap() {
    const PageBitmap& bitmap = db.lesson_bitmap();
    for (int number = bitmap.low; number <= bitmap.high; ++number)
      if (bitmap.test(number) && !page_numbers.contains(number) && db.settings().USE_FREEPAGE)
        problem("page number " + std::to_string(number) +
                " is marked in the bitmap but no page has it");
  }

  void check_popups() {
    for (int index = 0; index < db.popups_in_use(); ++index) {
      const PopupSlot& slot = db.popup_slot(index);
      PopupRecord record;
      std::string name = "popup slot " + std::to_string(index + 1);
      if (db.read_record(slot.offset, record) != kOk) {
        problem(name + ": record offset " + std::to_string(slot.offset) +
                " is not inside the file");
        continue;
      }
      // A popup record repeats its own offset and number, so a slot that points at the wrong
      // record shows up even when the offset lies inside the file.
      if (record.own_offset != slot.offset || record.number != slot.number)
        problem(name + ": record does not match its slot");
      if (record.reference_count < 0 || record.reference_count > kPopupReferences)
        problem(name + ": reference count " + std::to_string(record.reference_count) +
                " is not 0 to 100");
      note_popup_number(page_number_of(slot.number), name);
    }
  }

  void check_scales() {
    for (int index = 0; index < std::clamp<int>(db.header().scale_count, 0, kScaleSlots); ++index) {
      ProfileScaleRecord scale;
      if (read_profile_scale(db, index, scale) != kOk)
        problem("profile scale " + std::to_string(index + 1) + ": record is not inside the file");
    }
  }
};

}  // namespace

std::vector<std::string> check_lpdb(Lpdb& db) {
  Checker checker{db, {}, {}, {}, {}};
  // A closed database gives a line too, so that an empty result always means the checks were run.
  if (!db.is_open()) return {"lpdb.dat is not open"};
  checker.check_header();
  // Slots without the in-use bit are skipped, whatever offset they still hold.
  for (int slot = 0; slot < db.slot_count(); ++slot)
    if ((db.directory_entry(slot) & kSlotInUse) != 0) checker.check_lesson(slot);
  checker.check_lesson_bitmap();
  checker.check_popups();
  checker.check_scales();
  return checker.problems;
}

}  // namespace lp

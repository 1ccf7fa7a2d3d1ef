/*
 * Decides whether a page number may be given back when its page leaves, by searching the lessons
 * for another page with the same number. The search reads page records until the first match, and
 * lessons or pages that cannot be read count as not naming the number.
 */
#include "lpdb/shared_numbers.h"

#include <algorithm>

#include "lpdb/lesson_ops.h"
#include "lpdb/page_numbers.h"

namespace lp {
namespace {

bool lesson_names(Lpdb& db, const LessonEntry& lesson, int number, int skipped_position) {
  int count = std::clamp<int>(lesson.page_count, 0, kPagesPerLesson);
  for (int position = 0; position < count; ++position) {
    std::int32_t offset = lesson.page_offsets[static_cast<std::size_t>(position)];
    PageEntry page;
    if (position == skipped_position || offset == 0 || db.read_record(offset, page) != kOk)
      continue;
    if (page_number_of(page.number) == number) return true;
  }
  return false;
}

}  // namespace

bool page_number_still_named(Lpdb& db, const LessonContext& context, int number, int slot,
                             int position) {
  if (db.settings().USE_FREEPAGE) return false;
  for (int other = 0; other < db.slot_count(); ++other) {
    // With position -1 the whole lesson is leaving and is passed over. With slot 3 and position 2,
    // lesson 3 is searched except for its page 2, so the position must still match the lesson's
    // page list.
    if (other == slot && position < 0) continue;
    int skipped = other == slot ? position : -1;
    if (other == context.CurrentLesson) {
      if (lesson_names(db, context.lesson, number, skipped)) return true;
      continue;
    }
    LessonEntry lesson;
    if (read_lesson(db, other, lesson) == kOk && lesson_names(db, lesson, number, skipped))
      return true;
  }
  return false;
}

void release_unless_shared(Lpdb& db, const LessonContext& context, int number, int slot,
                           int position) {
  if (!page_number_still_named(db, context, number, slot, position))
    release_page_number(db, number);
}

}  // namespace lp

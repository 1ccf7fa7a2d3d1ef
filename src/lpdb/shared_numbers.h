#pragma once
#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"

namespace lp {

// Without USE_FREEPAGE a page takes its lesson's number, so the pages of a
// lesson (and a lesson that moved to another slot with a newer one there)
// share one source file. True when a page that stays still names `number`:
// the pages leaving are page `position` of lesson `slot`, or every page of
// that lesson when position is -1. The current lesson is read from the
// context, whose copy may be ahead of the file. Numbers handed out from the
// bitmap are never shared, so with USE_FREEPAGE the answer is false.
bool page_number_still_named(Lpdb& db, const LessonContext& context, int number, int slot,
                             int position);

// Releases the number of a page that leaves the database, unless a page
// that stays still names it.
void release_unless_shared(Lpdb& db, const LessonContext& context, int number, int slot,
                           int position);

}  // namespace lp

#pragma once
#include "lpdb/lesson_context.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb.h"
#include "shell/editor_flags.h"
#include "shell/ui_port.h"

namespace lp {

// Pages of the CurrentLesson by position (0-based). insert, delete and
// paste change the lesson's copy only; the caller writes the lesson record
// afterwards (update_lesson), in the same transaction.
StatusWord insert_page(Lpdb& db, LessonContext& context, EditorFlags flags, UiPort& ui,
                       int position, PageEntry entry);
StatusWord read_page(Lpdb& db, LessonContext& context, int position, PageEntry& out);
// The record side of modify_lesson_page: makes the page at `position` the
// current page (11 when there is none).
StatusWord open_page_entry(Lpdb& db, LessonContext& context, int position);
// Writes the current page entry and the current lesson; marks the database
// written unless a checkpoint is being written.
StatusWord save_page_entry(Lpdb& db, LessonContext& context, EditorFlags& flags);
// The record side of deleting a page; the page lifecycle layer then saves
// the later pages again when steps are numbered across pages.
StatusWord delete_page(Lpdb& db, LessonContext& context, UiPort& ui, int position);
StatusWord copy_page(Lpdb& db, LessonContext& context, UiPort& ui, int position);
StatusWord cut_page(Lpdb& db, LessonContext& context, UiPort& ui, int position);
StatusWord paste_page(Lpdb& db, LessonContext& context, EditorFlags flags, UiPort& ui, int position,
                      const PastedPageFiller& fill_page);

// The sum of the step counts of the pages before `position`: the number
// the first step of that page follows.
int steps_before_page(Lpdb& db, LessonContext& context, int position);

// Seconds since 1970, ".", and the milliseconds as a plain number.
double creation_stamp();

}  // namespace lp

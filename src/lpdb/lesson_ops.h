#pragma once
#include <functional>
#include <string>

#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"
#include "shell/editor_flags.h"
#include "shell/ui_port.h"

namespace lp {

// Fills a page just inserted by a paste: the page lifecycle layer opens it
// (modify_lesson_page with `stamp`), reads the ".cpy" copy of `old_number`
// into it, shows a failure with the copy's path and saves it.
using PastedPageFiller =
    std::function<StatusWord(int position, int old_number, const std::string& stamp)>;

// Lessons by slot index (0-based). Operations that write more than one
// record run as one transaction.
StatusWord read_lesson(Lpdb& db, int slot, LessonEntry& out);
// Makes the slot the CurrentLesson; `stamp` (optional) gives the user name
// and date for the next write of the lesson.
StatusWord open_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, int slot,
                       const LessonEntry* stamp = nullptr);
StatusWord insert_lesson(Lpdb& db, LessonContext& context, int slot, LessonEntry entry);
// Writes `entry`, or the current lesson's copy when null.
StatusWord update_lesson(Lpdb& db, LessonContext& context, int slot,
                         const LessonEntry* entry = nullptr);
StatusWord delete_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                         int slot);
StatusWord copy_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui, int slot);
StatusWord cut_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui, int slot);
StatusWord paste_lesson(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui, int slot,
                        LessonEntry entry, const PastedPageFiller& fill_page);

// "Mmm dd yyyy" of the local clock, the date of a lesson's last change.
std::string today_date_text();

}  // namespace lp

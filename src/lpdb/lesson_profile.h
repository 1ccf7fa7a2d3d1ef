#pragma once
#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"
#include "shell/editor_flags.h"
#include "shell/ui_port.h"

namespace lp {

// The profile page of a lesson (with PROFILE_POPUP a popup-range page).
// A slot of -1 means the CurrentLesson. The page's file side (loading and
// writing its source) belongs to the page lifecycle layer.
StatusWord attach_lesson_profile(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                                 int slot, const ProfileScaleRecord& scale);
// Loads the lesson's scale (or scale 0) as the current scale and marks a
// profile page open; 87 without a profile page. The caller then loads the
// page of context.lesson.profile_page.
StatusWord open_lesson_profile(Lpdb& db, LessonContext& context, EditorFlags& flags, int slot);
StatusWord delete_lesson_profile(Lpdb& db, LessonContext& context, EditorFlags& flags, int slot);
// Writes the current lesson; the caller writes the profile page's source.
StatusWord save_lesson_profile(Lpdb& db, LessonContext& context);

}  // namespace lp

#pragma once
#include <string>

#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"
#include "lpdb/popup_registry.h"
#include "shell/editor_flags.h"
#include "shell/ui_port.h"

namespace lp {

// Writes a fresh database at `new_path` from `db`'s settings and the
// lessons, pages, profile scales and popup records of `db`, and leaves it
// open in `work`. 6 when the new file cannot be made.
StatusWord rebuild_lpdb(Lpdb& db, Lpdb& work, LessonContext& context, EditorFlags& flags,
                        UiPort& ui, const std::string& new_path);

// Rebuilds into "lpdb.new", checks its popup registry, and renames it over
// lpdb.dat in one step, so that a complete database is always in place;
// then reopens it (4 on failure). When the new file cannot be made the old
// one stays and 6 is returned.
StatusWord replace_lpdb(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                        const ProfilePopupSource& profile_popups = {});

}  // namespace lp

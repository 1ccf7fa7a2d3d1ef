#pragma once
#include <functional>
#include <string>

#include "lpdb/lesson_context.h"
#include "lpdb/lpdb.h"
#include "lpdb/lpdb_layout.h"
#include "lpdb/popup_registry.h"
#include "shell/editor_flags.h"
#include "shell/init_settings.h"
#include "shell/ui_port.h"

namespace lp {

// The work the layers above add to opening: preparing the page model (37
// when it fails) and reading profile page sources for the registry check.
struct OpenHooks {
  std::function<bool()> prepare_page_model;
  ProfilePopupSource profile_popups;
};

// Start-up: locks the database directory, replays a journal left by a
// program that died, then creates lpdb.dat from the settings, or opens it
// and rebuilds it when it no longer fits them. 0, 4, 6, 7 or 37; a failure
// is shown once, naming the file that failed (a database in use by another
// program is named in its own box).
StatusWord open_lpdb(Lpdb& db, LessonContext& context, EditorFlags& flags, UiPort& ui,
                     const InitSettings& settings, const OpenHooks& hooks = {});

// The default profile scale of a new database, normalised.
ProfileScaleRecord default_profile_scale();

}  // namespace lp

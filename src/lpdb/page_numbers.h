#pragma once
#include "lpdb/lpdb.h"
#include "shell/editor_flags.h"
#include "shell/ui_port.h"

namespace lp {

// Page number allocation over the lesson bitmap and the lesson ranges. With
// `test_only` the first free number is returned and nothing changes;
// otherwise its bit is set, a stale source file of that number is moved to
// its ".old" name first (warning 202), and the range-limit warning ends the
// search. -1 when no number is free.
int allocate_page_number(Lpdb& db, UiPort& ui, EditorFlags flags, bool test_only);
// Clears the number's bit and deletes its source file (once committed).
StatusWord release_page_number(Lpdb& db, int number);

// The same over the popup bitmap and the first popup range.
int allocate_popup_number(Lpdb& db, UiPort& ui, bool test_only);
StatusWord release_popup_number(Lpdb& db, int number);

}  // namespace lp

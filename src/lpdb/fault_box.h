#pragma once
#include "lpdb/lpdb.h"
#include "shell/status_word.h"
#include "shell/ui_port.h"

namespace lp {

// Shows the failure of an operation on the database. When a file could not
// be opened, made or written (4, 6, 93 or 94), the box is that file's own
// message with its path, since the bare status does not say which of
// lpdb.dat, history.dat or the journal the disk refused.
void show_status(UiPort& ui, Lpdb& db, StatusWord status);

}  // namespace lp

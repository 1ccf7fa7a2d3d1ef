#pragma once
#include "frdb/cdb_catalog.h"
#include "shell/init_settings.h"
#include "shell/status_word.h"
#include "shell/ui_port.h"

namespace lp {

// Builds the catalogue from refer.lib, catsel.lib, malf.lib and frame.dat in
// the FRDBPATH directory (a prefix the names are appended to), showing the
// progress and every message on `ui`. Unresolved references are listed in
// frame.err there. Returns 0, 101 (frame.dat cannot be opened) or 102 (a
// fatal error in malf.lib or frame.dat).
StatusWord init_cdb_label(CdbCatalog& catalog, const InitSettings& settings, UiPort& ui);

}  // namespace lp

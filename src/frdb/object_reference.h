#pragma once
#include "frdb/cdb_catalog.h"
#include "frdb/frdb_lexer.h"
#include "frdb/frdb_load.h"

namespace lp {

// NAME = value / after OBJECT. A name found in the catalogue gives the cell
// the found entry's kind and body; a name not found is listed in frame.err
// and the cell shows the "*** ERROR ***" entry. True when resolved.
bool read_object_reference(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& cell);

}  // namespace lp

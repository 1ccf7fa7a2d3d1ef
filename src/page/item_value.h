#pragma once
#include <cstdint>

#include "cdb/cdb_value.h"

namespace lp {

struct CatalogEntry;
struct SELECTION;

// The item's value cell read in the form of the data type.
CdbValue cell_value(const SELECTION& item, DataType type);
// Empties the item's value cell and stores the value in it (texts cut to
// the cell).
void set_cell_value(SELECTION& item, const CdbValue& value);

// The menu that lists a predefined set or computation, else null.
const CatalogEntry* parent_menu_of(const CatalogEntry& entry);
// The item of a menu at `index` (from 0), or null.
const CatalogEntry* menu_item(const CatalogEntry& menu, std::int32_t index);

}  // namespace lp

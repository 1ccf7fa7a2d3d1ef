#pragma once
#include "cdb/cdb_value.h"
#include "page/step_records.h"

namespace lp {

// The item's value cell as a value of the type's form, and back.
CdbValue cell_value(const SELECTION& item, DataType type);
void set_cell_value(SELECTION& item, const CdbValue& value);

}  // namespace lp

#pragma once
#include <string>
#include <string_view>

#include "frdb/cdb_catalog.h"

namespace lp {

// Drops trailing zeros after the decimal point, keeping one digit after it:
// 2.500000 is 2.5, 3.000 is 3.0; a text without a point is kept.
std::string trim_number_text(std::string_view text);

// End of an INTEGER or REAL value input: SCALE and TRANSLATE become the
// display-to-CDB factor and offset, and the limits and default are given in
// CDB units (REAL limits rounded inwards to three decimals). Other types are
// left as read.
void convert_valinp_limits(CdbCatalog& catalog, ValinpBody& body);

// A malfunction node with FORMAT, SCALE, MINIMUM and MAXIMUM: the limits
// are scaled and SCALE inverted, in single precision.
void scale_malfunction_limits(CdbCatalog& catalog, ValinpBody& body);

}  // namespace lp

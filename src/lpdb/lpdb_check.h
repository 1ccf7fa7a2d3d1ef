#pragma once
#include <string>
#include <vector>

#include "lpdb/lpdb.h"

namespace lp {

// The invariants of an open database: directory, page and record offsets
// inside the file, bitmaps that match the pages and popups there are, popup
// records consistent with their slots, no page or popup number used twice.
// One line per problem; empty when there are none.
std::vector<std::string> check_lpdb(Lpdb& db);

}  // namespace lp

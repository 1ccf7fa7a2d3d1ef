#pragma once
#include <string>

namespace lp {

// "%.Nf" in the C locale, appended to `out`: the value rounded exactly,
// halves to even, as the C library rounds. Values whose digits fit in 64
// bits (every value a page holds) are rounded with integers; the others
// take the general conversion.
void append_fixed(std::string& out, double value, int decimals);

}  // namespace lp

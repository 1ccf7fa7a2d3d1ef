/*
 * Keeps a page's marker entries in order with a linear search at each insertion.
 */
#include "source/marker_table.h"

#include <algorithm>

namespace lp {

const MarkerEntry* MarkerTable::insert(const MarkerEntry& entry) {
  auto later = std::find_if(entries_.begin(), entries_.end(), [&](const MarkerEntry& e) {
    return e.row > entry.row || (e.row == entry.row && e.column > entry.column);
  });
  // Kept as an index because the insertion below may reallocate the vector. The pointer returned
  // holds only until the table changes again.
  std::ptrdiff_t at = later - entries_.begin();
  bool same = at > 0 && entries_[static_cast<std::size_t>(at - 1)].row == entry.row &&
              entries_[static_cast<std::size_t>(at - 1)].column == entry.column;
  entries_.insert(later, entry);
  return same ? &entries_[static_cast<std::size_t>(at - 1)] : nullptr;
}

}  // namespace lp

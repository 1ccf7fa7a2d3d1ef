/*
 * Sizes the map and frees its cells; negative counts become 0, which leaves it empty.
 */
#include "profile/occupancy_map.h"

#include <algorithm>

namespace lp {

void OccupancyMap::reset(int row_count, int column_count) {
  rows = std::clamp(row_count, 0, kProfileRowLimit + 1);
  columns = std::clamp(column_count, 0, kProfileColumnLimit + 1);
  cells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), map_cell::kFree);
}

}  // namespace lp

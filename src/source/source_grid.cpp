/*
 * Stores the written rows of a page in one row-by-row vector that grows downwards as text is put.
 */
#include "source/source_grid.h"

#include <algorithm>

namespace lp {

void SourceGrid::reset(int rows, int columns) {
  rows_ = std::max(rows, 0);
  columns_ = std::max(columns, 0);
  stored_rows_ = 0;
  cells_.clear();
  blank_row_.assign(static_cast<std::size_t>(columns_), ' ');
}

void SourceGrid::put(int row, int column, std::string_view text) {
  if (row < 0 || row >= rows_) return;
  if (row >= stored_rows_) {
    stored_rows_ = row + 1;
    // The rows skipped on the way become blank too: a first put on row 2 with 80 columns makes 240
    // cells.
    cells_.resize(index(stored_rows_, 0), ' ');
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    int c = column + static_cast<int>(i);
    if (c >= columns_) break;
    // Text may start left of the grid: "ABCD" at column -2 leaves "CD" in columns 0 and 1.
    if (c >= 0) cells_[index(row, c)] = text[i];
  }
}

int SourceGrid::last_non_blank(int row, int limit) const {
  if (row < 0 || row >= rows_) return -1;
  for (int c = std::min(limit, columns_) - 1; c >= 0; --c) {
    if (at(row, c) != ' ') return c;
  }
  return -1;
}

}  // namespace lp

#pragma once
#include <cstdint>
#include <vector>

namespace lp {

// Cell values of the occupancy map; summed as signed 8-bit costs.
namespace map_cell {
inline constexpr std::uint8_t kFree = 0;
inline constexpr std::uint8_t kArrow = 1;
inline constexpr std::uint8_t kLine = 2;
inline constexpr std::uint8_t kBox = 4;
inline constexpr std::uint8_t kForbidden = 8;
inline constexpr std::uint8_t kBelowLine = 255;  // -1
inline constexpr std::uint8_t kAboveLine = 254;  // -2
inline constexpr std::uint8_t kMargin = 251;     // -5
}  // namespace map_cell

// The largest profile page a page source file holds.
inline constexpr int kProfileRowLimit = 80;
inline constexpr int kProfileColumnLimit = 750;

// One byte per cell of the profile page, in the page model's cells (rows
// from 0, columns from 0).
struct OccupancyMap {
  int rows = 0;
  int columns = 0;
  std::vector<std::uint8_t> cells;

  // A zero map of the size, limited to one cell beyond the largest page.
  void reset(int row_count, int column_count);
  bool inside(int row, int column) const {
    return row >= 0 && row < rows && column >= 0 && column < columns;
  }
  std::uint8_t at(int row, int column) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
  std::uint8_t& at(int row, int column) {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
  // Sets a cell inside the map unless it is forbidden.
  void mark(int row, int column, std::uint8_t value) {
    if (!inside(row, column)) return;
    std::uint8_t& cell = at(row, column);
    if (cell != map_cell::kForbidden) cell = value;
  }
  // The cost of a cell: its value read as a signed byte.
  int cost(int row, int column) const { return static_cast<std::int8_t>(at(row, column)); }
};

}  // namespace lp

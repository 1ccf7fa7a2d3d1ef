#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lp {

// The page's text rows while a source file is written or read: a rectangle
// of characters, blank when cleared. Text pages have 750 rows of 80
// columns, profile and popup pages 80 rows of 750. A page fills a few
// rows of them: rows are stored only up to the last one written, the rest
// read as blank.
class SourceGrid {
 public:
  void reset(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool inside(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
  }
  char at(int row, int column) const {
    return row < stored_rows_ ? cells_[index(row, column)] : ' ';
  }
  // Lays text from (row, column); what falls outside the grid is dropped.
  void put(int row, int column, std::string_view text);
  std::string_view row_text(int row) const {
    if (row >= stored_rows_) return blank_row_;
    return {cells_.data() + index(row, 0), static_cast<std::size_t>(columns_)};
  }
  // Column of the last non-blank cell before `limit` on the row, or -1.
  int last_non_blank(int row, int limit) const;

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
  int rows_ = 0;
  int columns_ = 0;
  int stored_rows_ = 0;
  std::vector<char> cells_;
  std::string blank_row_;
};

}  // namespace lp

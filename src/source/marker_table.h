#pragma once
#include <vector>

namespace lp {

struct TEXTBOX;

// One marker group placed on a profile or popup page.
struct MarkerEntry {
  int box_index = 0;  // position of the box in the page's list
  int row = 0;
  int column = 0;
  const TEXTBOX* box = nullptr;
};

// The marker groups of a profile or popup page, ordered by row and then
// column: the order in which their statements are written.
class MarkerTable {
 public:
  // Inserts after every entry that does not come later; answers the entry
  // already at the same row and column, or null.
  const MarkerEntry* insert(const MarkerEntry& entry);
  const std::vector<MarkerEntry>& entries() const { return entries_; }
  void clear() { entries_.clear(); }

 private:
  std::vector<MarkerEntry> entries_;
};

}  // namespace lp

/*
 * Fills the slots of a page range list, flags a range that overlaps one in a lower slot, and sorts
 * the slots in use by low bound.
 */
#include "shell/page_ranges.h"

#include <algorithm>
#include <utility>

namespace lp {
namespace {

bool inside(std::uint16_t page, const PageRange& range) {
  return page >= range.low && page <= range.high;
}

}  // namespace

bool ranges_overlap(const PageRange& a, const PageRange& b) {
  // Testing both directions catches containment: for 1-10 and 3-5 neither end of the first lies in
  // the second, but 3 lies in the first.
  return inside(a.low, b) || inside(a.high, b) || inside(b.low, a) || inside(b.high, a);
}

void store_range(PageRangeList& list, int slot, std::uint16_t low, std::uint16_t high) {
  if (slot < 0 || slot >= kRangeSlots) return;
  // Must come before the overlap test, since inside() matches nothing when low exceeds high.
  if (high < low) std::swap(low, high);
  auto index = static_cast<std::size_t>(slot);
  list.ranges[index] = {low, high};
  for (std::size_t below = 0; below < index; ++below) {
    if (ranges_overlap(list.ranges[below], list.ranges[index])) list.overlap = true;
  }
  list.count = slot + 1;
}

void sort_ranges(PageRangeList& list) {
  int count = std::clamp(list.count, 0, kRangeSlots);
  if (count < 2) return;
  std::stable_sort(list.ranges.begin(), list.ranges.begin() + count,
                   [](const PageRange& a, const PageRange& b) { return a.low < b.low; });
}

}  // namespace lp

#pragma once
#include <cstdint>

#include "shell/init_settings.h"

namespace lp {

// Two ranges overlap when an end of one lies inside the other, bounds included.
bool ranges_overlap(const PageRange& a, const PageRange& b);

// Stores low : high (swapped when given the wrong way round) in `slot` and
// sets the overlap flag when it overlaps a slot below it. The count becomes
// slot + 1. A slot beyond the list is dropped.
void store_range(PageRangeList& list, int slot, std::uint16_t low, std::uint16_t high);

// Orders the first `count` slots by low bound; equal low bounds keep their
// order.
void sort_ranges(PageRangeList& list);

}  // namespace lp

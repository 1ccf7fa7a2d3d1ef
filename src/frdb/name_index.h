#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace lp {

struct CatalogEntry;

inline constexpr std::size_t kNameBuckets = 513;

// Bucket of a name, 0 to 512: products of character triples and the last
// characters, summed over signed 8-bit characters in 32-bit arithmetic.
std::size_t frdb_hash(std::string_view name);

// Catalogue entries by name; a bucket keeps its entries in registration
// order, so the first registered under a name is the one found.
class NameIndex {
 public:
  void add(CatalogEntry& entry);
  CatalogEntry* find(std::string_view name) const;

 private:
  std::array<std::vector<CatalogEntry*>, kNameBuckets> buckets_;
};

}  // namespace lp

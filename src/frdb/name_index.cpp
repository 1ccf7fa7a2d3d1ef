/*
 * Files catalogue entries in hash buckets and finds them by comparing full names within one
 * bucket. An entry's name must be final before it is added, since a later change would leave it in
 * the old bucket.
 */
#include "frdb/name_index.h"

#include <cstdint>

#include "frdb/cdb_catalog.h"

namespace lp {
namespace {

// Characters count as signed 8-bit values, as the index always has; the
// sums wrap in 32 bits.
std::uint32_t signed_char(char c) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
}

}  // namespace

std::size_t frdb_hash(std::string_view name) {
  const std::size_t length = name.size();
  std::uint32_t sum = 0;
  for (std::size_t i = 2; i < length; i += 3) {
    // "abcd" gives 97 * 98 * 99 = 941094 for the triple, plus 100 for the d: 941194, bucket 352.
    sum += signed_char(name[i]) * signed_char(name[i - 1]) * signed_char(name[i - 2]);
  }
  for (std::size_t i = length - length % 3; i < length; ++i) sum += signed_char(name[i]);
  const std::int32_t remainder =
      static_cast<std::int32_t>(sum) % static_cast<std::int32_t>(kNameBuckets);
  // A negative sum leaves a negative remainder: -1 becomes bucket 512.
  return static_cast<std::size_t>(
      remainder < 0 ? remainder + static_cast<std::int32_t>(kNameBuckets) : remainder);
}

void NameIndex::add(CatalogEntry& entry) {
  buckets_[frdb_hash(entry.name.view())].push_back(&entry);
}

CatalogEntry* NameIndex::find(std::string_view name) const {
  for (CatalogEntry* entry : buckets_[frdb_hash(name)]) {
    if (entry->name.view() == name) return entry;
  }
  return nullptr;
}

}  // namespace lp

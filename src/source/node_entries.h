#pragma once
#include <string_view>

#include "frdb/cdb_catalog.h"
#include "page/step_records.h"

namespace lp {

// Kinds of the entry a list item refers to, as the generator tells them
// apart. Kind 3 is a variable malfunction node of the catalogue.
namespace node_kind {
inline constexpr int kNone = 0;
inline constexpr int kValinp = 1;
inline constexpr int kPredset = 2;
inline constexpr int kVarMalf = 3;
inline constexpr int kMenu = 6;
inline constexpr int kDirectLabel = 9;
inline constexpr int kVarMalfLabel = 10;
inline constexpr int kComputation = 13;
}  // namespace node_kind

int node_kind_of(const CatalogEntry* entry);
inline int node_kind_of(const SELECTION& item) {
  return node_kind_of(item.entry.get());
}

// The element a category selection names (its value is the position), or
// null when the position is past the end of the category's list.
const CatalogEntry* category_element(const SELECTION& item);
// The first element of the selection's category, or null.
const CatalogEntry* category_first(const SELECTION& item);

// The CDB label of a value input, a direct label or a variable malfunction.
std::string_view entry_label(const CatalogEntry& entry);
// The frame database name of a node; empty for direct labels.
std::string_view node_name(const CatalogEntry& entry);

}  // namespace lp

#pragma once
#include <string_view>

namespace lp {

struct CatalogEntry;

// The TEXT of an entry of any kind (empty for labels typed by the user).
std::string_view entry_title(const CatalogEntry& entry);
// The HELP of an entry; computations and typed labels have none.
std::string_view entry_help(const CatalogEntry& entry);

}  // namespace lp

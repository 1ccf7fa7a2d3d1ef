#pragma once
#include <string_view>

#include "frdb/cdb_catalog.h"
#include "page/step_records.h"

namespace lp {

// A CDB label typed by the user: an entry of kind 9 (selection, criterion,
// automatic sequence) or 10 (variable malfunction) whose body holds the
// label upper-cased. It lives as long as an item refers to it.
EntryRef make_direct_label(EntryKind kind, std::string_view label);
// The same from a page's pool.
EntryRef make_direct_label(RecordPool& pool, EntryKind kind, std::string_view label);

// The label of a direct label, else the entry's name.
std::string_view entry_name(const CatalogEntry& entry);

bool is_direct_label(const CatalogEntry& entry);

}  // namespace lp

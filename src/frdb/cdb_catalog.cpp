/*
 * Creates and owns the catalogue's entries and bodies. Each new entry is tied by pointer to a body
 * in the deque of its type, and since deques do not move elements on append, those pointers hold
 * while the catalogue grows. An entry can be found by name only after add_frdb_entry, which
 * callers run separately.
 */
#include "frdb/cdb_catalog.h"

namespace lp {

ValueNode value_node(const ValinpBody& body) {
  return {body.data_type, body.MINIMUM.optional(), body.MAXIMUM.optional()};
}

// The error entry is never added to the index, so no name in the files can resolve to it.
CdbCatalog::CdbCatalog() {
  CatalogEntry& error = new_entry(EntryKind::VALINP);
  body_of<ValinpBody>(error)->TEXT = store_text("*** ERROR ***");
  error_entry_ = &error;
}

CatalogEntry& CdbCatalog::new_entry(EntryKind kind) {
  CatalogEntry& entry = entries_.emplace_back();
  entry.kind = kind;
  switch (kind) {
    case EntryKind::VALINP:
      entry.body = &valinps_.emplace_back();
      break;
    case EntryKind::PREDSET:
      entry.body = &predsets_.emplace_back();
      break;
    case EntryKind::MENU:
      entry.body = &menus_.emplace_back();
      break;
    case EntryKind::FRAME:
      entry.body = &frames_.emplace_back();
      break;
    case EntryKind::COMPUTATION:
      entry.body = &computations_.emplace_back();
      break;
    // The body stays std::monostate, for which body_of returns null.
    case EntryKind::DIRECT_LABEL:
    case EntryKind::VARMALF_LABEL:
      break;
  }
  return entry;
}

// Copies the body pointer, not the body, so a change made through either entry shows in both.
CatalogEntry& CdbCatalog::keep_entry(const CatalogEntry& cell) {
  return entries_.emplace_back(cell);
}

CatalogEntry* find_frdb_entry(const CdbCatalog& catalog, std::string_view name) {
  return catalog.index.find(name);
}

void add_frdb_entry(CdbCatalog& catalog, CatalogEntry& entry) {
  catalog.index.add(entry);
}

}  // namespace lp

/*
 * Looks up the name of an OBJECT reference at the moment it is read, so the entry meant must
 * already be registered; a reference that comes before it stays unresolved.
 */
#include "frdb/object_reference.h"

#include "frdb/frdb_parse.h"

namespace lp {

bool read_object_reference(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& cell) {
  frdb_expect(lexer, FrdbToken::NAME);
  frdb_read_value(lexer);
  cell.name = load.text(lexer.last_word());
  frdb_expect(lexer, FrdbToken::Slash);
  if (const CatalogEntry* found = find_frdb_entry(load.catalog, cell.name.view())) {
    cell.kind = found->kind;
    cell.body = found->body;
    return true;
  }
  load.note_unresolved(cell.name.view());
  cell.kind = EntryKind::VALINP;
  cell.body = load.catalog.error_entry().body;
  return false;
}

}  // namespace lp

// refer.lib: library nodes, reachable only by name (OBJECT references).
#include "frdb/frdb_files.h"
#include "frdb/frdb_parse.h"
#include "frdb/node_statements.h"
#include "shell/message_numbers.h"

namespace lp {

// Searches for a slash and lets the keyword after it choose the statement reader. The readers'
// results are not needed: a statement cut short is not registered, and the search goes on from
// where it stopped.
StatusWord read_refer_lib(FrdbLoad& load, const std::string& path) {
  FrdbLexer lexer(load.ui);
  if (!lexer.open(path)) return msg::kInitCdbLabelFailed;
  while (lexer.token() != FrdbToken::EndOfFile) {
    if (!frdb_accept(lexer, FrdbToken::Slash)) {
      lexer.next_token();
      continue;
    }
    // Any other token after the "/" is looked at again.
    switch (lexer.token()) {
      case FrdbToken::DECIMAL:
      case FrdbToken::BOOLEAN: {
        CatalogEntry& entry = load.catalog.new_entry(EntryKind::VALINP);
        // Set before the attributes, so a FORMAT in the statement can still replace it.
        if (lexer.token() == FrdbToken::BOOLEAN)
          body_of<ValinpBody>(entry)->data_type = DataType::BOOLEAN;
        lexer.next_token();
        read_valinp_statement(load, lexer, entry);
        break;
      }
      case FrdbToken::SETVALUE:
        lexer.next_token();
        read_predset_statement(load, lexer, load.catalog.new_entry(EntryKind::PREDSET));
        break;
      case FrdbToken::COMPUTATION:
        lexer.next_token();
        read_computation_statement(load, lexer, load.catalog.new_entry(EntryKind::COMPUTATION));
        break;
      // The token is not consumed here, so in "/ / DECIMAL" the second slash starts a statement.
      default:
        break;
    }
  }
  return kOk;
}

}  // namespace lp

// catsel.lib: category menus, each a list of predefined sets and
// computations of which the author picks one.
#include "frdb/frdb_files.h"
#include "frdb/frdb_parse.h"
#include "frdb/node_statements.h"
#include "frdb/object_reference.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

using T = FrdbToken;

// body_of gives null for a body of another type, so at most one of the two assignments runs. The
// pointer goes into the body, which a reference shares with its original, so an entry listed in
// two menus points to the later one from both places.
void set_parent_menu(CatalogEntry& item, CatalogEntry& menu) {
  if (auto* predset = body_of<PredsetBody>(item)) predset->parent_menu = &menu;
  if (auto* computation = body_of<ComputationBody>(item)) computation->parent_menu = &menu;
}

// Takes the attributes in a fixed order: NAME, TEXT, then HELP if present. The comma before HELP
// may be absent, and body.HELP stays empty when the keyword does not follow.
void read_menu_header(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& menu, MenuBody& body) {
  frdb_expect(lexer, T::START_MENU);
  frdb_expect(lexer, T::NAME);
  frdb_read_value(lexer);
  menu.name = load.text(lexer.last_word());
  frdb_expect(lexer, T::Comma);
  frdb_expect(lexer, T::TEXT);
  frdb_read_value(lexer);
  body.TEXT = load.text(lexer.last_word());
  frdb_accept(lexer, T::Comma);
  if (frdb_accept(lexer, T::HELP)) {
    frdb_read_value(lexer);
    body.HELP = load.text(lexer.last_word());
  }
  frdb_expect(lexer, T::Slash);
}

// One item of the menu at the current token; false when the token is none.
bool read_menu_item(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& menu, MenuBody& body) {
  switch (lexer.token()) {
    case T::SETVALUE: {
      lexer.next_token();
      CatalogEntry& item = load.catalog.new_entry(EntryKind::PREDSET);
      // Listed before its statement is read, so the item keeps its place in the menu whatever the
      // statement holds. The pointer stays valid because catalogue entries never move.
      body.items.push_back(&item);
      read_predset_statement(load, lexer, item);
      set_parent_menu(item, menu);
      return true;
    }
    case T::COMPUTATION: {
      lexer.next_token();
      CatalogEntry& item = load.catalog.new_entry(EntryKind::COMPUTATION);
      body.items.push_back(&item);
      read_computation_statement(load, lexer, item);
      set_parent_menu(item, menu);
      return true;
    }
    case T::OBJECT: {
      lexer.next_token();
      // The cell is local and the menu stores pointers, hence the lasting copy made by keep_entry
      // below.
      CatalogEntry cell;
      // An unresolved reference stays in the menu as "*** ERROR ***".
      if (read_object_reference(load, lexer, cell)) set_parent_menu(cell, menu);
      body.items.push_back(&load.catalog.keep_entry(cell));
      return true;
    }
    default:
      return false;
  }
}

// The menu enters the name index only after its items are read, so a lookup by name cannot return
// it while they are being resolved.
void read_menu_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& menu) {
  MenuBody& body = *body_of<MenuBody>(menu);
  read_menu_header(load, lexer, menu, body);
  bool ended = false;
  while (!ended && !frdb_accept(lexer, T::END_MENU)) {
    if (lexer.token() == T::EndOfFile) {
      // The menu ends with the file; what it listed is kept.
      lexer.report("END_MENU expected");
      ended = true;
    } else if (!read_menu_item(load, lexer, menu, body)) {
      // Each pass must consume something or the loop would not end. A "/" in front of an item
      // keyword matches no case in read_menu_item and is passed over here.
      lexer.next_token();
    }
  }
  // At the end of the file there is no "/" left to ask for, and the missing END_MENU has already
  // been reported.
  if (!ended) frdb_expect(lexer, T::Slash);
  add_frdb_entry(load.catalog, menu);
  load.catalog.menus.push_back(&menu);
}

}  // namespace

// Outside a menu, every "/" is taken as the start of one and the tokens before it are dropped. A
// menu cut short by the end of the file also ends this loop, since the lexer keeps returning
// EndOfFile.
StatusWord read_catsel_lib(FrdbLoad& load, const std::string& path) {
  FrdbLexer lexer(load.ui);
  if (!lexer.open(path)) return msg::kInitCdbLabelFailed;
  while (lexer.token() != T::EndOfFile) {
    if (frdb_accept(lexer, T::Slash)) {
      read_menu_statement(load, lexer, load.catalog.new_entry(EntryKind::MENU));
    } else {
      lexer.next_token();
    }
  }
  return kOk;
}

}  // namespace lp

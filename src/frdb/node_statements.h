#pragma once
#include "frdb/cdb_catalog.h"
#include "frdb/frdb_lexer.h"
#include "frdb/frdb_load.h"

namespace lp {

// Each reader starts at the first attribute after its statement keyword and
// fills `entry`. A complete statement (closed by "/") gets its end
// processing and is registered under its name; a statement abandoned by an
// unexpected token keeps what was read and is not registered. Returns
// whether the statement was complete.
bool read_valinp_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry);
bool read_predset_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry);
bool read_computation_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry);

// The data type a FORMAT value gives, or none (the type is then unchanged).
std::optional<DataType> format_data_type(std::string_view format);

}  // namespace lp

#pragma once
#include <cstdint>
#include <string_view>

#include "frdb/cdb_catalog.h"
#include "page/step_records.h"

// Values of frame database nodes as the records carry them.
namespace lp::pgsread {

// Stores a value input's value by the node's data type: `text` is the
// value's exact text (for text values), `field` the record from the value
// on (numbers stop at the first character that is not theirs). False for a
// type outside 1 to 9.
bool store_valinp_value(SELECTION& item, DataType type, std::string_view text,
                        std::string_view field);

// The node's position (from 0) in the item list of its parent menu; 0
// without one.
std::int32_t menu_position(const CatalogEntry& node);

// The data type byte of an item on the node: a value input's data type,
// else the node's kind.
std::uint8_t node_data_type(const CatalogEntry& node);

}  // namespace lp::pgsread

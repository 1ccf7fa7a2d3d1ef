/*
 * Converts the text of a record's value to the form its node's type calls for, and finds a node's
 * place in its parent menu. Bad input is mostly absorbed: a latitude or longitude that cannot be
 * parsed becomes 0, and only an unlisted type is reported as a failure.
 */
#include "source/node_values.h"

#include "cdb/latlon_text.h"
#include "cdb/number_text.h"
#include "source/source_fields.h"

namespace lp::pgsread {

namespace {

float latlon(LatLonKind kind, std::string_view field) {
  return parse_latlon(kind, field).value_or(0.0F);
}

// An entry matches by its own address or by sharing the same body. The result 0 stands both for
// the first place and for not found, so callers cannot tell the two apart.
template <class Body>
std::int32_t position_in(const CatalogEntry& node, const Body* body) {
  if (!body || !body->parent_menu) return 0;
  const MenuBody* menu = body_of<MenuBody>(*body->parent_menu);
  if (!menu) return 0;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const CatalogEntry* item = menu->items[i];
    if (item == &node || (item && body_of<Body>(*item) == body))
      return static_cast<std::int32_t>(i);
  }
  return 0;
}

}  // namespace

bool store_valinp_value(SELECTION& item, DataType type, std::string_view text,
                        std::string_view field) {
  switch (type) {
    case DataType::ALPHANUMERIC:
      set_value_text(item, text);
      return true;
    case DataType::DEGREES:
    case DataType::REAL:
    case DataType::TIME:
      set_value_real(item, to_float(real_or_zero(field)));
      return true;
    case DataType::BOOLEAN:
      // Only the part before the first comma counts: "OFF,ON" gives 0 and "ON,OFF" gives 1. Text
      // without OFF gives 1.
      set_value_int(item, contains(field.substr(0, field.find(',')), "OFF") ? 0 : 1);
      return true;
    case DataType::LATITUDE:
      set_value_real(item, latlon(LatLonKind::Latitude, field));
      return true;
    case DataType::LONGITUDE:
      set_value_real(item, latlon(LatLonKind::Longitude, field));
      return true;
    case DataType::INTEGER:
    case DataType::OCTAL:
      set_value_int(item, field_number(field));
      return true;
    default:
      return false;
  }
}

std::int32_t menu_position(const CatalogEntry& node) {
  if (node.kind == EntryKind::PREDSET) return position_in(node, body_of<PredsetBody>(node));
  if (node.kind == EntryKind::COMPUTATION) return position_in(node, body_of<ComputationBody>(node));
  return 0;
}

// The byte holds values of two different enumerations, so it can be interpreted only together with
// the node's kind.
std::uint8_t node_data_type(const CatalogEntry& node) {
  if (const ValinpBody* body = body_of<ValinpBody>(node)) {
    return static_cast<std::uint8_t>(body->data_type);
  }
  return static_cast<std::uint8_t>(node.kind);
}

}  // namespace lp::pgsread

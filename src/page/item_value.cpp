/*
 * Moves values between an item's cell and a typed CdbValue, and looks up menus and their elements
 * in the catalog. The cell does not say what it holds: the reader must pass the data type that was
 * used for writing.
 */
#include "page/item_value.h"

#include <string>

#include "frdb/cdb_catalog.h"
#include "page/step_records.h"

namespace lp {

// Types whose form is neither integer nor real are read as text.
CdbValue cell_value(const SELECTION& item, DataType type) {
  switch (value_form(type)) {
    case ValueForm::Integer:
      return value_int(item);
    case ValueForm::Real:
      return value_real(item);
    default:
      return std::string(value_text(item));
  }
}

// The alternative held by `value` decides the form written; the item's data_type is left alone.
void set_cell_value(SELECTION& item, const CdbValue& value) {
  // A shorter text must not keep the tail of the one before it.
  item.value = {};
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    set_value_int(item, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    set_value_real(item, *real);
  } else {
    set_value_text(item, std::get<std::string>(value));
  }
}

// Other kinds of entry have neither body and give null.
const CatalogEntry* parent_menu_of(const CatalogEntry& entry) {
  if (const PredsetBody* predset = body_of<PredsetBody>(entry)) return predset->parent_menu;
  if (const ComputationBody* computation = body_of<ComputationBody>(entry)) {
    return computation->parent_menu;
  }
  return nullptr;
}

// A menu of 3 items accepts 0 to 2; an entry that is not a menu also gives null.
const CatalogEntry* menu_item(const CatalogEntry& menu, std::int32_t index) {
  const MenuBody* body = body_of<MenuBody>(menu);
  if (!body || index < 0 || static_cast<std::size_t>(index) >= body->items.size()) return nullptr;
  return body->items[static_cast<std::size_t>(index)];
}

}  // namespace lp

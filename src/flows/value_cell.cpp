/*
 * Moves a value between an item and a CdbValue, choosing integer, real or text by the data type
 * when reading and by the alternative held when writing.
 */
#include "flows/value_cell.h"

#include <string>

namespace lp {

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

void set_cell_value(SELECTION& item, const CdbValue& value) {
  // Cleared first, so nothing of an earlier value remains.
  item.value = {};
  if (const auto* i = std::get_if<std::int32_t>(&value)) set_value_int(item, *i);
  if (const auto* r = std::get_if<float>(&value)) set_value_real(item, *r);
  if (const auto* t = std::get_if<std::string>(&value)) set_value_text(item, *t);
}

}  // namespace lp

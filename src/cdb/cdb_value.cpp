/*
 * Converts held values to whole numbers, reals and texts, builds their display text, and shows
 * refusals as error boxes. The data type alone picks the display form, and the value_as functions
 * then convert from whichever form is held, so a value whose form does not match its type is still
 * shown.
 */
#include "cdb/cdb_value.h"

#include "cdb/latlon_text.h"
#include "cdb/number_text.h"
#include "cdb/time_text.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {

void show_refusal(UiPort& ui, const Refusal& refusal) {
  // The free text is passed on only with this number; for others it is dropped.
  if (refusal.number == msg::kDetailOnly) {
    show_error(ui, msg::kDetailOnly, refusal.text);
  } else {
    show_error(ui, refusal.number);
  }
}

std::int32_t value_as_integer(const CdbValue& value) {
  if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (auto* f = std::get_if<float>(&value)) return truncate_to_int32(*f);
  // Only the text form is left here, so std::get cannot throw.
  return leading_integer(std::get<std::string>(value));
}

double value_as_real(const CdbValue& value) {
  if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (auto* f = std::get_if<float>(&value)) return *f;
  return real_or_zero(std::get<std::string>(value));
}

std::string value_as_text(const CdbValue& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (auto* i = std::get_if<std::int32_t>(&value)) return integer_text(*i);
  // A real always gets three decimals: 2.5 becomes 2.500.
  return fixed_text(std::get<float>(value), 3);
}

std::string format_cdb_value(DataType type, const CdbValue& value, const InitSettings& settings) {
  const bool decimal_minutes = settings.flags.LATLON_FORMAT;
  switch (type) {
    case DataType::ALPHANUMERIC:
      return value_as_text(value);
    case DataType::DEGREES:
      return fixed_text(value_as_real(value), 1);
    case DataType::BOOLEAN:
      return value_as_integer(value) != 0 ? "ON" : "OFF";
    case DataType::LATITUDE:
      return format_latlon(LatLonKind::Latitude, value_as_real(value), decimal_minutes);
    case DataType::LONGITUDE:
      return format_latlon(LatLonKind::Longitude, value_as_real(value), decimal_minutes);
    case DataType::REAL:
      return fixed_text(value_as_real(value), 3);
    case DataType::TIME:
      return format_time_text(value_as_real(value));
    case DataType::OCTAL:
      return octal_text(value_as_integer(value));
    // Types without a case of their own, UNDEFINED among them, are shown as whole numbers.
    default:
      return integer_text(value_as_integer(value));
  }
}

}  // namespace lp

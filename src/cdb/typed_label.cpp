/*
 * Turns the text typed for a label into a value of the chosen type. The form of numbers and
 * Booleans is tested before conversion, since the number readers alone would accept any text and
 * return 0.
 */
#include "cdb/typed_label.h"

#include <algorithm>

#include "cdb/number_text.h"

namespace lp {
namespace {

using Outcome = ValueEntry::Outcome;

// An optional "-" followed only by digits and points.
bool looks_numeric(std::string_view text) {
  // A plus sign, a blank or an exponent is therefore refused. Empty text passes and later reads as
  // 0.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

std::string upper_cased(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

ValueEntry typed_label_value(DataType type, std::string_view text) {
  switch (type) {
    case DataType::REAL:
    case DataType::INTEGER:
      if (!looks_numeric(text)) return {Outcome::Refused, {}, kValueTypeMismatch};
      if (type == DataType::REAL)
        return {Outcome::Value, to_float(real_or_zero(text)), std::nullopt};
      // A decimal part is accepted and dropped: "12.7" is stored as 12.
      return {Outcome::Value, leading_integer(text), std::nullopt};
    case DataType::BOOLEAN: {
      // Folding the case first lets "on" match, and the upper-case form is what gets stored.
      std::string value = upper_cased(text);
      if (value != "ON" && value != "OFF") return {Outcome::Refused, {}, kWrongBoolean};
      return {Outcome::Value, std::move(value), std::nullopt};
    }
    case DataType::ALPHANUMERIC:
      return {Outcome::Value, std::string(text.substr(0, kValueTextCapacity)), std::nullopt};
    default:
      return {Outcome::Refused, {}, kDatatypeNotDefined};
  }
}

}  // namespace lp

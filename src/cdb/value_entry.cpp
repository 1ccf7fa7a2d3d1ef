/*
 * Turns typed text into a value, a removal or a refusal, following the node's type and limits.
 * Text, degrees and octal have their own paths; the remaining numeric types go through a TypeRule
 * that bundles a parser, a limit reader, a failure message and a stored form. Numbers are compared
 * with their limits as doubles and narrowed only afterwards. The node is read and not changed, so
 * the caller applies the returned entry.
 */
#include "cdb/value_entry.h"

#include <algorithm>
#include <functional>

#include "cdb/latlon_text.h"
#include "cdb/number_text.h"
#include "cdb/time_text.h"

namespace lp {
namespace {

using Outcome = ValueEntry::Outcome;

ValueEntry value_of(CdbValue value) {
  return {Outcome::Value, std::move(value), std::nullopt};
}
ValueEntry refused(const Refusal& refusal) {
  return {Outcome::Refused, {}, refusal};
}
ValueEntry unchanged() {
  return {};
}

// Leading blanks stay, since they may be part of an alphanumeric value.
std::string_view without_trailing_blanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string cut_to_cell(std::string_view text) {
  return std::string(text.substr(0, kValueTextCapacity));
}

// A negative or non-numeric limit counts as 0 and a large one as the cell's capacity, so "200"
// becomes 81 and padding to a limit cannot outgrow the cell.
std::size_t length_limit(std::string_view limit) {
  return static_cast<std::size_t>(
      std::clamp<std::int32_t>(leading_integer(limit), 0, kValueTextCapacity));
}

// A limit read by the type's own rule; none when it is absent or does not
// parse. `failed` tells the two apart.
using LimitReader = std::function<std::optional<double>(std::string_view)>;

struct Limit {
  std::optional<double> value;
  bool failed = false;
};

// An absent limit has no value and is not marked failed; a present one that does not parse has no
// value and is marked failed.
Limit read_limit(const std::optional<std::string_view>& text, const LimitReader& read) {
  if (!text) return {};
  auto value = read(*text);
  return {value, !value.has_value()};
}

// Text without a number reads as 0 here, so this kind of limit is not reported as failed. The same
// holds for as_real_limit.
std::optional<double> as_integer_limit(std::string_view text) {
  return leading_integer(text);
}
std::optional<double> as_real_limit(std::string_view text) {
  return real_or_zero(text);
}
// The returned function keeps the kind, which lets rule_of use it both as the parser of the typed
// text and as the reader of its limits.
LimitReader latlon_limit(LatLonKind kind) {
  return [kind](std::string_view text) -> std::optional<double> {
    auto value = parse_latlon(kind, text);
    return value ? std::optional<double>(*value) : std::nullopt;
  };
}
std::optional<double> as_time_limit(std::string_view text) {
  auto value = parse_time_text(text);
  return value ? std::optional<double>(*value) : std::nullopt;
}

// Raised to the minimum, then lowered to the maximum.
double clamp_to(double value, const Limit& low, const Limit& high) {
  // When the limits are reversed the maximum wins: with 10 as minimum and 5 as maximum, 7 is
  // raised to 10 and then lowered to 5. std::clamp would be undefined for such a pair.
  if (low.value && value < *low.value) value = *low.value;
  if (high.value && value > *high.value) value = *high.value;
  return value;
}

// Both limits are inclusive, and a limit without a value excludes nothing.
bool outside(double value, const Limit& low, const Limit& high) {
  return (low.value && value < *low.value) || (high.value && value > *high.value);
}

// How a parsed, typed-in value is read: number kind, parser and limit reader.
struct TypeRule {
  std::function<std::optional<double>(std::string_view)> parse;
  LimitReader limit;
  Refusal parse_failure;
  ValueForm form;
};

std::optional<TypeRule> rule_of(DataType type) {
  auto real = [](std::string_view t) -> std::optional<double> { return real_or_zero(t); };
  auto integer = [](std::string_view t) -> std::optional<double> { return leading_integer(t); };
  switch (type) {
    case DataType::INTEGER:
      // The integer and real parsers return a number for any text, so their empty refusal is not
      // used.
      return TypeRule{integer, as_integer_limit, {}, ValueForm::Integer};
    case DataType::REAL:
      return TypeRule{real, as_real_limit, {}, ValueForm::Real};
    case DataType::LATITUDE:
      return TypeRule{latlon_limit(LatLonKind::Latitude), latlon_limit(LatLonKind::Latitude),
                      kLatitudeFormat, ValueForm::Real};
    case DataType::LONGITUDE:
      return TypeRule{latlon_limit(LatLonKind::Longitude), latlon_limit(LatLonKind::Longitude),
                      kLongitudeFormat, ValueForm::Real};
    case DataType::TIME:
      return TypeRule{as_time_limit, as_time_limit, kTimeFormat, ValueForm::Real};
    default:
      // A type without a rule, such as BOOLEAN, makes both entry functions return Unchanged.
      return std::nullopt;
  }
}

CdbValue held(double value, ValueForm form) {
  if (form == ValueForm::Integer) return truncate_to_int32(value);
  return to_float(value);
}

bool all_octal_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '7'; });
}

ValueEntry clamped_text(const ValueNode& node, std::string_view text) {
  std::string value = cut_to_cell(text);
  // Brings the text to exactly the maximum length, by cutting or by padding with blanks: with a
  // MAXIMUM of 5, "AB" gains three blanks.
  if (node.MAXIMUM) value.resize(length_limit(*node.MAXIMUM), ' ');
  // The length compared is the one after padding. With only a MINIMUM of 3, "AB" still has two
  // characters, so an empty value is returned together with the notice.
  if (node.MINIMUM && value.size() < length_limit(*node.MINIMUM)) {
    return {Outcome::Value, std::string(), kOutOfRange};
  }
  return value_of(std::move(value));
}

ValueEntry checked_text(const ValueNode& node, std::string_view text) {
  std::string value = cut_to_cell(text);
  // Lengths are tested before padding, unlike in clamped_text, so "AB" is refused for a MINIMUM of
  // 3 even when a MAXIMUM is given.
  if ((node.MINIMUM && value.size() < length_limit(*node.MINIMUM)) ||
      (node.MAXIMUM && value.size() > length_limit(*node.MAXIMUM))) {
    return refused(kOutOfRange);
  }
  if (node.MAXIMUM) value.resize(length_limit(*node.MAXIMUM), ' ');
  return value_of(std::move(value));
}

ValueEntry clamped_octal(const ValueNode& node, std::string_view text) {
  if (!all_octal_digits(text)) return refused(kOctalInput);
  Limit low = read_limit(node.MINIMUM, as_integer_limit);
  Limit high = read_limit(node.MAXIMUM, as_integer_limit);
  // The typed text is base 8 but the limits are base 10: "17" is 15, and a MAXIMUM of "10" lowers
  // it to ten.
  return value_of(truncate_to_int32(clamp_to(leading_octal(text), low, high)));
}

ValueEntry checked_octal(const ValueNode& node, std::string_view text) {
  Limit low = read_limit(node.MINIMUM, as_integer_limit);
  Limit high = read_limit(node.MAXIMUM, as_integer_limit);
  std::int32_t value = leading_octal(text);
  if (outside(value, low, high)) return refused(kOutOfRange);
  return value_of(value);
}

}  // namespace

ValueEntry enter_value_clamped(const ValueNode& node, std::string_view text) {
  text = without_trailing_blanks(text);
  // Tested after trimming, so a field holding only blanks also withdraws the selection.
  if (text.empty()) return {Outcome::Remove, {}, std::nullopt};
  switch (node.data_type) {
    case DataType::ALPHANUMERIC:
      return clamped_text(node, text);
    case DataType::DEGREES:
      // Degrees have a fixed range and ignore the node's own limits; 400 becomes 359.9.
      return value_of(to_float(std::clamp(real_or_zero(text), 0.0, 359.9)));
    case DataType::OCTAL:
      return clamped_octal(node, text);
    default:
      break;
  }
  auto rule = rule_of(node.data_type);
  if (!rule) return unchanged();
  auto value = rule->parse(text);
  if (!value) return refused(rule->parse_failure);
  // Limits that do not parse are ignored here.
  Limit low = read_limit(node.MINIMUM, rule->limit);
  Limit high = read_limit(node.MAXIMUM, rule->limit);
  return value_of(held(clamp_to(*value, low, high), rule->form));
}

// The text is not trimmed and there is no removal. Empty text goes to the type's reader, which
// yields 0 for an integer or a real and a refusal for a time.
ValueEntry enter_value_checked(const ValueNode& node, std::string_view text) {
  switch (node.data_type) {
    case DataType::ALPHANUMERIC:
      return checked_text(node, text);
    case DataType::DEGREES: {
      double value = real_or_zero(text);
      if (value < 0.0 || value > 359.9) return refused(kOutOfRange);
      return value_of(to_float(value));
    }
    case DataType::OCTAL:
      return checked_octal(node, text);
    default:
      break;
  }
  auto rule = rule_of(node.data_type);
  if (!rule) return unchanged();
  auto value = rule->parse(text);
  Limit low = read_limit(node.MINIMUM, rule->limit);
  Limit high = read_limit(node.MAXIMUM, rule->limit);
  // A limit that does not parse refuses the entry. This must come before the range test, which
  // would treat such a limit as absent.
  if (!value || low.failed || high.failed) return refused(rule->parse_failure);
  if (outside(*value, low, high)) return refused(kOutOfRange);
  return value_of(held(*value, rule->form));
}

}  // namespace lp

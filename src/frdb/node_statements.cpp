/*
 * Reads value input, predefined set and computation statements into catalogue entries. Each
 * statement runs an attribute list with a callback that takes one attribute per call: plain texts
 * are stored through a table of keywords and body members, the others through a switch. Predefined
 * sets and computations share one template and differ in the table and item reader they pass. End
 * processing and registration wait for the closing slash, because NAME, FORMAT and the limits may
 * come in any order.
 */
#include "frdb/node_statements.h"

#include <array>
#include <utility>

#include "frdb/frdb_parse.h"
#include "frdb/limit_conversion.h"

namespace lp {
namespace {

using T = FrdbToken;

// The single-precision radian per degree, as "%10.8f" writes it.
constexpr std::string_view kRadianPerDegree = "0.01745329";

// A pointer to a text member of Body, so that one lookup can serve bodies of different types.
template <class Body>
using TextField = FrdbText Body::*;

template <class Body, std::size_t N>
using TextFields = std::array<std::pair<FrdbToken, TextField<Body>>, N>;

// Limits, SCALE, TRANSLATE and DEFAULT are stored here as read; convert_valinp_limits rewrites
// them once the statement is complete.
constexpr TextFields<ValinpBody, 10> kValinpTexts = {{
    {T::TEXT, &ValinpBody::TEXT},
    {T::HELP, &ValinpBody::HELP},
    {T::LABEL, &ValinpBody::LABEL},
    {T::MAXIMUM, &ValinpBody::MAXIMUM},
    {T::MINIMUM, &ValinpBody::MINIMUM},
    {T::SCALE, &ValinpBody::SCALE},
    {T::TRANSLATE, &ValinpBody::TRANSLATE},
    {T::DEFAULT, &ValinpBody::DEFAULT},
    {T::AUTO_TEXT, &ValinpBody::AUTO_TEXT},
    {T::MISC, &ValinpBody::MISC},
}};

constexpr TextFields<PredsetBody, 4> kPredsetTexts = {{
    {T::TEXT, &PredsetBody::TEXT},
    {T::HELP, &PredsetBody::HELP},
    {T::AUTO_TEXT, &PredsetBody::AUTO_TEXT},
    {T::DEFAULT, &PredsetBody::DEFAULT},
}};

// HELP has no row, so in a computation it is answered as no attribute.
constexpr TextFields<ComputationBody, 3> kComputationTexts = {{
    {T::TEXT, &ComputationBody::TEXT},
    {T::AUTO_TEXT, &ComputationBody::AUTO_TEXT},
    {T::DEFAULT, &ComputationBody::DEFAULT},
}};

// The null member pointer returned for an unknown keyword tests as false, which sends the caller
// on to its switch.
template <class Body, std::size_t N>
TextField<Body> text_field(const TextFields<Body, N>& fields, FrdbToken token) {
  for (const auto& [keyword, field] : fields) {
    if (keyword == token) return field;
  }
  return nullptr;
}

// The value after the attribute keyword, as a catalogue text.
FrdbText read_text(FrdbLoad& load, FrdbLexer& lexer) {
  lexer.next_token();
  frdb_read_value(lexer);
  return load.text(lexer.last_word());
}

// A VALUE keeps its quotes as single quotes, so that it is written as a
// string again.
FrdbText read_item_value(FrdbLoad& load, FrdbLexer& lexer) {
  lexer.next_token();
  // frdb_read_value tells whether the value was quoted: "ON" is stored as 'ON' with its quotes, a
  // bare 5 as 5.
  if (!frdb_read_value(lexer)) return load.text(lexer.last_word());
  std::string quoted = "'";
  quoted += lexer.last_word();
  quoted += '\'';
  return load.text(quoted);
}

// DELAYSET or DELAYRESET of a value input or a predefined set's item;
// false when the token is neither.
template <class Delayed>
bool read_delay_attribute(FrdbLexer& lexer, Delayed& target) {
  switch (lexer.token()) {
    case T::DELAYSET:
      lexer.next_token();
      // A value that gives no number leaves DELAYSET as it was, but the attribute still counts as
      // read.
      if (auto delay = read_number_value(lexer)) target.DELAYSET = *delay;
      return true;
    case T::DELAYRESET:
      lexer.next_token();
      // DELAYRESET is a bare keyword: no value is read after it.
      target.DELAYRESET = 1;
      return true;
    default:
      return false;
  }
}

// One attribute of a VALINP statement; false when the token is none.
bool read_valinp_attribute(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry,
                           ValinpBody& body) {
  const FrdbToken token = lexer.token();
  if (auto field = text_field(kValinpTexts, token)) {
    body.*field = read_text(load, lexer);
    return true;
  }
  switch (token) {
    case T::NAME:
      entry.name = read_text(load, lexer);
      return true;
    case T::FORMAT:
      lexer.next_token();
      frdb_read_value(lexer);
      // The type matters beyond this field, since convert_valinp_limits converts only INTEGER and
      // REAL inputs.
      if (auto type = format_data_type(lexer.last_word())) body.data_type = *type;
      return true;
    case T::STORE_RADIAN:
      lexer.next_token();
      // Writes the same field as SCALE, so the later of the two attributes wins.
      body.SCALE = load.text(kRadianPerDegree);
      return true;
    case T::NO_DECIMAL:
      lexer.next_token();
      body.NO_DECIMAL = 1;
      return true;
    default:
      return read_delay_attribute(lexer, body);
  }
}

// Tokens other than LABEL and VALUE go on to the delay attributes, which belong to the single item
// here and not to the whole set.
bool read_predset_item_attribute(FrdbLoad& load, FrdbLexer& lexer, PredsetItem& item) {
  switch (lexer.token()) {
    case T::LABEL:
      item.LABEL = read_text(load, lexer);
      return true;
    case T::VALUE:
      item.VALUE = read_item_value(load, lexer);
      return true;
    default:
      return read_delay_attribute(lexer, item);
  }
}

// Computation items carry their own limits, stored as read without conversion, and take no delay
// attributes.
bool read_computation_item_attribute(FrdbLoad& load, FrdbLexer& lexer, ComputationItem& item) {
  switch (lexer.token()) {
    case T::LABEL:
      item.LABEL = read_text(load, lexer);
      return true;
    case T::VALUE:
      item.VALUE = read_item_value(load, lexer);
      return true;
    case T::MINIMUM:
      item.MINIMUM = read_text(load, lexer);
      return true;
    case T::MAXIMUM:
      item.MAXIMUM = read_text(load, lexer);
      return true;
    default:
      return false;
  }
}

// ITEM = ( attributes ): true when the item closed.
template <class Item, class ReadItemAttribute>
bool read_item(FrdbLexer& lexer, Item& item, ReadItemAttribute attribute) {
  // Steps over the ITEM keyword, which the caller has only looked at.
  lexer.next_token();
  frdb_expect(lexer, T::Equals);
  frdb_expect(lexer, T::LeftParen);
  return read_attribute_list(lexer, T::RightParen,
                             [&] { return attribute_or_none(attribute(item)); });
}

// The PREDSET and COMPUTATION statements differ only in their text
// attributes and items.
template <class Body, std::size_t N, class ReadItemAttribute>
bool read_set_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry, Body& body,
                        const TextFields<Body, N>& texts, ReadItemAttribute item_attribute) {
  // Items are attached only when the statement is complete.
  decltype(body.items) items;
  // The callback writes texts, NAME and DEFNODE straight into the entry, while items collect in
  // the local list.
  bool closed = read_attribute_list(lexer, T::Slash, [&] {
    const FrdbToken token = lexer.token();
    if (auto field = text_field(texts, token)) {
      body.*field = read_text(load, lexer);
      return AttributeRead::Read;
    }
    switch (token) {
      case T::NAME:
        entry.name = read_text(load, lexer);
        return AttributeRead::Read;
      case T::DEFNODE:
        lexer.next_token();
        body.DEFNODE = 1;
        return AttributeRead::Read;
      // The new item is filled in place. The reference stays valid because nothing is added to the
      // list while the item is read.
      case T::ITEM:
        // An item cut short abandons the whole statement.
        return read_item(lexer, items.emplace_back(), item_attribute) ? AttributeRead::Read
                                                                      : AttributeRead::Abandon;
      default:
        return AttributeRead::None;
    }
  });
  // An abandoned statement keeps its texts and name but loses all its items, even those that had
  // closed.
  if (!closed) return false;
  body.items = std::move(items);
  add_frdb_entry(load.catalog, entry);
  return true;
}

}  // namespace

// Letter formats and X.X must match exactly, so XX gives none. Coordinates and times need only the
// right beginning: SXX:XX.X is a latitude, and SXXX:XX.X a longitude, as its fourth character is
// not a colon.
std::optional<DataType> format_data_type(std::string_view format) {
  if (format == "A") return DataType::ALPHANUMERIC;
  if (format == "D") return DataType::DEGREES;
  if (format == "X") return DataType::INTEGER;
  if (format == "O") return DataType::OCTAL;
  if (format == "Z") return DataType::Z_FORMAT;
  if (format.starts_with("SXX:")) return DataType::LATITUDE;
  if (format.starts_with("SXXX:")) return DataType::LONGITUDE;
  if (format == "X.X") return DataType::REAL;
  if (format.starts_with("HH:MM")) return DataType::TIME;
  return std::nullopt;
}

bool read_valinp_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry) {
  // The entry must have been created as VALINP, since the body is used without a check; the other
  // two readers need their own kind in the same way.
  ValinpBody& body = *body_of<ValinpBody>(entry);
  if (!read_attribute_list(lexer, T::Slash, [&] {
        return attribute_or_none(read_valinp_attribute(load, lexer, entry, body));
      })) {
    return false;
  }
  // Must wait for the whole list: a FORMAT after the limits still decides how they are converted.
  convert_valinp_limits(load.catalog, body);
  add_frdb_entry(load.catalog, entry);
  return true;
}

bool read_predset_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry) {
  return read_set_statement(
      load, lexer, entry, *body_of<PredsetBody>(entry), kPredsetTexts,
      [&](PredsetItem& item) { return read_predset_item_attribute(load, lexer, item); });
}

bool read_computation_statement(FrdbLoad& load, FrdbLexer& lexer, CatalogEntry& entry) {
  return read_set_statement(
      load, lexer, entry, *body_of<ComputationBody>(entry), kComputationTexts,
      [&](ComputationItem& item) { return read_computation_item_attribute(load, lexer, item); });
}

}  // namespace lp

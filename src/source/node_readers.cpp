/*
 * Turns the records of a step block into SELECTION items and links them to a criterion chain or to
 * a step's selections. A reader parses its record line into fields, looks up the named node in the
 * catalogue and fills the item from it. When the lookup fails, the item becomes a direct label or
 * is rebuilt from its statement text. The readers finish by passing the statement lines with
 * pass_statement, so they must be called in the order of the records in the file.
 */
#include "source/node_readers.h"

#include <string>

#include "cdb/number_text.h"
#include "page/direct_label.h"
#include "page/record_chain.h"
#include "source/directive_fields.h"
#include "source/node_values.h"
#include "source/source_fields.h"

namespace lp::pgsread {

namespace {

constexpr std::size_t kLabelLimit = 20;

// A missing name and an empty one count as not found, so callers need to test only for null.
const CatalogEntry* named_node(const Reader& reader, std::optional<std::string_view> name) {
  if (!name || name->empty()) return nullptr;
  return find_frdb_entry(reader.ws.catalog, *name);
}

// Longer labels are cut to the limit; shorter ones pass unchanged.
EntryRef direct_label(Reader& reader, EntryKind kind, std::string_view label) {
  return make_direct_label(reader.pool(), kind, label.substr(0, kLabelLimit));
}

bool bad_node_type(Reader& reader) {
  return corrupt(reader, "Bad node type detected");
}

// A value input's value by its type, a predefined set's or computation's
// position in its menu; other nodes carry none.
bool store_node_value(Reader& reader, SELECTION& item, const CatalogEntry& node,
                      std::string_view text, std::string_view field) {
  if (const ValinpBody* body = body_of<ValinpBody>(node)) {
    // The error is raised only when the value's type is refused, since the right side runs only
    // after a false.
    return store_valinp_value(item, body->data_type, text, field) || bad_node_type(reader);
  }
  if (node.kind == EntryKind::PREDSET || node.kind == EntryKind::COMPUTATION) {
    // The position comes from the catalogue's menu, so whatever value the record carries is not
    // used here.
    set_value_int(item, menu_position(node));
  }
  return true;
}

// The value of a direct set label: all of it when the record gives its
// length, else up to the first blank or comma (older records).
std::string_view direct_value(const CritRecordFields& f) {
  if (f.has_length) return f.value_text;
  // "12.5 ,A" gives "12.5". Without a blank or comma the search gives npos and the whole field is
  // taken.
  return f.value_field.substr(0, f.value_field.find_first_of(" ,"));
}

// The type decides the storage: "25" becomes the integer 25 under type 4, a float under type 7,
// and stays text under any other.
void store_direct_value(SELECTION& item, std::int16_t type, std::string_view value) {
  if (type == 4) {
    set_value_int(item, field_number(value));
  } else if (type == 7) {
    set_value_real(item, to_float(real_or_zero(value)));
  } else {
    set_value_text(item, value);
  }
}

}  // namespace

// A null position makes link_before add at the end. The chain takes ownership, and the reference
// returned lets the caller go on filling the item.
SELECTION& append_item(std::unique_ptr<SELECTION>& chain, std::unique_ptr<SELECTION> item) {
  return link_before(chain, nullptr, std::move(item));
}

std::optional<bool> read_criterion(Reader& reader, std::string_view line, std::uint8_t list,
                                   std::unique_ptr<SELECTION>& chain) {
  CritRecordFields f = parse_crit_record(line);
  auto item = new_selection(reader.pool());
  item->list_kind = list;
  item->relation = f.relation;
  if (reader.current_layout) {
    // Without a connective of its own a criterion is joined by AND.
    item->connective = static_cast<std::uint8_t>(f.connective == 0 ? 1 : f.connective);
    item->relative = f.relative;
  }
  if (const CatalogEntry* node = named_node(reader, f.node_name)) {
    item->entry = catalog_ref(node);
    item->data_type = node_data_type(*node);
    if (reader.current_layout) item->node_form = 3;
    // Without a recorded length the exact text is unknown and left empty; the numeric types read
    // the value field instead.
    std::string_view text = f.has_length ? f.value_text : std::string_view{};
    if (!store_node_value(reader, *item, *node, text, f.value_field)) return std::nullopt;
  } else {
    item->entry = direct_label(reader, EntryKind::DIRECT_LABEL, f.label);
    item->data_type = 0;
    item->node_form = 2;
    // With no node to give a type, the value is kept as text.
    set_value_text(*item, direct_value(f));
    // A record that names no node is an ordinary direct label and does not count as unmatched.
    if (f.node_name && !f.node_name->empty()) ++reader.unmatched;
  }
  // The item joins the chain before the statement is passed, so it stays there even when that
  // fails.
  append_item(chain, std::move(item));
  return pass_statement(reader, "Expected End of CRITERIA node");
}

namespace {

// An item whose node is not in the catalogue, rebuilt from its statement.
void add_rebuilt(Reader& reader, TRIGGER& slot, std::unique_ptr<SELECTION> item,
                 std::string_view kept, bool typed) {
  ++reader.unmatched;
  std::unique_ptr<SELECTION> rebuilt;
  // The labels are gathered in a chain of their own, which the rebuilding may extend. If it finds
  // none, that chain is dropped with its item and the slot stays as it was; otherwise the items
  // move over one by one in order.
  SELECTION& first = append_item(rebuilt, std::move(item));
  if (!rebuild_unmatched(reader, first, kept, rebuilt, typed)) return;
  while (rebuilt) append_item(slot.selections, unlink_element(rebuilt, *rebuilt));
}

std::unique_ptr<SELECTION> value_item(Reader& reader, std::string_view line, ValueRecord record) {
  auto item = new_selection(reader.pool());
  item->list_kind = list_kind::kSelection;
  item->show_on_page = shows_on_page(line) ? 1 : 0;
  if (record == ValueRecord::Predset) item->node_form = 1;
  return item;
}

// Older records name their node by a number the catalogue does not keep:
// they are rebuilt from their statements.
bool read_older_value_selection(Reader& reader, std::string_view line, ValueRecord record,
                                TRIGGER& slot) {
  std::int16_t type_code = older_node_type_code(line);
  // The code is checked before any statement line is read, so a bad record leaves the slot
  // untouched.
  if (type_code < 1 || type_code > 10) return bad_node_type(reader);
  std::string& kept = reader.kept_text;
  // The buffer belongs to the reader and is shared between records, so text from an earlier one
  // has to go first.
  kept.clear();
  if (!pass_statement(reader, "Expected End of SELECTION node", &kept)) return false;
  add_rebuilt(reader, slot, value_item(reader, line, record), kept, true);
  return true;
}

}  // namespace

bool read_value_selection(Reader& reader, std::string_view line, ValueRecord record,
                          TRIGGER& slot) {
  // Computation records carry no delay. They take the path below in either layout, and their items
  // get a delay of -1.
  bool with_delay = record != ValueRecord::Computation;
  if (!reader.current_layout && with_delay) {
    return read_older_value_selection(reader, line, record, slot);
  }
  NodeRecordFields f = parse_node_record(line, with_delay);
  auto item = value_item(reader, line, record);
  item->delay = with_delay ? f.delay : std::int16_t{-1};
  const CatalogEntry* node = named_node(reader, f.node_name);
  if (node) {
    item->entry = catalog_ref(node);
    item->data_type = node_data_type(*node);
    if (!store_node_value(reader, *item, *node, f.value_text, f.value_field)) return false;
  }
  std::string& kept = reader.kept_text;
  kept.clear();
  // The test is for an empty optional, which means failure; a contained false is a normal answer
  // and must not stop the read.
  if (!pass_statement(reader, "Expected End of SELECTION node", &kept)) return false;
  // Linking waits until the statement has been passed, because an unmatched node can be rebuilt
  // only from the kept text.
  if (node) {
    append_item(slot.selections, std::move(item));
  } else {
    add_rebuilt(reader, slot, std::move(item), kept, with_delay);
  }
  return true;
}

bool read_direct_set(Reader& reader, std::string_view line, TRIGGER& slot) {
  NodeLRecordFields f = parse_node_l_record(line);
  auto item = new_selection(reader.pool());
  item->list_kind = list_kind::kSelection;
  item->entry = direct_label(reader, EntryKind::DIRECT_LABEL, f.label);
  // Records in the older form give no type or delay: they are taken as type 1, which
  // store_direct_value keeps as text, with a delay of -1.
  item->data_type = static_cast<std::uint8_t>(f.current ? f.data_type : 1);
  item->node_form = 2;
  item->delay = f.current ? f.delay : std::int16_t{-1};
  item->show_on_page = shows_on_page(line) ? 1 : 0;
  store_direct_value(*item, f.current ? f.data_type : std::int16_t{1}, f.value);
  append_item(slot.selections, std::move(item));
  return pass_statement(reader, "Expected End of DIRECT SET node").has_value();
}

bool read_varmalf(Reader& reader, std::string_view line, TRIGGER& slot) {
  NodeMRecordFields f = parse_node_m_record(line);
  auto item = new_selection(reader.pool());
  item->list_kind = list_kind::kSelection;
  // An unknown node falls back to a label here and is not rebuilt, as the record itself carries
  // the values. These are stored in both cases.
  if (const CatalogEntry* node = named_node(reader, f.node_name)) {
    item->entry = catalog_ref(node);
    item->node_form = 4;
  } else {
    item->entry = direct_label(reader, EntryKind::VARMALF_LABEL, f.label);
    item->node_form = 2;
  }
  item->data_type = 3;
  item->show_on_page = shows_on_page(line) ? 1 : 0;
  set_malf_values(*item, f.values);
  append_item(slot.selections, std::move(item));
  return pass_statement(reader, "Expected End of VARMALF node").has_value();
}

bool read_next_set(Reader& reader, std::string_view line, TRIGGER& slot) {
  // The 11 is the length of the tag searched for.
  slot.next_set = static_cast<std::int16_t>(number_at(line, "!VAD:NODE_N", 11));
  return pass_statement(reader, "Expected End of NEXT STEP node").has_value();
}

}  // namespace lp::pgsread

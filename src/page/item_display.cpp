/*
 * Builds the text of a list item from a label part and a value part. display_parts picks both by
 * the kind of the catalog entry and by the list the item is in, using the small formatters above
 * it, and item_display joins them. Criteria and automatic sequence items can carry a relation
 * before the value, selections do not.
 */
#include "page/item_display.h"

#include <string_view>

#include "cdb/cdb_value.h"
#include "cdb/number_text.h"
#include "frdb/cdb_catalog.h"
#include "page/direct_label.h"
#include "page/item_value.h"
#include "page/step_records.h"
#include "page/workspace.h"

namespace lp {
namespace {

// Applied before trailing blanks are removed, so a name can come out shorter than this.
constexpr std::size_t kMenuNameLimit = 31;

// A name of blanks only gives an empty text: the search finds nothing, and its npos plus 1 wraps
// to 0, so all is erased.
std::string menu_name(const CatalogEntry& menu) {
  std::string name(menu.name.view().substr(0, kMenuNameLimit));
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// Formats by the item's own data type, not the entry's; whatever is neither INTEGER nor REAL is
// shown as text. The blank in front sets the value off from the separator.
std::string direct_value(const SELECTION& item) {
  if (item.data_type == static_cast<std::uint8_t>(DataType::INTEGER)) {
    return " " + integer_text(value_int(item));
  }
  if (item.data_type == static_cast<std::uint8_t>(DataType::REAL)) {
    return " " + fixed_text(value_real(item), 3);
  }
  return " " + std::string(value_text(item));
}

// Values 1, 2, 3 and 4 give " MG=1 TM=2 AM=3 PR=4".
std::string malf_value(const SELECTION& item) {
  auto v = malf_values(item);
  return " MG=" + std::to_string(v[0]) + " TM=" + std::to_string(v[1]) +
         " AM=" + std::to_string(v[2]) + " PR=" + std::to_string(v[3]);
}

// The relation with a blank after it: '>' gives "> ", the stored '#' is shown as "!= ", and 0
// gives nothing.
std::string relation_text(char relation) {
  if (relation == '#') return "!= ";
  if (relation == 0) return {};
  return std::string(1, relation) + ' ';
}

// Kept apart until the end so that the length of the label can be reported.
struct Parts {
  std::string name;
  std::string value;
};

// An item without an entry leaves both parts empty, so its display is just the separator.
Parts display_parts(const Workspace& ws, const SELECTION& item) {
  Parts parts;
  const CatalogEntry* entry = item.entry.get();
  if (!entry) return parts;
  bool set_node = entry->kind == EntryKind::PREDSET || entry->kind == EntryKind::COMPUTATION;
  const CatalogEntry* chosen = nullptr;
  // A set or computation listed by a menu is shown under the menu's name, and the item's value is
  // the index of the chosen element. Without a parent menu it goes by its own name and has no
  // chosen element.
  if (const CatalogEntry* menu = set_node ? parent_menu_of(*entry) : nullptr) {
    parts.name = menu_name(*menu);
    chosen = menu_item(*menu, value_int(item));
  } else {
    parts.name = entry_name(*entry);
  }
  if (item.list_kind != list_kind::kSelection) {
    // Outside the selections a predefined set shows only the chosen name; returning here keeps the
    // relation off it.
    if (entry->kind == EntryKind::PREDSET) {
      if (chosen) parts.value = chosen->name.view();
      return parts;
    }
    // Later parts are appended to this, so '#' before a formatted 5 reads "!= 5". A menu shows its
    // element without a relation.
    if (entry->kind != EntryKind::MENU) parts.value = relation_text(item.relation);
  }
  switch (entry->kind) {
    case EntryKind::DIRECT_LABEL:
      parts.value += direct_value(item);
      break;
    case EntryKind::VARMALF_LABEL:
      parts.value += malf_value(item);
      break;
    case EntryKind::VALINP:
      if (const ValinpBody* body = body_of<ValinpBody>(*entry)) {
        parts.value +=
            format_cdb_value(body->data_type, cell_value(item, body->data_type), ws.settings);
      }
      break;
    case EntryKind::PREDSET:
    case EntryKind::COMPUTATION:
      if (chosen) parts.value += chosen->name.view();
      break;
    case EntryKind::MENU:
      if (const CatalogEntry* element = menu_item(*entry, value_int(item))) {
        parts.value += element->name.view();
      }
      break;
    default:
      break;
  }
  return parts;
}

}  // namespace

std::string item_display(const Workspace& ws, const SELECTION& item, bool separated,
                         std::size_t* name_length) {
  Parts parts = display_parts(ws, item);
  // The separator is not counted, so the value starts at this length plus 1.
  if (name_length) *name_length = parts.name.size();
  return parts.name + (separated ? '\t' : ':') + parts.value;
}

}  // namespace lp

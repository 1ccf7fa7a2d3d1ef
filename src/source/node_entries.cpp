/*
 * Answers questions about the catalogue entry behind a list item: its kind, its place in a
 * category and its texts. An item without an entry or menu gives null or kNone, not an error.
 */
#include "source/node_entries.h"

#include "page/direct_label.h"

namespace lp {

int node_kind_of(const CatalogEntry* entry) {
  return entry != nullptr ? static_cast<int>(entry->kind) : node_kind::kNone;
}

const CatalogEntry* category_element(const SELECTION& item) {
  const MenuBody* menu = item.entry ? body_of<MenuBody>(*item.entry) : nullptr;
  if (menu == nullptr) return nullptr;
  std::int32_t position = value_int(item);
  // The sign is tested before the cast to unsigned. With three items, positions 0 to 2 pass and 3
  // gives null.
  if (position < 0 || static_cast<std::size_t>(position) >= menu->items.size()) return nullptr;
  return menu->items[static_cast<std::size_t>(position)];
}

const CatalogEntry* category_first(const SELECTION& item) {
  const MenuBody* menu = item.entry ? body_of<MenuBody>(*item.entry) : nullptr;
  if (menu == nullptr || menu->items.empty()) return nullptr;
  return menu->items.front();
}

std::string_view entry_label(const CatalogEntry& entry) {
  // Direct labels are sorted out first, as their text comes from entry_name.
  if (is_direct_label(entry)) return entry_name(entry);
  if (const ValinpBody* body = body_of<ValinpBody>(entry)) return body->LABEL.view();
  return entry.name.view();
}

std::string_view node_name(const CatalogEntry& entry) {
  return is_direct_label(entry) ? std::string_view{} : entry.name.view();
}

}  // namespace lp

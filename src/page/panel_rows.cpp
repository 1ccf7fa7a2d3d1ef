/*
 * Matches catalogue entries in a panel's rows with the items of a step list, and works out how
 * each row should look. refresh_panel searches the list for each cell and stores the item it
 * finds; row_view then reads that pointer instead of searching again. The cells point into the
 * list without owning its items, so refresh_panel has to run again after the list changes and
 * before the next row_view.
 */
#include "page/panel_rows.h"

#include "cdb/cdb_value.h"
#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"
#include "page/item_value.h"
#include "page/steps.h"
#include "page/workspace.h"

namespace lp {
namespace {

constexpr std::size_t kBoxTextLength = 13;
constexpr std::size_t kMenuTextLength = 10;

// Compares bodies, not entry addresses, so two entries that share a body count as the same menu.
bool is_menu_of(const CatalogEntry& row, const CatalogEntry* menu) {
  return menu != nullptr && row.kind == EntryKind::MENU && row.body == menu->body;
}

SELECTION* first_match(SELECTION* first, const CatalogEntry& row) {
  for (SELECTION* item = first; item; item = item->next.get()) {
    if (item->entry && item_matches_row(*item->entry, row)) return item;
  }
  return nullptr;
}

// A cell without a match is set to null, so no pointer from an earlier list survives. With several
// matches the first in list order wins.
void refresh_column(PanelColumn& column, SELECTION* first) {
  for (RowCell* cell : column.rows) cell->item = first_match(first, *cell->entry);
}

void value_input_view(const Workspace& ws, const ValinpBody& body, const SELECTION* item,
                      RowView& view) {
  if (body.data_type == DataType::BOOLEAN) {
    view.value = RowValue::Picture;
    view.picture = !item                   ? RowPicture::BOOL_NONE
                   : value_int(*item) == 0 ? RowPicture::BOOL_OFF
                                           : RowPicture::BOOL_ON;
    return;
  }
  // A highlighted row leaves with Nothing. Booleans were handled above and keep their picture even
  // when highlighted.
  if (view.highlighted) return;
  view.value = RowValue::Box;
  if (item) {
    view.text = format_cdb_value(body.data_type, cell_value(*item, body.data_type), ws.settings)
                    .substr(0, kBoxTextLength);
  }
}

std::string menu_choice(const CatalogEntry& menu, const SELECTION* item) {
  const MenuBody* body = body_of<MenuBody>(menu);
  if (!item || !body) return "NONE";
  // The stored integer is the choice, unless the item refers to an entry other than a menu; then
  // the position of that entry's body in the menu replaces it.
  int index = value_int(*item);
  if (item->entry && item->entry->kind != EntryKind::MENU) {
    for (std::size_t i = 0; i < body->items.size(); ++i) {
      if (body->items[i]->body == item->entry->body) index = static_cast<int>(i);
    }
  }
  if (index < 0 || static_cast<std::size_t>(index) >= body->items.size()) return "NONE";
  std::string text(entry_title(*body->items[static_cast<std::size_t>(index)]));
  return text.substr(0, kMenuTextLength);
}

}  // namespace

RowGeometry row_geometry(int column_width, int screen_class) {
  RowGeometry g;
  bool small = screen_class != 0;
  // At width 300 the value area spans 190 to 290, or 220 to 290 on a small screen: 10 pixels stay
  // free either way.
  g.value_x = column_width - (small ? 80 : 110);
  g.value_width = small ? 70 : 100;
  g.bool_x = column_width - 90;
  g.pred_x = column_width - 30;
  return g;
}

bool item_matches_row(const CatalogEntry& item_entry, const CatalogEntry& row_entry) {
  const CatalogEntry* menu = parent_menu_of(item_entry);
  // A predefined set with a parent menu matches that menu's row alone, while a computation matches
  // its own row as well as the menu's.
  if (item_entry.kind == EntryKind::PREDSET && menu) return is_menu_of(row_entry, menu);
  if (item_entry.body == row_entry.body) return true;
  return item_entry.kind == EntryKind::COMPUTATION && is_menu_of(row_entry, menu);
}

void refresh_panel(Workspace& ws, PanelLayout& layout) {
  std::uint8_t list = layout.first.list_kind;
  std::unique_ptr<SELECTION>* chain = chain_of(ws, list);
  // Without a chain the search starts from null, which clears the cells.
  SELECTION* first = chain ? chain->get() : nullptr;
  refresh_column(layout.first, first);
  if (layout.second) refresh_column(*layout.second, first);
}

RowView row_view(const Workspace& ws, const PanelColumn& column, int index) {
  RowView view;
  const RowCell* cell = column.row(index);
  if (!cell) return view;
  const CatalogEntry& entry = *cell->entry;
  view.title = std::string(entry_title(entry));
  view.has_item = cell->item != nullptr;
  view.highlighted = index == column.highlighted;
  switch (entry.kind) {
    case EntryKind::VALINP:
      if (const ValinpBody* body = body_of<ValinpBody>(entry)) {
        value_input_view(ws, *body, cell->item, view);
      }
      break;
    case EntryKind::PREDSET:
    case EntryKind::COMPUTATION:
      view.value = RowValue::Picture;
      view.picture = cell->item ? RowPicture::PRED_SET : RowPicture::PRED_NONE;
      break;
    case EntryKind::MENU:
      view.value = RowValue::Raised;
      view.text = menu_choice(entry, cell->item);
      break;
    case EntryKind::FRAME:
      view.value = RowValue::Raised;
      view.text = ">>>>>";
      break;
    default:
      break;
  }
  return view;
}

}  // namespace lp

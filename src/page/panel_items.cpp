/*
 * Turns changes to a panel row into dispatcher actions on the step's lists and keeps the row's
 * cell in step with the result. A cell holds a plain pointer to its item, while the dispatcher
 * wants an index, so changing and removing first look the item up in its chain. An insert takes
 * the pointer back from ws.last_inserted, so it must be read before another insert happens.
 */
#include "page/panel_items.h"

#include "frdb/cdb_catalog.h"
#include "page/dispatch.h"
#include "page/list_ops.h"
#include "page/panel_ops.h"
#include "page/record_chain.h"
#include "page/steps.h"
#include "page/workspace.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// The index of the cell's item in its chain, or -1.
int item_index(Workspace& ws, const RowCell& cell, std::uint8_t list) {
  std::unique_ptr<SELECTION>* chain = chain_of(ws, list);
  int index = 0;
  for (SELECTION* item = chain ? chain->get() : nullptr; item; item = item->next.get(), ++index) {
    if (item == cell.item) return index;
  }
  return -1;
}

}  // namespace

std::unique_ptr<SELECTION> panel_record(const PanelColumn& column, const RowCell& cell,
                                        const PanelStep& step) {
  auto record = new_selection();
  record->entry = catalog_ref(cell.entry);
  record->list_kind = column.list_kind;
  record->delay = -1;
  record->show_on_page = step.show_on_page;
  if (const ValinpBody* body = body_of<ValinpBody>(*cell.entry)) {
    record->data_type = static_cast<std::uint8_t>(body->data_type);
  }
  return record;
}

StatusWord insert_panel_item(Workspace& ws, RowCell& cell, SELECTION& record, int position) {
  StatusWord status = dispatch(ws, action::kInsert, object_kind::kSelection,
                               static_cast<std::int16_t>(position), &record);
  // After a refused insert the cell keeps its former item.
  if (status == kOk) cell.item = ws.last_inserted;
  return status;
}

StatusWord modify_panel_item(Workspace& ws, RowCell& cell, std::uint8_t list,
                             const std::function<void(SELECTION&)>& change) {
  int index = item_index(ws, cell, list);
  if (index < 0) return msg::kSelectItemToModify;
  auto record = new_selection();
  // The change works on a copy, so the listed item stays untouched until the dispatcher takes the
  // modify action.
  copy_fields(*record, *cell.item);
  change(*record);
  return dispatch(ws, action::kModify, clip_kind_of_list(list), static_cast<std::int16_t>(index),
                  record.get());
}

StatusWord remove_panel_item(Workspace& ws, RowCell& cell, std::uint8_t list) {
  int index = item_index(ws, cell, list);
  if (index < 0) return msg::kSelectItemToDelete;
  StatusWord status =
      dispatch(ws, action::kDelete, clip_kind_of_list(list), static_cast<std::int16_t>(index));
  // The pointer is cleared only when the delete succeeded; otherwise the item is still listed and
  // the cell must go on naming it.
  if (status == kOk) cell.item = nullptr;
  return status;
}

}  // namespace lp

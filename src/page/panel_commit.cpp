/*
 * Takes over what was typed or ticked for the highlighted row of a panel. commit_panel_edit ends
 * the highlight, lets commit_value store a typed value, or updates the relation of a boolean
 * criterion, and then sets the delay of a selection. Changes to items go through the panel item
 * functions with the row's cell. An answer of false means the text was refused.
 */
#include <algorithm>
#include <limits>

#include "cdb/number_text.h"
#include "cdb/value_entry.h"
#include "frdb/cdb_catalog.h"
#include "page/item_value.h"
#include "page/panel_items.h"
#include "page/panel_ops.h"
#include "page/panel_rows.h"
#include "page/workspace.h"

namespace lp {
namespace {

// Longer text is cut to this before it is read.
constexpr std::size_t kEditLength = 99;

// The delay field: its number, or -1 when empty or 0.
std::int16_t read_delay(const std::string& text) {
  // Clamped before narrowing, so 40000 gives 32767 and does not wrap to a negative number.
  std::int32_t value =
      std::clamp<std::int32_t>(leading_integer(text), std::numeric_limits<std::int16_t>::min(),
                               std::numeric_limits<std::int16_t>::max());
  return value == 0 ? -1 : static_cast<std::int16_t>(value);
}

// The relation of the radios: the first ticked of ">", "=", "#" (only with
// CRIT_NOTEQUAL) and "<"; "=" when none counts.
char radio_relation(const PanelEdit& edit, const InitSettings& settings) {
  if (edit.relation == '>' || edit.relation == '<') return edit.relation;
  if (edit.relation == '#' && settings.flags.CRIT_NOTEQUAL) return '#';
  return '=';
}

// The outcome of reading the text decides whether the row's item is removed, kept, changed or
// made. Only a refused text gives false.
bool commit_value(Workspace& ws, const PanelColumn& column, RowCell& cell, const ValinpBody& body,
                  const PanelStep& step, const PanelEdit& edit) {
  std::string text = edit.text.substr(0, kEditLength);
  ValueEntry entry = enter_value_clamped(value_node(body), text);
  // A message can come with any outcome, so it is shown before the outcome is looked at.
  if (entry.message) show_refusal(ws.ui, *entry.message);
  switch (entry.outcome) {
    case ValueEntry::Outcome::Refused:
      return false;
    case ValueEntry::Outcome::Remove:
      // A row without an item has nothing to remove, which also counts as success.
      if (cell.item) remove_panel_item(ws, cell, column.list_kind);
      return true;
    case ValueEntry::Outcome::Unchanged:
      return true;
    case ValueEntry::Outcome::Value:
      break;
  }
  // An existing item gets just the new value; its relation and relative setting are not read from
  // the edit here.
  if (cell.item) {
    modify_panel_item(ws, cell, column.list_kind,
                      [&entry](SELECTION& item) { set_cell_value(item, entry.value); });
    return true;
  }
  auto record = panel_record(column, cell, step);
  set_cell_value(*record, entry.value);
  // Selections have no relation, so these fields are filled for the other lists only.
  if (column.list_kind != list_kind::kSelection) {
    record->relative = edit.relative ? 1 : 0;
    record->relation = radio_relation(edit, ws.settings);
  }
  insert_panel_item(ws, cell, *record, step.position);
  return true;
}

// The entry kinds whose selections have a delay of their own.
bool takes_delay(EntryKind kind) {
  return kind == EntryKind::VALINP || kind == EntryKind::PREDSET || kind == EntryKind::MENU ||
         kind == EntryKind::FRAME;
}

}  // namespace

bool commit_panel_edit(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                       const PanelEdit& pending) {
  HighlightedRow row = highlighted_row(layout);
  // No highlighted row means nothing is pending, which is a success.
  if (!row.cell) return true;
  refresh_panel(ws, layout);
  // The row is remembered as the last one and the highlight ended before the value is read, so
  // this holds for a refused text too.
  row.column->last = row.column->highlighted;
  row.column->highlighted = -1;
  bool selection = row.column->list_kind == list_kind::kSelection;
  std::int16_t delay = read_delay(pending.delay);
  RowCell& cell = *row.cell;
  const ValinpBody* body = body_of<ValinpBody>(*cell.entry);
  // A boolean has no text to read, so it skips commit_value.
  if (body && body->data_type != DataType::BOOLEAN) {
    if (!commit_value(ws, *row.column, cell, *body, step, pending)) return false;
  } else if (body && cell.item && !selection) {
    char relation = radio_relation(pending, ws.settings);
    if (cell.item->relation != relation) {
      modify_panel_item(ws, cell, row.column->list_kind,
                        [relation](SELECTION& item) { item.relation = relation; });
    }
  }
  // Comes after the value, so a refused text leaves the delay alone. An equal delay is not written
  // again; an empty field counts as -1.
  if (selection && cell.item && takes_delay(cell.entry->kind) && cell.item->delay != delay) {
    modify_panel_item(ws, cell, row.column->list_kind,
                      [delay](SELECTION& item) { item.delay = delay; });
  }
  return true;
}

}  // namespace lp

/*
 * Handles what a user does in an open panel: opening and closing it, clicking rows, choosing from
 * menus, and setting relations, operators, sliders and scrolling. A click commits the pending
 * edit, finds the cell under the pointer, acts by the entry's kind and returns a PanelClick
 * telling the dialog what to do next. Item changes go through the functions of panel_items.h,
 * which need cells that match the lists, so the handlers call refresh_panel before they read a
 * cell's item. The list a column acts on is its list_kind, set for the criteria frame at opening.
 */
#include "page/panel_ops.h"

#include <algorithm>

#include "cdb/number_text.h"
#include "cdb/slider.h"
#include "frdb/cdb_catalog.h"
#include "frdb/entry_texts.h"
#include "page/dispatch.h"
#include "page/item_value.h"
#include "page/panel_items.h"
#include "page/panel_rows.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

constexpr int kMenuNone = 10000;

// "TEXT", a line break and the HELP, whose two-character "\n" sequences
// become line breaks.
std::string help_text(std::string_view title, std::string_view help) {
  std::string text(title);
  text += '\n';
  // A backslash not followed by n, or one at the very end, is copied as it stands. The extra step
  // skips the n of a replaced pair.
  for (std::size_t i = 0; i < help.size(); ++i) {
    if (help[i] == '\\' && i + 1 < help.size() && help[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += help[i];
    }
  }
  return text;
}

// An OCTAL limit is read with leading_integer and written in octal digits; limits of other types
// show their stored text.
std::string limit_text(const ValinpBody& body, const FrdbText& limit) {
  if (body.data_type == DataType::OCTAL && limit.given()) {
    return octal_text(leading_integer(limit.view()));
  }
  return limit.str();
}

RowControls row_controls(const PanelColumn& column, const RowCell& cell) {
  RowControls c;
  const SELECTION* item = cell.item;
  if (column.list_kind == list_kind::kSelection) {
    // A delay of -1, which panel_record gives new items, leaves the field empty.
    if (item && item->delay != -1) c.delay = integer_text(item->delay);
  } else if (item) {
    c.relation = item->relation;
    c.relative = item->relative != 0;
  }
  const ValinpBody* body = body_of<ValinpBody>(*cell.entry);
  // Rows without a value input, and BOOLEAN rows, keep the defaults: no limits and no slider.
  if (!body || body->data_type == DataType::BOOLEAN) return c;
  c.limits_shown = true;
  if (body->data_type == DataType::DEGREES) {
    // These bounds are fixed; the entry's own MINIMUM and MAXIMUM are not shown for an angle.
    c.minimum = "0.0";
    c.maximum = "359.9";
  } else {
    c.minimum = limit_text(*body, body->MINIMUM);
    c.maximum = limit_text(*body, body->MAXIMUM);
  }
  if (body->data_type == DataType::ALPHANUMERIC && body->MAXIMUM.given()) {
    // For text the maximum is a length: "8" allows 8 characters, "120" is held to 99.
    c.max_length = std::clamp<int>(leading_integer(body->MAXIMUM.view()), 0, 99);
  }
  ValueNode node = value_node(*body);
  c.slider_enabled = slider_usable(node, SliderHost::Panel);
  if (c.slider_enabled && item) {
    c.slider_position = slider_position(node, cell_value(*item, body->data_type));
  }
  return c;
}

// Steps through three states: no item, an item with 1, an item with 0, and back to no item.
// Absence differs from 0, as it means the step does not set the value at all.
StatusWord cycle_boolean(Workspace& ws, const PanelColumn& column, RowCell& cell,
                         const PanelStep& step) {
  if (!cell.item) {
    auto record = panel_record(column, cell, step);
    set_value_int(*record, 1);
    return insert_panel_item(ws, cell, *record, step.position);
  }
  if (value_int(*cell.item) != 0) {
    return modify_panel_item(ws, cell, column.list_kind,
                             [](SELECTION& item) { set_value_int(item, 0); });
  }
  return remove_panel_item(ws, cell, column.list_kind);
}

StatusWord toggle_item(Workspace& ws, const PanelColumn& column, RowCell& cell,
                       const PanelStep& step) {
  if (cell.item) return remove_panel_item(ws, cell, column.list_kind);
  auto record = panel_record(column, cell, step);
  return insert_panel_item(ws, cell, *record, step.position);
}

std::string menu_help(const CatalogEntry& menu, const SELECTION* item) {
  const CatalogEntry* chosen = nullptr;
  // An item may refer to the chosen entry directly. If it refers to the menu instead, its value is
  // the index of the choice.
  if (item && item->entry && item->entry->kind != EntryKind::MENU) {
    chosen = item->entry.get();
  } else if (item) {
    chosen = menu_item(menu, value_int(*item));
  }
  std::string text(entry_title(menu));
  if (!chosen) return help_text(text, entry_help(menu));
  text += '\n';
  return help_text(text + std::string(entry_title(*chosen)), entry_help(*chosen));
}

void value_click(Workspace& ws, const PanelColumn& column, RowCell& cell, const PanelStep& step,
                 const PanelHit& hit, PanelClick& out) {
  const ValinpBody& body = *body_of<ValinpBody>(*cell.entry);
  out.help = help_text(body.TEXT.view(), body.HELP.view());
  if (body.data_type != DataType::BOOLEAN) {
    out.effect = ClickEffect::Edit;
    if (cell.item) {
      out.edit_text =
          format_cdb_value(body.data_type, cell_value(*cell.item, body.data_type), ws.settings);
    }
    // No item is touched here; the typed text arrives later as the pending edit.
    return;
  }
  // Left of the boolean field the click only selects the row, so the effect stays Selected.
  if (hit.x < row_geometry(hit.width, ws.state.ScreenClass).bool_x) return;
  out.status = cycle_boolean(ws, column, cell, step);
  out.effect = ClickEffect::Changed;
}

void act_on_row(Workspace& ws, const PanelColumn& column, RowCell& cell, const PanelStep& step,
                const PanelHit& hit, PanelClick& out) {
  CatalogEntry& entry = *cell.entry;
  RowGeometry geometry = row_geometry(hit.width, ws.state.ScreenClass);
  // Selected is the starting answer; a case replaces it only when the click falls on the row's
  // active area.
  out.effect = ClickEffect::Selected;
  switch (entry.kind) {
    case EntryKind::VALINP:
      value_click(ws, column, cell, step, hit, out);
      break;
    case EntryKind::PREDSET:
    case EntryKind::COMPUTATION:
      out.help = help_text(entry_title(entry), entry_help(entry));
      if (hit.x < geometry.pred_x) break;
      out.status = toggle_item(ws, column, cell, step);
      out.effect = ClickEffect::Changed;
      break;
    case EntryKind::MENU:
      out.help = menu_help(entry, cell.item);
      // The value box includes its left edge and excludes its right: with value_x 100 and width
      // 50, x from 100 to 149 opens the menu.
      if (hit.x < geometry.value_x || hit.x >= geometry.value_x + geometry.value_width) break;
      out.effect = ClickEffect::ShowMenu;
      for (const CatalogEntry* item : body_of<MenuBody>(entry)->items) {
        out.menu.emplace_back(entry_title(*item));
      }
      break;
    case EntryKind::FRAME:
      out.help = help_text(entry_title(entry), entry_help(entry));
      out.panel_number = ws.catalog.panels.assign(entry);
      // Number 0 means that no panel can be opened, and the row is just selected.
      if (out.panel_number != 0) out.effect = ClickEffect::OpenPanel;
      break;
    default:
      break;
  }
}

}  // namespace

PanelLayout* open_panel_layout(Workspace& ws, std::int16_t panel_number, std::uint32_t window,
                               PanelPurpose purpose) {
  PanelLayouts& layouts = ws.panel_layouts;
  // Needed to tell the two causes of a null layout apart: a full table shows the message, while a
  // number naming no frame fails silently below that limit.
  bool full = layouts.size() >= kPanelLayoutCapacity;
  PanelLayout* layout = layouts.find_or_build(ws.catalog, ws.settings, panel_number);
  // A full registry refuses the window, but the layout built for it stays in PanelLayouts for a
  // later try.
  if (layout && ws.catalog.open_panels.register_frdb_panel(panel_number, window, layout) ==
                    kPanelRegistryFull) {
    layout = nullptr;
    full = true;
  }
  if (!layout) {
    if (full) show_error(ws.ui, msg::kFramePanelFull);
    return nullptr;
  }
  if (layout->resource == PanelResource::CRITEFRAME) {
    // Set at each opening because the layout is kept: the same criteria frame may serve the auto
    // sequence one time and criteria the next.
    layout->first.list_kind =
        purpose == PanelPurpose::AutoSequence ? list_kind::kAutoSequence : list_kind::kCriterion;
  }
  if (layout->resource == PanelResource::MALFFRAME) {
    show_malfunction_group(ws.catalog, layouts, *layout, 0);
  }
  refresh_panel(ws, *layout);
  return layout;
}

// The commit must come first, while the window is still registered. Its answer is not used, so a
// refused value does not keep the panel open; the status is that of the removal.
StatusWord close_panel_layout(Workspace& ws, PanelLayout& layout, std::uint32_t window,
                              const PanelStep& step, const PanelEdit& pending) {
  commit_panel_edit(ws, layout, step, pending);
  return ws.catalog.open_panels.remove_frdb_panel(window);
}

std::int16_t criteria_panel_number(Workspace& ws) {
  CatalogEntry* frame = ws.catalog.CriteriaFrame;
  return frame ? ws.catalog.panels.assign(*frame) : 0;
}

// Looks at the first column before the second, so the first wins if both have a highlight.
HighlightedRow highlighted_row(PanelLayout& layout) {
  for (int i = 0; i < 2; ++i) {
    PanelColumn* column = layout.column(i);
    if (column && column->row(column->highlighted)) {
      return {column, column->row(column->highlighted)};
    }
  }
  return {};
}

PanelClick click_panel_row(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                           const PanelEdit& pending, const PanelHit& hit) {
  PanelClick out;
  // The edit belongs to the row highlighted so far, so it must be committed before the highlight
  // moves. The refresh then brings the cells up to date before one is used.
  commit_panel_edit(ws, layout, step, pending);
  refresh_panel(ws, layout);
  PanelColumn* column = layout.column(hit.column);
  if (!column || hit.y < 0) return out;
  int row = hit.y / kPanelRowHeight;
  // A click below the last full row counts for that row. With 10 rows visible and top 20, y 60
  // gives row 2, entry 22, and y 255 gives row 10, lowered to 9, entry 29.
  if (column->visible > 0) row = std::min(row, column->visible - 1);
  RowCell* cell = column->row(row + column->top);
  if (!cell) return out;
  column->highlighted = row + column->top;
  out.label = std::string(entry_title(*cell->entry));
  act_on_row(ws, *column, *cell, step, hit, out);
  refresh_panel(ws, layout);
  // Read after the action and its refresh, so the controls show the item as the click left it.
  out.controls = row_controls(*column, *cell);
  return out;
}

StatusWord choose_menu_command(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                               int command) {
  refresh_panel(ws, layout);
  HighlightedRow row = highlighted_row(layout);
  if (!row.cell || row.cell->entry->kind != EntryKind::MENU) return kOk;
  std::uint8_t list = row.column->list_kind;
  if (command == kMenuNone) {
    return row.cell->item ? remove_panel_item(ws, *row.cell, list) : kOk;
  }
  // Commands count from 1 after the "None" entry: 10001 gives index 0, 10003 gives index 2.
  int index = command - kMenuNone - 1;
  if (!menu_item(*row.cell->entry, index)) return kOk;
  if (row.cell->item) {
    return modify_panel_item(ws, *row.cell, list,
                             [index](SELECTION& item) { set_value_int(item, index); });
  }
  auto record = panel_record(*row.column, *row.cell, step);
  set_value_int(*record, index);
  return insert_panel_item(ws, *row.cell, *record, step.position);
}

StatusWord set_row_relation(Workspace& ws, PanelLayout& layout, char relation) {
  refresh_panel(ws, layout);
  HighlightedRow row = highlighted_row(layout);
  // Selections carry no relation, and a row without an item has nowhere to store one; both are
  // left alone and count as success.
  if (!row.cell || !row.cell->item || row.column->list_kind == list_kind::kSelection) return kOk;
  return modify_panel_item(ws, *row.cell, row.column->list_kind,
                           [relation](SELECTION& item) { item.relation = relation; });
}

StatusWord set_row_relative(Workspace& ws, PanelLayout& layout, bool relative) {
  refresh_panel(ws, layout);
  HighlightedRow row = highlighted_row(layout);
  if (!row.cell || !row.cell->item || row.column->list_kind == list_kind::kSelection) return kOk;
  return modify_panel_item(ws, *row.cell, row.column->list_kind,
                           [relative](SELECTION& item) { item.relative = relative ? 1 : 0; });
}

// The list comes from the first column, so the panel must have been opened with its purpose. The
// connective travels in the argument that holds a list position for other actions.
StatusWord set_panel_operator(Workspace& ws, const PanelLayout& layout, std::uint8_t connective) {
  ObjectKind object = layout.first.list_kind == list_kind::kAutoSequence
                          ? object_kind::kAutoSequence
                          : object_kind::kCriteria;
  return dispatch(ws, action::kSet, object, connective);
}

std::string slider_text(PanelLayout& layout, int position, const std::string& current) {
  HighlightedRow row = highlighted_row(layout);
  const ValinpBody* body = row.cell ? body_of<ValinpBody>(*row.cell->entry) : nullptr;
  if (!body) return current;
  std::optional<std::string> text =
      slider_value(value_node(*body), std::clamp(position, 0, kSliderMax));
  return text ? *text : current;
}

bool scroll_panel(PanelLayout& layout, int top) {
  // At least one row counts as visible, even before the height is known.
  int visible = std::max(1, layout.first.visible);
  // With 30 rows and 10 visible, a top of 25 becomes 20. The inner max keeps the upper bound from
  // going below 0 when all rows fit.
  top = std::clamp(top, 0, std::max(0, layout.row_count() - visible));
  bool left = false;
  for (int i = 0; i < 2; ++i) {
    PanelColumn* column = layout.column(i);
    if (!column) continue;
    column->top = top;
    // The highlight itself is kept, so the caller can still commit the edit of the row that left
    // the view.
    if (column->highlighted >= 0 &&
        (column->highlighted < top || column->highlighted >= top + visible)) {
      left = true;
    }
  }
  return left;
}

}  // namespace lp

/*
 * Walks a frame's nodes depth first and inserts a selection item for each node that has a default.
 * One DefaultRun travels through the recursion with the next list position and the status, so
 * items of nested frames follow on in node order. Value inputs are converted by data type, menus
 * store an item index, and PREDSET nodes get an item without a value. The walk stops at the first
 * node kind it has no case for; items inserted before that are not taken out again.
 */
#include <optional>

#include "cdb/latlon_text.h"
#include "cdb/number_text.h"
#include "cdb/time_text.h"
#include "frdb/cdb_catalog.h"
#include "page/item_display.h"
#include "page/item_value.h"
#include "page/panel_items.h"
#include "page/panel_ops.h"
#include "page/panel_rows.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// A value input's DEFAULT converted by its data type; none when it has no
// DEFAULT or the DEFAULT does not parse.
std::optional<CdbValue> default_value(const ValinpBody& body) {
  if (!body.DEFAULT.given()) return std::nullopt;
  std::string_view text = body.DEFAULT.view();
  auto real = [](std::optional<double> v) -> std::optional<CdbValue> {
    if (!v) return std::nullopt;
    return to_float(*v);
  };
  auto parsed = [](std::optional<float> v) -> std::optional<CdbValue> {
    if (!v) return std::nullopt;
    return *v;
  };
  switch (body.data_type) {
    case DataType::ALPHANUMERIC:
      return std::string(text);
    case DataType::DEGREES: {
      std::optional<double> degrees = leading_real(text);
      // One turn is added to a negative angle, so -10 is stored as 350.
      if (degrees && *degrees < 0) *degrees += 360;
      return real(degrees);
    }
    case DataType::BOOLEAN:
      // Only the exact text "ON" gives 1; other texts, "On" included, give 0 rather than no
      // default.
      return std::int32_t{text == "ON" ? 1 : 0};
    case DataType::INTEGER:
      // leading_real serves only as the test for a number here; the value itself comes from
      // leading_integer.
      if (!leading_real(text)) return std::nullopt;
      return leading_integer(text);
    case DataType::LATITUDE:
      return parsed(parse_latlon(LatLonKind::Latitude, text));
    case DataType::LONGITUDE:
      return parsed(parse_latlon(LatLonKind::Longitude, text));
    case DataType::TIME:
      return parsed(parse_time_text(text));
    case DataType::REAL:
      return real(leading_real(text));
    case DataType::OCTAL:
      // The empty test must come first, as front() needs a character. "8" gives no default, while
      // "17" goes on to leading_octal.
      if (text.empty() || text.front() < '0' || text.front() > '7') return std::nullopt;
      return leading_octal(text);
    default:
      return std::nullopt;
  }
}

// The index of the first item marked DEFNODE, or 0 when none is marked. It is the same zero-based
// index that choose_menu_command stores.
std::int32_t default_menu_index(const CatalogEntry& menu) {
  const MenuBody* body = body_of<MenuBody>(menu);
  for (std::size_t i = 0; body && i < body->items.size(); ++i) {
    const CatalogEntry& item = *body->items[i];
    const PredsetBody* set = body_of<PredsetBody>(item);
    const ComputationBody* computation = body_of<ComputationBody>(item);
    if ((set && set->DEFNODE) || (computation && computation->DEFNODE)) {
      return static_cast<std::int32_t>(i);
    }
  }
  return 0;
}

struct DefaultRun {
  Workspace& ws;
  PanelStep step;
  int position = 0;
  StatusWord status = kOk;
};

// Without a value the record stays as panel_record made it. The position moves on only after a
// successful insert, so a refused item leaves no gap before the next one.
void add_default(DefaultRun& run, CatalogEntry& node, std::optional<CdbValue> value) {
  PanelColumn column;
  RowCell& cell = run.ws.panel_layouts.cell(node);
  auto record = panel_record(column, cell, run.step);
  if (value) set_cell_value(*record, *value);
  run.ws.ui.show_working(item_display(run.ws, *record, false));
  if (insert_panel_item(run.ws, cell, *record, run.position) == kOk) ++run.position;
}

bool add_frame_defaults(DefaultRun& run, const CatalogEntry& frame) {
  for (CatalogEntry* node : body_of<FrameBody>(frame)->nodes) {
    switch (node->kind) {
      case EntryKind::VALINP:
        if (auto value = default_value(*body_of<ValinpBody>(*node))) add_default(run, *node, value);
        break;
      case EntryKind::PREDSET:
        add_default(run, *node, std::nullopt);
        break;
      case EntryKind::MENU:
        add_default(run, *node, default_menu_index(*node));
        break;
      case EntryKind::FRAME:
        run.ws.catalog.panels.assign(*node);
        // A false answer unwinds every level, so no later sibling of an outer frame is added.
        if (!add_frame_defaults(run, *node)) return false;
        break;
      default:
        show_error(run.ws.ui, msg::kUnexpectedResult, "insert default value");
        run.status = msg::kUnexpectedResult;
        return false;
    }
  }
  return true;
}

}  // namespace

StatusWord insert_panel_defaults(Workspace& ws, PanelLayout& layout, const PanelStep& step) {
  if (!layout.frame) return kOk;
  DefaultRun run{ws, step};
  add_frame_defaults(run, *layout.frame);
  // These two calls also run after a stopped walk, since the items added so far must still be
  // shown.
  ws.ui.hide_working();
  refresh_panel(ws, layout);
  return run.status;
}

}  // namespace lp

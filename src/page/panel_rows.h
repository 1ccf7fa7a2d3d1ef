#pragma once
#include <string>

#include "page/panel_layout.h"

namespace lp {

struct Workspace;

// Where a row's parts stand in its column window (client pixels).
struct RowGeometry {
  int title_x = 3;
  int value_x = 0;
  int value_width = 100;
  int value_height = 20;
  int bool_x = 0;  // the Boolean picture
  int pred_x = 0;  // the predefined set picture
};

RowGeometry row_geometry(int column_width, int screen_class);

enum class RowPicture { BOOL_NONE, BOOL_OFF, BOOL_ON, PRED_SET, PRED_NONE };

// What the value area of a row shows.
enum class RowValue {
  Picture,  // `picture`
  Box,      // a white framed box with `text` (not for the highlighted row)
  Raised,   // a raised grey box with `text`
  Nothing,
};

struct RowView {
  std::string title;
  bool has_item = false;  // the title is drawn blue
  bool highlighted = false;
  RowValue value = RowValue::Nothing;
  RowPicture picture = RowPicture::BOOL_NONE;
  std::string text;
};

// Recomputes every cell's item from the step list the panel acts on.
void refresh_panel(Workspace& ws, PanelLayout& layout);

// Whether the item refers to the row's entry (an item of a menu's
// predefined set matches the menu's row).
bool item_matches_row(const CatalogEntry& item_entry, const CatalogEntry& row_entry);

// The row as the panel draws it; call after refresh_panel.
RowView row_view(const Workspace& ws, const PanelColumn& column, int index);

}  // namespace lp

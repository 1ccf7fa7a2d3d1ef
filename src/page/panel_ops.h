#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "page/panel_layout.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// What the step edit dialog gives the panels it opens.
struct PanelStep {
  std::int16_t show_on_page = 0;  // copied into new selections
  int position = -1;              // highlighted row of the selection list; -1 the end
};

// What a panel's controls hold when an edit is committed.
struct PanelEdit {
  std::string text;       // the edit box of the highlighted row
  std::string delay;      // the delay field (selection panels)
  char relation = 0;      // the ticked relation radio: '>', '=', '#', '<'; 0 none
  bool relative = false;  // "Relative to Current Value"
};

// Why a panel opens: the criteria frame serves criteria and the auto
// sequence; every other frame serves selections.
enum class PanelPurpose { Selection, Criteria, AutoSequence };

// Finds or builds the layout of the panel number and registers the window.
// A 101st layout or a full registry shows message 34 and answers null.
PanelLayout* open_panel_layout(Workspace& ws, std::int16_t panel_number, std::uint32_t window,
                               PanelPurpose purpose);
// Commits the pending edit and takes the window out of the registry.
StatusWord close_panel_layout(Workspace& ws, PanelLayout& layout, std::uint32_t window,
                              const PanelStep& step, const PanelEdit& pending);
// The criteria frame's panel number, given on first use; 0 without one.
std::int16_t criteria_panel_number(Workspace& ws);

// The limits and controls shown for the highlighted row.
struct RowControls {
  bool limits_shown = false;
  std::string minimum;
  std::string maximum;
  bool slider_enabled = false;
  int slider_position = 0;
  int max_length = 99;  // characters the edit box takes
  std::string delay;    // the delay field
  char relation = 0;    // the item's relation (criteria panel)
  bool relative = false;
};

enum class ClickEffect {
  Nothing,    // below the last row, or a click left of a value
  Edit,       // the edit box stands on the row with `edit_text`
  Changed,    // an item was made, changed or removed
  ShowMenu,   // offer `menu` ("None" first) at the click
  OpenPanel,  // open `panel_number`
  Selected,   // the row is highlighted, nothing else changed
};

struct PanelClick {
  ClickEffect effect = ClickEffect::Nothing;
  StatusWord status = kOk;  // of the change the click made
  std::string label;        // for label 1008
  std::string help;         // for the help box
  std::string edit_text;
  std::vector<std::string> menu;
  std::int16_t panel_number = 0;
  RowControls controls;
};

// "&Default" of an IC frame: an item holding each node's DEFAULT, inserted
// from the top of the selection list. A node kind without a default stops
// it with message 87 "insert default value".
StatusWord insert_panel_defaults(Workspace& ws, PanelLayout& layout, const PanelStep& step);

// Where a click fell: column, y and x in the column window's pixels, and its
// width.
struct PanelHit {
  int column = 0;
  int x = 0;
  int y = 0;
  int width = 0;
};

// A click on a row: commits the pending edit first, then acts by the row's
// kind.
PanelClick click_panel_row(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                           const PanelEdit& pending, const PanelHit& hit);

// Applies the pending edit of the highlighted row; a refused value shows its
// message, leaves the items as they were and answers false.
bool commit_panel_edit(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                       const PanelEdit& pending);

// A choice of a MENU row's popup menu: 10000 none, 10001 + i the item i.
StatusWord choose_menu_command(Workspace& ws, PanelLayout& layout, const PanelStep& step,
                               int command);

// Relation radios and the relative box of the criteria panel.
StatusWord set_row_relation(Workspace& ws, PanelLayout& layout, char relation);
StatusWord set_row_relative(Workspace& ws, PanelLayout& layout, bool relative);
// "AND" (1) or "OR" (2) for the list the panel acts on.
StatusWord set_panel_operator(Workspace& ws, const PanelLayout& layout, std::uint8_t connective);

// The edit box text for a slider position of the highlighted row.
std::string slider_text(PanelLayout& layout, int position, const std::string& current);

// The highlighted row's column and cell, or nulls.
struct HighlightedRow {
  PanelColumn* column = nullptr;
  RowCell* cell = nullptr;
};
HighlightedRow highlighted_row(PanelLayout& layout);

// Moves both columns to `top` (kept within range); true when the row being
// edited left the view, which then wants a commit.
bool scroll_panel(PanelLayout& layout, int top);

}  // namespace lp

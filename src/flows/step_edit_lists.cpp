/*
 * Turns the item chains of the edit step into rows for the dialog's lists, and keeps each list's
 * highlight and top row in line with them. The chain is walked afresh for each request, so no item
 * pointers are stored in the session. A row count there includes the blank row at the end, hence
 * the rows - 1 wherever items are meant. After a chain changes, reload_step_lists has to run
 * before the counts are used again.
 */
#include "flows/step_edit_lists.h"

#include <algorithm>

#include "flows/step_edit_session.h"
#include "page/item_display.h"
#include "page/steps.h"
#include "page/workspace.h"

namespace lp {
namespace {

std::string row_text(Workspace& ws, const SELECTION& item) {
  std::string text = item_display(ws, item, true);
  if (std::size_t tab = text.find('\t'); tab != std::string::npos) text[tab] = ' ';
  return text;
}

// Tabs made blanks, runs of blanks made one.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    char d = c == '\t' ? ' ' : c;
    if (d == ' ' && !out.empty() && out.back() == ' ') continue;
    out += d;
  }
  return out;
}

void keep_inside(StepListView& view) {
  int items = view.rows - 1;
  // With 2 items left, a highlight on row 2 moves to row 1; with none left it becomes -1.
  if (view.highlighted >= items) view.highlighted = items > 0 ? items - 1 : -1;
  // The top may rest on the blank last row, which the highlight may not.
  view.top = std::clamp(view.top, 0, std::max(0, view.rows - 1));
}

}  // namespace

std::vector<SELECTION*> step_list_items(Workspace& ws, std::uint8_t list) {
  std::vector<SELECTION*> items;
  std::unique_ptr<SELECTION>* chain = chain_of(ws, list);
  // A missing chain gives an empty vector. The pointers belong to the chain and hold only until it
  // is changed.
  for (SELECTION* item = chain ? chain->get() : nullptr; item; item = item->next.get()) {
    items.push_back(item);
  }
  return items;
}

std::vector<std::string> step_list_rows(Workspace& ws, std::uint8_t list) {
  std::vector<std::string> rows;
  for (const SELECTION* item : step_list_items(ws, list)) rows.push_back(row_text(ws, *item));
  rows.emplace_back();
  return rows;
}

std::vector<SelectionRow> selection_rows(Workspace& ws) {
  std::vector<SelectionRow> rows;
  for (const SELECTION* item : step_list_items(ws, list_kind::kSelection)) {
    rows.push_back({row_text(ws, *item), item->show_on_page != 0});
  }
  return rows;
}

std::string step_auto_text(Workspace& ws) {
  std::string text;
  for (const SELECTION* item : step_list_items(ws, list_kind::kSelection)) {
    // Only the value 1 counts here, while selection_rows takes any value but 0 as shown.
    if (item->show_on_page != 1) continue;
    if (!text.empty()) text += "\r\n";
    text += squeezed(item_display(ws, *item, true));
  }
  return text;
}

void reload_step_lists(Workspace& ws, StepEditSession& session) {
  for (std::uint8_t list = 0; list < session.lists.size(); ++list) {
    StepListView& view = session.lists[list];
    view.rows = static_cast<int>(step_list_items(ws, list).size()) + 1;
    keep_inside(view);
  }
  session.auto_text = step_auto_text(ws);
}

bool toggle_show_on_page(Workspace& ws, StepEditSession& session, int row) {
  std::vector<SELECTION*> items = step_list_items(ws, list_kind::kSelection);
  // The blank row at the end has no item behind it, so a click there is refused.
  if (row < 0 || row >= static_cast<int>(items.size())) return false;
  SELECTION& item = *items[static_cast<std::size_t>(row)];
  item.show_on_page = item.show_on_page ? 0 : 1;
  session.auto_text = step_auto_text(ws);
  session.auto_text_changed = true;
  return true;
}

// The other highlights are cleared even when list itself is out of range, so at most one list has
// a highlight afterwards.
void highlight_row(StepEditSession& session, std::uint8_t list, int row) {
  for (std::uint8_t other = 0; other < session.lists.size(); ++other) {
    if (other != list) session.lists[other].highlighted = -1;
  }
  if (list >= session.lists.size()) return;
  StepListView& view = session.lists[list];
  int items = view.rows - 1;
  view.highlighted = row >= 0 && row < items ? row : -1;
}

void move_highlight(StepEditSession& session, std::uint8_t list, int delta, int visible) {
  if (list >= session.lists.size()) return;
  StepListView& view = session.lists[list];
  int items = view.rows - 1;
  if (items <= 0) return;
  // Without a highlight the first row is taken, whatever delta says.
  int row = view.highlighted < 0 ? 0 : std::clamp(view.highlighted + delta, 0, items - 1);
  highlight_row(session, list, row);
  if (row < view.top) view.top = row;
  // With 5 visible rows and top 0, moving to row 5 sets top to 1, which makes it the last visible
  // row.
  if (visible > 0 && row >= view.top + visible) view.top = row - visible + 1;
}

int highlighted_list(const StepEditSession& session) {
  for (std::size_t list = 0; list < session.lists.size(); ++list) {
    if (session.lists[list].highlighted >= 0) return static_cast<int>(list);
  }
  return -1;
}

}  // namespace lp

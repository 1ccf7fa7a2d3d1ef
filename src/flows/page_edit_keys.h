#pragma once
#include "page/change_report.h"

namespace lp {

struct Workspace;

// The keys and mouse actions of the page grid as requests of the page
// model; each shows its failure through the UI port and answers true when
// the request succeeded. Cells are cells of the view.

// A typed character, Backspace, Tab or Enter (Text/Insert).
bool type_on_page(Workspace& ws, int character, ChangeReport& report);
// An arrow key or Delete (Text/Move).
bool move_on_page(Workspace& ws, int virtual_key, ChangeReport& report);
// A click: the cursor goes to the cell and the box under it is picked.
bool click_on_page(Workspace& ws, int column, int row, ChangeReport& report);
// The view's top row becomes `top_row` (kept within the page) and the box
// under the cursor is picked again. A scroll of the bar keeps the cursor on
// its row of the page while that row is in view; Page Up and Page Down
// keep it where it is in the window.
enum class CursorOnScroll { KeepPageRow, KeepWindowRow };
void scroll_page_to(Workspace& ws, int top_row, CursorOnScroll cursor, ChangeReport& report);

// The outline of the current box while it is being moved: the move from
// the cursor, limited as Relocate limits it.
struct BoxMove {
  bool active = false;
  int dx = 0;
  int dy = 0;
};

// Alt with an arrow: the outline moves one cell (the box is marked 3).
void step_box_move(Workspace& ws, BoxMove& move, int dx, int dy, ChangeReport& report);
// A drag with the left button to a cell: the outline follows when the
// drag began on the current box (at the cursor); a move of fewer than two
// columns on the row is ignored until the box is being moved.
void drag_box_move(Workspace& ws, BoxMove& move, int column, int row, ChangeReport& report);
// Releasing Alt or the button: the box goes where the outline is
// (Exercise/Relocate) and the cursor moves with it.
bool drop_box_move(Workspace& ws, BoxMove& move, ChangeReport& report);
// The outline in view cells; right and bottom exclusive. Empty when no box
// is being moved.
CellRect box_move_outline(const Workspace& ws, const BoxMove& move);

}  // namespace lp

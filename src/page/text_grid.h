#pragma once
#include <memory>
#include <string>
#include <vector>

#include "page/change_report.h"
#include "page/object_kind.h"
#include "page/text_records.h"
#include "shell/status_word.h"

namespace lp {

struct Workspace;

// Box-list primitives of the current page. A box covers columns col to
// col + width and rows row to row + height, both inclusive.

// Two boxes overlap when their rows meet and their columns meet; on a text
// page (not a popup page) a step meets every box on its rows.
bool boxes_overlap(const Workspace& ws, const TEXTBOX* a, const TEXTBOX* b);

// True when `a` sorts before `b` in page order: text pages by row, then
// column; profile pages by column, then row.
bool comes_before(const Workspace& ws, const TEXTBOX& a, const TEXTBOX& b);

// Links the box into the current page in page order (equal keys keep the
// existing box first). On a text page, when it overlaps the box that follows
// it, shows 82 and answers by how many rows that box and all later ones must
// move down; else 0. On a profile page the occupancy map is rebuilt.
int insert_box(Workspace& ws, std::unique_ptr<TEXTBOX> box, ChangeReport* report);

// Links the box into the current page in page order and queues it, with
// none of insert_box's checks: for work that moves many boxes and settles
// the page once at the end.
TEXTBOX& link_box_in_order(Workspace& ws, std::unique_ptr<TEXTBOX> box, ChangeReport* report);

// Takes the box off the current page and queues its rectangle.
std::unique_ptr<TEXTBOX> unlink_box(Workspace& ws, TEXTBOX& box, ChangeReport* report);

// Moves `first` and every later box by `delta` rows: 82 when moving up would
// overlap the box before it, 89 (with a beep) when a box would end past the
// page's last row; nothing moves then.
StatusWord shift_rows(Workspace& ws, TEXTBOX* first, int delta, ChangeReport* report);

// True when the box moved by (dx, dy) overlaps none of the boxes from
// `first` on (the box itself excepted); true for no box.
bool can_move_box(const Workspace& ws, const TEXTBOX* box, int dx, int dy, const TEXTBOX* first);

void mark_box(Workspace& ws, TEXTBOX& box, BoxMark state, ChangeReport* report);

enum class BoxPart { Whole = 0, RightEdge = 1, BottomRow = 2 };
// Queues a part of the box in visible cells.
void add_box_rect(Workspace& ws, const TEXTBOX& box, BoxPart part, ChangeReport* report);
// Queues the box for redrawing.
void queue_box(Workspace& ws, TEXTBOX& box, ChangeReport* report);

// A new free area with one line per string (each cut to 79 characters).
std::unique_ptr<TEXTAREA> make_text_area(const std::vector<std::string>& strings);

// A box of fixed program text (titles, source number) placed and centred
// by its kind.
std::unique_ptr<TEXTBOX> make_fixed_box(const Workspace& ws, std::unique_ptr<TEXTAREA> area,
                                        ObjectKind kind);

// Finds the cursor line in the box, creating lines down to the cursor row;
// leaves no cursor line when a protected line stands in the way.
void locate_cursor_line(Workspace& ws, TEXTBOX& box);

// Asked before Enter splits a line: 1 when the area needs one more row;
// 0 when it need not (a blank last line is given up for the split) or the
// cursor line is missing or protected.
int need_expand(Workspace& ws, TEXTBOX& box);

// The box of the current page that holds the absolute cell, or nullptr.
bool box_contains(const TEXTBOX& box, int x, int y);

// The lowest row any box from `first` on reaches (row + height), or -1.
int lowest_box_end(const TEXTBOX* first);

// True when the box, where it stands, ends below the current page's last row.
bool ends_below_page(const Workspace& ws, const TEXTBOX& box);

// Forgets the cursor line of the current page.
void forget_cursor_line(Workspace& ws);

// Releases a box that is off the page, dropping it from the redraw tables.
void discard_box(Workspace& ws, std::unique_ptr<TEXTBOX> box, ChangeReport* report);

}  // namespace lp

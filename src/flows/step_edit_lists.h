#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lp {

struct StepEditSession;
struct SELECTION;
struct Workspace;

// The rows of one of the dialog's lists (list kind 0, 1 or 2): each item's
// display text and one blank row after them. Selection rows have their
// first tab turned into a blank.
std::vector<std::string> step_list_rows(Workspace& ws, std::uint8_t list);

// One selection row: the display text and its show-on-page flag.
struct SelectionRow {
  std::string text;
  bool shown = false;
};
std::vector<SelectionRow> selection_rows(Workspace& ws);

// The auto text: the texts of the selections shown on the page, tabs made
// blanks and runs of blanks made one, joined by CR LF.
std::string step_auto_text(Workspace& ws);

// Recounts every list's rows and keeps highlights and tops inside them.
void reload_step_lists(Workspace& ws, StepEditSession& session);

// Flips the show-on-page flag of the selection at `row` and rebuilds the
// auto text; false when there is no selection there.
bool toggle_show_on_page(Workspace& ws, StepEditSession& session, int row);

// Highlights a row of one list (clearing the others); -1 clears it. The
// highlight moves by `delta` rows with move_highlight, scrolling by one at
// the ends of `visible` rows.
void highlight_row(StepEditSession& session, std::uint8_t list, int row);
void move_highlight(StepEditSession& session, std::uint8_t list, int delta, int visible);

// The list holding the highlight, or -1.
int highlighted_list(const StepEditSession& session);

// The chain items of a list as a vector (the edit step's current set).
std::vector<SELECTION*> step_list_items(Workspace& ws, std::uint8_t list);

}  // namespace lp

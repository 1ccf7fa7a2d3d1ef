#pragma once
#include <string>
#include <vector>

#include "lpdb/lpdb_records.h"
#include "shell/status_word.h"

namespace lp {

struct ChangeReport;
struct TEXTBOX;
struct Workspace;

// The registry as the popup dialogs list it.

// "%s (P%4.4d)": the popup's title and number.
std::string popup_row_text(const PopupRecord& record);
// "Lesson%d(Page %d)": the lesson counted from 1 and the page number.
std::string dependant_row_text(const PopupReference& reference);

// The registry indexes offered on the current lesson page: every popup not
// marked there for deletion, in registry order.
std::vector<int> offered_popups(Workspace& ws);
// The row of registry entry `index`; empty for a bad index.
std::string popup_row(Workspace& ws, int index);
// Delete on the "POPUP" dialog: removes an entry popup_deletable allows
// (its number and source file go too); 87 for any other.
StatusWord delete_unused_popup(Workspace& ws, int index);
// The rows of the pages that show registry entry `index`; none for a bad
// index.
std::vector<std::string> dependant_rows(Workspace& ws, int index);
// A popup may go from the dialog only when no page shows it and no box of
// the lesson page links to it.
bool popup_deletable(Workspace& ws, int index);

// The "delpopup" check box: the popup's source file may go with the box
// only when the popup is registered, no page but this one shows it and no
// other box of this page links to it.
bool popup_file_deletable(Workspace& ws, const TEXTBOX& box);
// Delete on "delpopup": with `with_file` the box is marked so that its
// source goes when the page is saved; then the box is deleted as a step.
StatusWord delete_popup_box(Workspace& ws, TEXTBOX& box, bool with_file, ChangeReport& report);
// Delete on the page goes through "delpopup" when a popup box is current.
bool popup_box_current(const Workspace& ws);

}  // namespace lp

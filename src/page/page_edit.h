#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "page/change_report.h"
#include "shell/status_word.h"

namespace lp {

struct PageRecord;
struct TEXTBOX;
struct Workspace;

// Create requests of Exercise/Create.
namespace create_request {
inline constexpr int kIcStep = 13;
inline constexpr int kStep = 14;
inline constexpr int kAtis = 19;
inline constexpr int kPopup = 27;
inline constexpr int kButton = 28;
}  // namespace create_request

// The operations of the object Exercise on the current page; each fills the
// report and answers a status.
StatusWord create_object(Workspace& ws, int request, ChangeReport& report);
StatusWord delete_current_box(Workspace& ws, ChangeReport& report);
StatusWord cut_current_box(Workspace& ws, ChangeReport& report);
StatusWord copy_current_box(Workspace& ws);
StatusWord paste_clipboard(Workspace& ws, ChangeReport& report);
// The move Relocate makes of `box` towards the cell (x, y) of the view:
// (x - cursor x, y - cursor y), kept inside the page and the visible rows.
struct BoxShift {
  int dx = 0;
  int dy = 0;
};
BoxShift relocate_limit(const PageRecord& page, const TEXTBOX& box, int x, int y);
// Moves the current box to the report's target cell; a move the user made
// (from_window) locks the box.
StatusWord relocate_current_box(Workspace& ws, ChangeReport& report, bool from_window);
// Opens the current box's step for the step edit dialog.
StatusWord modify_current_box(Workspace& ws, ChangeReport& report);
// Lays out the edit step again from the dialog's text (ws.step_text).
StatusWord place_step(Workspace& ws, ChangeReport& report);
// TOGGLE, SET and IC in turn, with the marker rewritten.
StatusWord cycle_step_kind(Workspace& ws, ChangeReport& report);

// The lines of a dialog text: CR LF (or LF) between lines; an empty text
// has none.
std::vector<std::string> split_dialog_text(std::string_view text);

}  // namespace lp

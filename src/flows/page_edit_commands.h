#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "flows/flow_questions.h"
#include "page/change_report.h"

namespace lp {

struct PageSourceInfo;
struct TEXTBOX;
struct Workspace;

// What the page edit window keeps between its commands.
struct PageEditState {
  // "Paste Text": the system clipboard holds text to type into the page.
  bool text_paste = false;
  // The check mark of "&Lock All Step".
  bool lock_all = false;
};

// The page edit commands of the page window, also run by lptool's edit
// scripts, so that a script makes only pages the editor can make. Each
// shows its own failures through the UI port and answers true when it did
// its work.

// Exercise/Create with a create request (step 14, ATIS 19, popup 27,
// button 28, initial conditions 13).
bool create_on_page(Workspace& ws, int request, ChangeReport& report);

// Delete of the current box: the page title is never deleted (119); the
// user confirms "Are you sure you want to delete %s" (title "Delete").
bool delete_current_box_command(Workspace& ws, FlowQuestions& ask, ChangeReport& report);

// The box's name in the delete question: "button" or "step" for a step
// box, "ATIS" for ATIS boxes, else the name of its kind.
std::string delete_name(const TEXTBOX& box);

// Copy of the current box. Answers the text of a plain text box for the
// system clipboard, its lines joined by carriage returns; text paste mode
// then starts, and a copy of any other object ends it.
struct CopyOutcome {
  bool done = false;
  std::optional<std::string> text;
};
CopyOutcome copy_current_box_command(Workspace& ws, PageEditState& state);
// Cut: the plain text goes to the system clipboard first, then the cut.
CopyOutcome cut_current_box_command(Workspace& ws, PageEditState& state, ChangeReport& report);

// Paste of the held object: refused while a box is current.
bool paste_on_page(Workspace& ws, ChangeReport& report);

// "Paste Text": the text is typed at the cursor, at most as many
// characters as the cells right of and below the cursor; a line end
// (CR, LF or CR LF) is Enter. The clipboard no longer holds an object.
bool paste_text_on_page(Workspace& ws, std::string_view text, ChangeReport& report);

// "&Lock All Step": every box of the page gets (locked) or loses the lock.
void lock_all_boxes(Workspace& ws, PageEditState& state, bool locked);

// What "&Modify" opens for the current box.
enum class ModifyTarget { Nothing, StepEdit, PopupDialog };
ModifyTarget modify_on_page(Workspace& ws, ChangeReport& report);

// The "pagelevel" dialog's OK: the number typed becomes the page level.
bool store_page_level(Workspace& ws, PageSourceInfo& info, std::string_view typed);

}  // namespace lp

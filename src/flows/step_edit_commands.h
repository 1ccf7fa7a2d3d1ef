#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flows/value_dialog_choice.h"
#include "shell/status_word.h"

namespace lp {

struct StepEditSession;
struct Workspace;

// The Edit menu while the step edit dialog is current: Cut, Copy, Delete
// and Modify need a highlighted item, Paste a held list item.
struct StepEditMenu {
  bool item_commands = false;
  bool paste = false;
};
StepEditMenu step_edit_menu(const Workspace& ws, const StepEditSession& session);

// The main menu while the dialog is open: Create's page objects, Copy to
// Disk, Tools, Options, Undo and Redo are greyed, Var Malf with NO_VARMALF and Auto
// Sequence with NO_AUTO_SEQ, and the Edit commands follow step_edit_menu.
// Nothing for a command the dialog leaves to the page editor.
std::optional<bool> step_edit_command_enabled(const Workspace& ws, const StepEditSession& session,
                                              int command);

// Delete, Cut and Copy of the highlighted item (messages 72, 73 and 38
// without one); Paste of the held item into the list of its kind. Failures
// are shown.
StatusWord delete_step_item(Workspace& ws, StepEditSession& session);
StatusWord cut_step_item(Workspace& ws, StepEditSession& session);
StatusWord copy_step_item(Workspace& ws, StepEditSession& session);
StatusWord paste_step_item(Workspace& ws, StepEditSession& session);

// What Modify (or a double click) opens for the highlighted item.
struct StepItemTarget {
  std::uint8_t list = 0;
  int index = -1;
  ValueDialog dialog = ValueDialog::INPUTPN;
};
// False (message 41 shown) without a highlighted item on an entry.
bool modify_target(Workspace& ws, const StepEditSession& session, StepItemTarget& target);

// May the CDB label dialog of a command of the CDB Label submenu (715 to
// 718) open? A criteria or automatic
// sequence list already holding MAX_CRITERIA items shows message 49.
bool cdb_label_may_open(Workspace& ws, int command);

// "Parameter Selection...", "Criteri&a..." and "A&uto Sequence...": the
// other lists lose their highlight; the criteria and automatic sequence
// panels are marked in use (closing the other), and the CriteriaFrame gets
// a panel number when it has none. Answers that number (0 for the
// selection panels or without a CriteriaFrame).
int start_panel(Workspace& ws, StepEditSession& session, std::uint8_t list);

// The panel frame menu of "Parameter Selection...": one entry per numbered
// panel, command 10001 + i for panel i + 1, the frame's TEXT. The InitFrame's
// frames are numbered the first time; an empty table shows "There will be
// no parameter selection" and gives no entries.
struct PanelFrameEntry {
  int command = 0;
  int panel = 0;
  std::string text;
};
inline constexpr int kPanelFrameMenuBase = 10001;
std::vector<PanelFrameEntry> panel_frame_menu(Workspace& ws);

}  // namespace lp

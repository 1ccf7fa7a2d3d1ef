#pragma once
#include <cstdint>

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

// Delete, Cut and Copy of the highlighted item (messages 72, 73 and 38
// without one); Paste of the held item into the list of its kind. Failures
// are shown.
StatusWord delete_step_item(Workspace& ws, StepEditSession& session);
StatusWord cut_step_item(Workspace& ws, StepEditSession& session);
StatusWord copy_step_item(Workspace& ws, StepEditSession& session);
StatusWord paste_step_item(Workspace& ws, StepEditSession& session);

// What Modify (or a double click) opens for the highlighted item.
struct ModifyTarget {
  std::uint8_t list = 0;
  int index = -1;
  ValueDialog dialog = ValueDialog::INPUTPN;
};
// False (message 41 shown) without a highlighted item on an entry.
bool modify_target(Workspace& ws, const StepEditSession& session, ModifyTarget& target);

// May the CDB label dialog of a command of the CDB Label submenu (715 to
// 718) open? A criteria or automatic
// sequence list already holding MAX_CRITERIA items shows message 49.
bool cdb_label_may_open(Workspace& ws, int command);

}  // namespace lp

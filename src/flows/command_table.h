#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flows/index_flows.h"

namespace lp {

// The screens of the main window that have commands of their own.
enum class MenuScreen { LessonIndex, SubIndex, PageEdit, StepEdit, ProfileEdit };

// The state of one command when a menu opens: enabled, checked, and a text
// that replaces the entry's own (empty keeps it).
struct CommandState {
  bool enabled = true;
  bool checked = false;
  std::string text;
};

// What a command runs on: the flows' context (workspace, page lifecycle,
// questions; not only the index screens') and the selected row of an index
// screen (-1 none; unused elsewhere).
struct CommandContext {
  IndexFlowContext& flows;
  int selected = -1;
};

using CommandHandler = std::function<FlowResult(CommandContext&)>;
using CommandStateOf = std::function<CommandState(const CommandContext&)>;

// One row of a screen's table: a menu or tool bar command number, what it
// does and its state.
struct CommandRow {
  int command = 0;
  CommandHandler run;
  CommandStateOf state;  // unset: always enabled, never checked
};

// The commands of one screen.
//
// How a window uses its table: on a command, run(number, context) and act
// on the FlowResult (repaint, select, change screens); when a menu opens,
// state(number, context) for every entry of the menu. A command without a
// row on the current screen is grayed and does nothing there.
//
// How the rows get there: each window's commands are added by a function
// of its own file, `void add_..._commands(ScreenCommands&)`, which calls
// screen(...).add(...) for its rows. The composition of a front end calls
// every such function once on the one ScreenCommands it owns (lpedit's is
// install_screens in ui/shell/screens.cpp), so a new window adds its rows
// without touching another window's file. A row added
// later for the same screen and number replaces the earlier one.
class CommandTable {
 public:
  void add(CommandRow row);
  bool has(int command) const { return rows_.contains(command); }
  // Nothing when the screen has no row for the command.
  std::optional<FlowResult> run(int command, CommandContext& context) const;
  std::optional<CommandState> state(int command, const CommandContext& context) const;
  std::vector<int> commands() const;

 private:
  std::map<int, CommandRow> rows_;
};

// One table per screen, owned by the front end (never a global).
class ScreenCommands {
 public:
  CommandTable& screen(MenuScreen which) { return tables_[which]; }
  // An empty table for a screen without rows.
  const CommandTable& screen(MenuScreen which) const;

 private:
  std::map<MenuScreen, CommandTable> tables_;
};

// The rows of the two index screens.
void add_index_screen_commands(ScreenCommands& commands);

}  // namespace lp

#pragma once
#include <memory>
#include <string>

#include "tool/console_ui_port.h"

namespace lp {
struct EditorState;
struct InitSettings;
}  // namespace lp

namespace lp::tool {

// Options shared by every command (see the command-line contract).
struct ToolOptions {
  std::string init = "lpuinit.dat";
  bool yes = false;
  std::string checkpoint = "cancel";  // use | discard | cancel
  bool verbose = false;
  std::string user;  // empty: the login name
  std::string cell;  // "W,H"; empty: the 1280 x 1024 default
};

// State of one lptool run. Commands set exit_code: 0 success, 1 the operation
// failed or an error box was shown, 2 wrong usage.
struct ToolContext {
  ToolOptions options;
  std::unique_ptr<ConsoleUiPort> ui;
  int exit_code = 0;

  ConsoleUiPort& console();
  // 1 when `status` is a failure or an error box was shown, else 0.
  int exit_for(int status);
  // The user name for records: --user, else the login name; cut to 9.
  std::string user_name() const;
};

// The character cell start-up computes for a 1280 x 1024 screen from the
// profile AREA of `settings`, or the --cell W,H given.
void set_tool_cell(const ToolContext& context, const InitSettings& settings, EditorState& state);

}  // namespace lp::tool

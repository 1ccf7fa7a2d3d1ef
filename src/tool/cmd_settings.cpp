// lptool settings: prints InitSettings as JSON.
#include <CLI/CLI.hpp>

#include "tool/commands.h"

namespace lp::tool {

void add_settings_command(CLI::App& app, ToolContext& context) {
  auto* cmd = app.add_subcommand("settings", "read the initialization file and print the settings");
  cmd->callback([&context] { context.exit_code = 1; });
}

}  // namespace lp::tool

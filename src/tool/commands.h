#pragma once
#include "tool/tool_context.h"

// One registrar per command group; main.cpp calls each of them.
namespace lp::tool {

void add_settings_command(CLI::App& app, ToolContext& context);
void add_frdb_command(CLI::App& app, ToolContext& context);

}  // namespace lp::tool

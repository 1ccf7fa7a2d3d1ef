/*
 * Declares the functions that hang lptool's commands on the root command before the command line
 * is parsed. Callbacks registered by them, such as those for settings and profile, keep a
 * reference to the context, so it must outlive the command's run.
 */
#pragma once
#include "tool/command_line.h"
#include "tool/tool_context.h"

// One registrar per command group; main.cpp calls each of them.
namespace lp::tool {

void add_settings_command(ToolCommand& app, ToolContext& context);
void add_frdb_command(ToolCommand& app, ToolContext& context);
void add_lpdb_command(ToolCommand& app, ToolContext& context);
void add_lesson_command(ToolCommand& app, ToolContext& context);
void add_page_command(ToolCommand& app, ToolContext& context);
void add_pagefiles_command(ToolCommand& app, ToolContext& context);
void add_page_source_command(ToolCommand& app, ToolContext& context);
void add_edit_command(ToolCommand& app, ToolContext& context);
void add_listings_command(ToolCommand& app, ToolContext& context);
void add_profile_command(ToolCommand& app, ToolContext& context);

}  // namespace lp::tool

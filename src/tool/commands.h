#pragma once
#include <CLI/CLI.hpp>
#include <string>

#include "tool/tool_context.h"

// One registrar per command group; main.cpp calls each of them.
namespace lp::tool {

void add_settings_command(CLI::App& app, ToolContext& context);
void add_frdb_command(CLI::App& app, ToolContext& context);
void add_lpdb_command(CLI::App& app, ToolContext& context);
void add_lesson_command(CLI::App& app, ToolContext& context);
void add_page_command(CLI::App& app, ToolContext& context);
void add_pagefiles_command(CLI::App& app, ToolContext& context);
void add_page_source_command(CLI::App& app, ToolContext& context);
void add_edit_command(CLI::App& app, ToolContext& context);
void add_listings_command(CLI::App& app, ToolContext& context);

// A command group several registrars add to ("page"): made by the first.
inline CLI::App& command_group(CLI::App& app, const std::string& name, const std::string& help) {
  auto found = app.get_subcommands([&name](CLI::App* sub) { return sub->get_name() == name; });
  return found.empty() ? *app.add_subcommand(name, help) : *found.front();
}

}  // namespace lp::tool

// lptool: the editor's operations from the command line.
#include <CLI/CLI.hpp>
#include <array>
#include <iostream>

#include "shell/boxes.h"
#include "tool/commands.h"

namespace {

constexpr std::array kRegistrars = {
    &lp::tool::add_settings_command,    &lp::tool::add_frdb_command,
    &lp::tool::add_lpdb_command,        &lp::tool::add_lesson_command,
    &lp::tool::add_page_command,        &lp::tool::add_pagefiles_command,
    &lp::tool::add_page_source_command, &lp::tool::add_edit_command,
    &lp::tool::add_listings_command,
};

}  // namespace

int main(int argc, char** argv) {
  lp::tool::ToolContext context;
  CLI::App app{"lptool: lesson plan editor operations from the command line"};
  app.require_subcommand(1);
  auto& o = context.options;
  app.add_option("--init", o.init, "initialization file (default lpuinit.dat)");
  app.add_flag("--yes", o.yes, "answer every Yes/No question with Yes");
  app.add_option("--checkpoint", o.checkpoint, "answer to the CHECKPOINT question")
      ->check(CLI::IsMember({"use", "discard", "cancel"}));
  app.add_flag("--verbose", o.verbose, "print more than the boxes on stderr");
  app.add_option("--user", o.user, "user name for the records (default: login name)");
  app.add_option("--cell", o.cell, "character cell W,H for profile pages");

  for (auto registrar : kRegistrars) registrar(app, context);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  } catch (const std::exception& e) {
    // The last resort: nothing ends the program without a message.
    std::cerr << lp::error_box_text(0, e.what()) << "\n";
    return 1;
  }
  return context.exit_code;
}

// lptool: the editor's operations from the command line. The only file that
// sees the argument parser: command files declare their commands through
// tool/command_line.h and main.cpp carries those declarations over.
#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <memory>
#include <vector>

#include "shell/boxes.h"
#include "tool/commands.h"

namespace {

using lp::tool::ToolCommand;
using lp::tool::ToolOption;

// Adapts one CLI11 option to ToolOption, so that command files can declare options without
// including CLI11. The wrapped option belongs to its CLI::App and is not deleted here. Each setter
// returns this, so declarations can be chained.
class CliOption final : public ToolOption {
 public:
  explicit CliOption(CLI::Option* option) : option_(option) {}
  ToolOption* required() override {
    option_->required();
    return this;
  }
  ToolOption* range(int low, int high) override {
    option_->check(CLI::Range(low, high));
    return this;
  }
  ToolOption* check(std::function<std::string(const std::string&)> check,
                    const std::string& shape) override {
    // CLI11 takes an empty string from a validator as acceptance and other text as the error
    // message, so `check` must follow the same convention. It gets the text as const and cannot
    // alter the value.
    option_->check(CLI::Validator([check](std::string& text) { return check(text); }, shape));
    return this;
  }
  ToolOption* excludes(ToolOption* other) override {
    // The cast holds because CliCommand::keep makes each option as a CliOption; another ToolOption
    // subclass passed here would break it.
    option_->excludes(static_cast<CliOption*>(other)->option_);
    return this;
  }
  std::size_t count() const override { return option_->count(); }

 private:
  CLI::Option* option_;
};

// Every command and option declared for one run, kept until it ends.
struct CliDeclarations {
  // The elements are held by pointer because callers keep raw ToolOption and ToolCommand pointers,
  // which must stay valid while the vectors grow.
  std::vector<std::unique_ptr<ToolOption>> options;
  std::vector<std::unique_ptr<ToolCommand>> commands;
};

// Adapts one CLI::App, the root or a subcommand, to ToolCommand. Ownership of all wrappers goes to
// the shared CliDeclarations, whatever their depth, while children_ lists just the direct
// subcommands.
class CliCommand final : public ToolCommand {
 public:
  CliCommand(CLI::App* app, CliDeclarations& made) : app_(app), made_(made) {}
  ToolCommand* add_subcommand(const std::string& name, const std::string& help) override {
    made_.commands.push_back(std::make_unique<CliCommand>(app_->add_subcommand(name, help), made_));
    children_.push_back(made_.commands.back().get());
    return children_.back();
  }
  ToolCommand* find_subcommand(const std::string& name) override {
    // Searches direct children declared through this wrapper, so a nested command has to be looked
    // up from its own parent.
    for (ToolCommand* child : children_) {
      if (static_cast<CliCommand*>(child)->app_->get_name() == name) return child;
    }
    return nullptr;
  }
  void require_subcommand(int count) override { app_->require_subcommand(count); }
  ToolOption* add_option(const std::string& name, std::string& value,
                         const std::string& help) override {
    return keep(app_->add_option(name, value, help));
  }
  ToolOption* add_option(const std::string& name, int& value, const std::string& help) override {
    return keep(app_->add_option(name, value, help));
  }
  ToolOption* add_flag(const std::string& name, bool& value, const std::string& help) override {
    return keep(app_->add_flag(name, value, help));
  }
  // CLI11 runs the callback inside parse(), so what a command throws arrives at the catch clauses
  // in main.
  void callback(std::function<void()> run) override { app_->callback(std::move(run)); }

 private:
  ToolOption* keep(CLI::Option* option) {
    made_.options.push_back(std::make_unique<CliOption>(option));
    return made_.options.back().get();
  }

  CLI::App* app_;
  CliDeclarations& made_;
  std::vector<ToolCommand*> children_;
};

// Registrars run in this order, so one that looks up another's command with find_subcommand must
// come after it.
constexpr std::array kRegistrars = {
    &lp::tool::add_settings_command,    &lp::tool::add_frdb_command,
    &lp::tool::add_lpdb_command,        &lp::tool::add_lesson_command,
    &lp::tool::add_page_command,        &lp::tool::add_pagefiles_command,
    &lp::tool::add_page_source_command, &lp::tool::add_edit_command,
    &lp::tool::add_listings_command,    &lp::tool::add_profile_command,
};

// CLI11 keeps references to these fields and fills them during parsing, so `o` must outlive the
// parse.
void add_common_options(CLI::App& app, lp::tool::ToolOptions& o) {
  app.add_option("--init", o.init, "initialization file (default lpuinit.dat)");
  app.add_flag("--yes", o.yes, "answer every Yes/No question with Yes");
  app.add_option("--checkpoint", o.checkpoint, "answer to the CHECKPOINT question")
      ->check(CLI::IsMember({"use", "discard", "cancel"}));
  app.add_flag("--verbose", o.verbose, "print more than the boxes on stderr");
  app.add_option("--user", o.user, "user name for the records (default: login name)");
  app.add_option("--cell", o.cell, "character cell W,H for profile pages");
}

}  // namespace

int main(int argc, char** argv) {
  lp::tool::ToolContext context;
  CLI::App app{"lptool: lesson plan editor operations from the command line"};
  app.require_subcommand(1);
  add_common_options(app, context.options);

  // Declared after `app`, so the wrappers are destroyed before the CLI11 objects they point to.
  CliDeclarations made;
  CliCommand root(&app, made);
  for (auto registrar : kRegistrars) registrar(root, context);

  try {
    // Parses and also runs the chosen command, which leaves its result in context.exit_code.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would end
    // with 2 instead of 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // Called to print the message; CLI11's own error number is dropped so that wrong usage gives
    // 2.
    app.exit(e);
    return 2;
  } catch (const std::exception& e) {
    // The last resort: nothing ends the program without a message.
    std::cerr << lp::error_box_text(0, e.what()) << "\n";
    return 1;
  }
  return context.exit_code;
}

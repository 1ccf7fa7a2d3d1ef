#pragma once
#include <cstddef>
#include <functional>
#include <string>

// How lptool's command files declare their commands and options. The parser
// behind it is main.cpp's business, so a command file compiles without it.
namespace lp::tool {

// An option ("--title") or a positional argument ("N") of one command.
class ToolOption {
 public:
  virtual ~ToolOption() = default;
  virtual ToolOption* required() = 0;
  // Only whole numbers from low to high are accepted.
  virtual ToolOption* range(int low, int high) = 0;
  // `check` answers "" for a good value, else what is wrong with it;
  // `shape` is the form of a good value, shown in the help.
  virtual ToolOption* check(std::function<std::string(const std::string&)> check,
                            const std::string& shape) = 0;
  // The two cannot be given together.
  virtual ToolOption* excludes(ToolOption* other) = 0;
  // How often it was given on the command line (known when the command runs).
  virtual std::size_t count() const = 0;
};

// A command, or a group of commands ("page", "listing").
class ToolCommand {
 public:
  virtual ~ToolCommand() = default;
  virtual ToolCommand* add_subcommand(const std::string& name, const std::string& help) = 0;
  // The subcommand of that name, or nullptr.
  virtual ToolCommand* find_subcommand(const std::string& name) = 0;
  // How many subcommands must be given.
  virtual void require_subcommand(int count) = 0;
  // A name starting with "-" is an option, any other a positional argument.
  virtual ToolOption* add_option(const std::string& name, std::string& value,
                                 const std::string& help) = 0;
  virtual ToolOption* add_option(const std::string& name, int& value, const std::string& help) = 0;
  virtual ToolOption* add_flag(const std::string& name, bool& value, const std::string& help) = 0;
  // What runs when this command is the one given.
  virtual void callback(std::function<void()> run) = 0;
};

// A command group several command files add to: made by the first of them.
inline ToolCommand& command_group(ToolCommand& app, const std::string& name,
                                  const std::string& help) {
  ToolCommand* found = app.find_subcommand(name);
  return found != nullptr ? *found : *app.add_subcommand(name, help);
}

}  // namespace lp::tool

/*
 * Holds what the commands of one run share: the console, the exit code rule, the user name and the
 * character cell. The parsed options feed all of these, so the methods are to be called after
 * parsing.
 */
#include "tool/tool_context.h"

#include <cstdlib>

#include "page/workspace.h"
#include "shell/character_cell.h"
#include "shell/user_name_rule.h"

namespace lp::tool {
namespace {

CheckpointAnswer checkpoint_answer(const std::string& option) {
  if (option == "use") return CheckpointAnswer::Use;
  if (option == "discard") return CheckpointAnswer::Discard;
  return CheckpointAnswer::Cancel;
}

}  // namespace

ConsoleUiPort& ToolContext::console() {
  // Made on first use with a copy of the options; later changes to them do not reach it.
  if (!ui) {
    ui = std::make_unique<ConsoleUiPort>(ConsoleUiPort::Options{
        options.yes, options.verbose, checkpoint_answer(options.checkpoint)});
  }
  return *ui;
}

int ToolContext::exit_for(int status) {
  if (status != 0) return 1;
  // Without a console no error box can have been shown through it, so success stays 0.
  return (ui && ui->errors_shown() > 0) ? 1 : 0;
}

std::string ToolContext::user_name() const {
  std::string name = options.user;
  if (name.empty()) {
    const char* login = std::getenv("LOGNAME");
    if (login == nullptr || *login == '\0') login = std::getenv("USER");
    if (login != nullptr) name = login;
  }
  if (name.size() > kUserNameCapacity) name.resize(kUserNameCapacity);
  return name;
}

void set_tool_cell(const ToolContext& context, const InitSettings& settings, EditorState& state) {
  CharacterCell cell = windowless_character_cell(settings, 1280, 1024);
  int width = cell.width;
  int height = cell.height;
  const std::string& given = context.options.cell;
  std::size_t comma = given.find(',');
  if (comma != std::string::npos) {
    int w = std::atoi(given.substr(0, comma).c_str());
    int h = std::atoi(given.substr(comma + 1).c_str());
    // atoi gives 0 for text without a number: "10,20" is taken as 10 by 20, while "10," keeps the
    // computed cell.
    if (w > 0 && h > 0 && w < 1000 && h < 1000) {
      width = w;
      height = h;
    }
  }
  state.cell_width = static_cast<std::int16_t>(width);
  state.cell_height = static_cast<std::int16_t>(height);
}

}  // namespace lp::tool

#include "tool/tool_context.h"

#include <cstdlib>

namespace lp::tool {
namespace {

CheckpointAnswer checkpoint_answer(const std::string& option) {
  if (option == "use") return CheckpointAnswer::Use;
  if (option == "discard") return CheckpointAnswer::Discard;
  return CheckpointAnswer::Cancel;
}

}  // namespace

ConsoleUiPort& ToolContext::console() {
  if (!ui) {
    ui = std::make_unique<ConsoleUiPort>(ConsoleUiPort::Options{
        options.yes, options.verbose, checkpoint_answer(options.checkpoint)});
  }
  return *ui;
}

int ToolContext::exit_for(int status) {
  if (status != 0) return 1;
  return (ui && ui->errors_shown() > 0) ? 1 : 0;
}

std::string ToolContext::user_name() const {
  std::string name = options.user;
  if (name.empty()) {
    const char* login = std::getenv("LOGNAME");
    if (login == nullptr || *login == '\0') login = std::getenv("USER");
    if (login != nullptr) name = login;
  }
  if (name.size() > 9) name.resize(9);
  return name;
}

}  // namespace lp::tool

/*
 * Maps command numbers to handlers and menu states, one table per screen; an empty optional tells
 * the caller that the number has no row there.
 */
#include "flows/command_table.h"

namespace lp {

void CommandTable::add(CommandRow row) {
  int number = row.command;
  rows_.insert_or_assign(number, std::move(row));
}

std::optional<FlowResult> CommandTable::run(int command, CommandContext& context) const {
  auto found = rows_.find(command);
  // A row without a handler counts as missing here, while state() still answers for it.
  if (found == rows_.end() || !found->second.run) return std::nullopt;
  return found->second.run(context);
}

std::optional<CommandState> CommandTable::state(int command, const CommandContext& context) const {
  auto found = rows_.find(command);
  if (found == rows_.end()) return std::nullopt;
  if (!found->second.state) return CommandState{};
  return found->second.state(context);
}

std::vector<int> CommandTable::commands() const {
  std::vector<int> numbers;
  numbers.reserve(rows_.size());
  for (const auto& [number, row] : rows_) numbers.push_back(number);
  return numbers;
}

const CommandTable& ScreenCommands::screen(MenuScreen which) const {
  // Static, so the returned reference stays valid after the call.
  static const CommandTable kEmpty;
  auto found = tables_.find(which);
  return found == tables_.end() ? kEmpty : found->second;
}

}  // namespace lp

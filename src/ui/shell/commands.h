#pragma once
#include "shell/command_numbers.h"

// The windows map each command by its number.
namespace lp::ui {
namespace command = ::lp::command;
}  // namespace lp::ui

#pragma once
#include <cstdint>

#include "shell/editor_flags.h"

namespace lp::ui {

// Sets or clears one bit of the EditorFlags word.
inline void set_editor_flag(EditorFlags& flags, std::uint16_t bit, bool on) {
  flags = static_cast<EditorFlags>(on ? (flags | bit) : (flags & ~bit));
}

}  // namespace lp::ui

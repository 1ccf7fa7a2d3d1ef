#pragma once
#include <cstdint>

#include "shell/editor_flags.h"
#include "shell/init_settings.h"

namespace lp {

// Sets or clears one bit of the EditorFlags word.
inline void set_editor_flag(EditorFlags& flags, std::uint16_t bit, bool on) {
  flags = static_cast<EditorFlags>(on ? (flags | bit) : (flags & ~bit));
}

// The bits start-up sets from the configuration: SIM_TOUCH, lessons of one
// page (no MULTI_PAGE), PROFILE_POPUP.
inline EditorFlags startup_editor_flags(const PageFlags& flags) {
  EditorFlags bits = 0;
  set_editor_flag(bits, editor_flag::kSimTouch, flags.SIM_TOUCH);
  set_editor_flag(bits, editor_flag::kOnePageLessons, !flags.MULTI_PAGE);
  set_editor_flag(bits, editor_flag::kProfilePopup, flags.PROFILE_POPUP);
  return bits;
}

}  // namespace lp

#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "shell/ui_port.h"

namespace lp {

inline constexpr std::size_t kBoxTextLimit = 199;

using Detail = std::optional<std::string_view>;

// "Error <N> : " + catalogue text + "[detail]", at most 199 characters.
std::string error_box_text(int number, Detail detail = std::nullopt);
std::string warning_box_text(int number, Detail detail = std::nullopt);

// The number shown is the low byte, so module-coded status words show their
// message.
void show_error(UiPort& ui, int number, Detail detail = std::nullopt);
void show_warning(UiPort& ui, int number, Detail detail = std::nullopt);
void show_message(UiPort& ui, std::string_view text);
bool confirm(UiPort& ui, std::string_view text);
void beep(UiPort& ui);

}  // namespace lp

namespace lp {

inline void show_working(UiPort& ui, std::optional<std::string_view> text = std::nullopt) {
  ui.show_working(text);
}
inline void hide_working(UiPort& ui) {
  ui.hide_working();
}

}  // namespace lp

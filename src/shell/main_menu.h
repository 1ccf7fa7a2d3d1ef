#pragma once
#include <string_view>
#include <vector>

#include "shell/init_settings.h"

namespace lp {

enum class MenuItemKind { Command, Separator, SubmenuBegin, SubmenuEnd };

// One entry of the main menu. A tab in the text separates the shortcut shown.
struct MenuItemSpec {
  MenuItemKind kind = MenuItemKind::Command;
  int command = 0;
  std::string_view text;
  bool grayed = false;
  bool operator==(const MenuItemSpec&) const = default;
};

struct MenuSpec {
  std::string_view title;
  std::vector<MenuItemSpec> items;
};

// The whole main menu, before the configuration trims it.
std::vector<MenuSpec> full_main_menu();

// The menu trimmed to the configuration, after adjust_settings_for_startup
// has put the profile mode of PROFILE_POPUP in force.
std::vector<MenuSpec> trim_main_menu(const InitSettings& settings);

// Every command number the menu holds, in menu order.
std::vector<int> menu_commands(const std::vector<MenuSpec>& menus);

}  // namespace lp

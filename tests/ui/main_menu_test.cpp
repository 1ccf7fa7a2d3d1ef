/*
 * Checks the main menu against the startup settings. Each TrimCase is turned into InitSettings,
 * which go through adjust_settings_for_startup and then trim_main_menu, and the resulting menus
 * are compared as strings made by layout(). The adjustment comes first and may change
 * profile_mode, so the mode is checked as well. Two further tests cover a help text size with one
 * part missing, and the grayed entries and shortcuts of the untrimmed menu.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/shell/commands.h"

namespace lp::ui {
namespace {

// A menu as its command numbers, "|" for separators and brackets around a
// submenu, so that a stray or missing separator shows.
std::string layout(const MenuSpec& menu) {
  std::string out;
  // A space goes before each word except at the start, after an opening bracket and before a
  // closing one: 230, a submenu of 715 and 716, then 800 give "230 [715 716] 800".
  auto add = [&out](const std::string& word) {
    if (!out.empty() && out.back() != '[' && word != "]") out += ' ';
    out += word;
  };
  for (const MenuItemSpec& item : menu.items) {
    switch (item.kind) {
      case MenuItemKind::Command:
        add(std::to_string(item.command));
        break;
      case MenuItemKind::Separator:
        add("|");
        break;
      case MenuItemKind::SubmenuBegin:
        add("[");
        break;
      case MenuItemKind::SubmenuEnd:
        add("]");
        break;
    }
  }
  return out;
}

// One configuration with the menus it must lead to. mode_after is the profile mode once the
// startup adjustment has run, which can differ from profile_mode.
struct TrimCase {
  const char* name;
  bool help_text;
  bool page_level;
  bool telvo2;
  bool profile_popup;
  int profile_mode;
  std::vector<std::string> menus;  // File, Edit, Create, Tools, Options, Help
  int mode_after;
  // Lets googletest print a failing case by its name instead of its raw bytes.
  friend void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }
};

class MenuTrimming : public testing::TestWithParam<TrimCase> {};

TEST_P(MenuTrimming, KeepsTheCommandsTheConfigurationUses) {
  const TrimCase& c = GetParam();
  InitSettings settings;
  if (c.help_text) settings.HELP_ATTRIB = {30, 8};
  settings.flags.PAGE_LEVEL = c.page_level;
  if (c.telvo2) settings.TELVO2_SRCPATH = "telvo/";
  settings.flags.PROFILE_POPUP = c.profile_popup;
  settings.profile_mode = c.profile_mode;
  adjust_settings_for_startup(settings);

  std::vector<MenuSpec> menus = trim_main_menu(settings);
  // An ASSERT, because the loop below indexes c.menus by the number of trimmed menus and would run
  // past its end if there were more.
  ASSERT_EQ(menus.size(), c.menus.size());
  for (std::size_t i = 0; i < menus.size(); ++i) {
    EXPECT_EQ(layout(menus[i]), c.menus[i]) << menus[i].title;
  }
  EXPECT_EQ(settings.profile_mode, c.mode_after);
}

// The short File menu loses 102 together with one of the separators around it; a separator left
// behind would show as two bars in a row.
const std::string kFileFull = "100 101 200 103 | 102 | 721 | 274 412 | 804 410";
const std::string kFile = "100 101 200 103 | 721 | 274 412 | 804 410";
// 210 goes together with the separator before it, so that the short Create menu does not end in a
// bar.
const std::string kCreateFull = "220 | 230 236 [715 716 717 718] | 800 801 | 210";
const std::string kCreate = "220 | 230 236 [715 716 717 718] | 800 801";
const std::string kOptions = "722 720";
const std::string kHelp = "400 401 | 710";

// The last two cases take the profile settings apart. The popup flag with mode 0 comes out as mode
// 1 and brings in 211, 212 and 210; mode 1 without the flag keeps 219 but none of those three.
INSTANTIATE_TEST_SUITE_P(
    Configurations, MenuTrimming,
    testing::Values(TrimCase{"defaults",
                             false,
                             false,
                             false,
                             false,
                             0,
                             {kFile, "290 291 | 274 | 278 273 279 272 2100", kCreate,
                              "306 | 308 719", kOptions, kHelp},
                             0},
                    TrimCase{"everything",
                             true,
                             true,
                             true,
                             true,
                             2,
                             {kFileFull, "290 291 | 274 | 278 273 279 272 2100 | 219 | 211 212 227",
                              kCreateFull, "104 306 | 308 719", kOptions, kHelp},
                             2},
                    TrimCase{"profile popup without a mode",
                             false,
                             false,
                             false,
                             true,
                             0,
                             {kFile, "290 291 | 274 | 278 273 279 272 2100 | 219 | 211 212",
                              kCreateFull, "306 | 308 719", kOptions, kHelp},
                             1},
                    TrimCase{"profile mode without profile popup",
                             true,
                             false,
                             true,
                             false,
                             1,
                             {kFile, "290 291 | 274 | 278 273 279 272 2100 | 219 227", kCreate,
                              "104 306 | 308 719", kOptions, kHelp},
                             1}),
    [](const testing::TestParamInfo<TrimCase>& param) {
      // Test names in googletest may hold only letters, digits and underscores, so the spaces are
      // replaced.
      std::string name = param.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(MenuTrimming, HelpTextNeedsBothWidthAndHeight) {
  // Each pair has one zero, and a single zero is enough to drop the command.
  for (HelpAttrib help : {HelpAttrib{30, 0}, HelpAttrib{0, 8}}) {
    InitSettings settings;
    settings.HELP_ATTRIB = help;
    std::vector<int> commands = menu_commands(trim_main_menu(settings));
    EXPECT_EQ(std::count(commands.begin(), commands.end(), command::kHelpText), 0);
  }
}

// Both lists are gathered in menu order, so a command that has moved fails the test just like a
// missing one.
TEST(MainMenu, StartsWithTheGrayedCommandsAndTheirShortcuts) {
  std::vector<int> grayed;
  std::vector<std::string> with_shortcut;
  for (const MenuSpec& menu : full_main_menu()) {
    for (const MenuItemSpec& item : menu.items) {
      if (item.kind == MenuItemKind::SubmenuBegin) {
        EXPECT_EQ(item.text, "&CDB Label");
        EXPECT_TRUE(item.grayed);
      }
      if (item.kind != MenuItemKind::Command) continue;
      if (item.grayed) grayed.push_back(item.command);
      // A tab in the item's text divides the caption from the shortcut.
      if (item.text.find('\t') != std::string_view::npos) with_shortcut.emplace_back(item.text);
    }
  }
  EXPECT_EQ(grayed, (std::vector<int>{290, 291, 279, 272, 219, 227, 230, 236, 800, 801, 308, 719,
                                      722, 720, 2000, 2001}));
  EXPECT_EQ(with_shortcut, (std::vector<std::string>{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y",
                                                     "Cut\tShft+Delete", "Copy\tCtrl+Insert",
                                                     "Paste\tShft+Insert", "Delete\tCtrl+Delete"}));
}

}  // namespace
}  // namespace lp::ui

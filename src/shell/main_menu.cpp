/*
 * Builds the main menu as plain data and cuts it down to what the settings allow. Each menu is one
 * flat item list in which a submenu is a stretch between a begin and an end marker. Trimming
 * starts from a fresh full menu and removes items by command number within one menu at a time, so
 * the same number in another menu stays. The separators next to removed items are handled along
 * with them where a doubled or trailing line would remain.
 */
#include "shell/main_menu.h"

#include <algorithm>

#include "shell/command_numbers.h"

namespace lp {
namespace {

using K = MenuItemKind;
namespace c = command;

constexpr MenuItemSpec item(int number, std::string_view text, bool grayed = false) {
  return {K::Command, number, text, grayed};
}
constexpr MenuItemSpec kSeparator{K::Separator, 0, {}, false};

// Indexes into the vector that full_main_menu returns, so the order must follow the menus as
// listed there.
enum MenuIndex { kFile, kEdit, kCreate, kTools, kOptions, kHelp };

using Items = std::vector<MenuItemSpec>;

Items::iterator find_command(Items& items, int number) {
  return std::find_if(items.begin(), items.end(), [number](const MenuItemSpec& i) {
    // Separators and submenu markers carry command 0; the kind test keeps them from being taken
    // for commands.
    return i.kind == K::Command && i.command == number;
  });
}

void remove_command(Items& items, int number) {
  auto at = find_command(items, number);
  if (at != items.end()) items.erase(at);
}

void remove_with_separator_after(Items& items, int number) {
  auto at = find_command(items, number);
  if (at == items.end()) return;
  auto end = at + 1;
  // Page Level Ctrl stands between two separators; taking the one after it leaves a single line
  // between PopUp View and Copy to Disk.
  if (end != items.end() && end->kind == K::Separator) ++end;
  items.erase(at, end);
}

// Removes the run of commands `first`..`last` and the separator before it.
void remove_with_separator_before(Items& items, int first, int last) {
  auto begin = find_command(items, first);
  auto end = find_command(items, last);
  // Nothing is removed unless both ends are present. `first` must also stand before `last`, since
  // the range is erased without checking their order.
  if (begin == items.end() || end == items.end()) return;
  if (begin != items.begin() && (begin - 1)->kind == K::Separator) --begin;
  items.erase(begin, end + 1);
}

}  // namespace

std::vector<MenuSpec> full_main_menu() {
  return {
      {"&File",
       {item(c::kDirectory, "&Directory..."), item(c::kPreview, "&Preview..."),
        item(c::kHistory, "&History..."), item(c::kPopupView, "PopUp View..."), kSeparator,
        item(c::kPageLevel, "Page Level Ctrl..."), kSeparator,
        item(c::kCopyToDisk, "Copy &to Disk..."), kSeparator, item(c::kOpen, "&Open"),
        item(c::kSave, "&Save"), kSeparator, item(c::kClose, "C&lose..."),
        item(c::kExit, "E&xit...")}},
      {"&Edit",
       {item(c::kUndo, "&Undo\tCtrl+Z", true), item(c::kRedo, "&Redo\tCtrl+Y", true), kSeparator,
        item(c::kOpen, "&Modify"), kSeparator, item(c::kCut, "Cut\tShft+Delete"),
        item(c::kCopy, "Copy\tCtrl+Insert"), item(c::kPaste, "Paste\tShft+Insert", true),
        item(c::kDelete, "Delete\tCtrl+Delete", true),
        item(c::kLessonPassword, "Lesson &Password..."), kSeparator,
        item(c::kModifyGrid, "Modify &Grid", true), kSeparator,
        item(c::kModifyProfile, "M&odify Profile"), item(c::kDeleteProfile, "D&elete Profile"),
        item(c::kHelpText, "&Help text", true)}},
      {"&Create",
       {item(c::kCreateLp, "&LP..."),
        kSeparator,
        item(c::kStep, "&Step", true),
        item(c::kAtis, "&ATIS", true),
        {K::SubmenuBegin, 0, "&CDB Label", true},
        item(c::kSelection, "&Selection..."),
        item(c::kCriterion, "&Criterion..."),
        item(c::kAutoSequence, "&Auto Sequence..."),
        item(c::kVarMalf, "&Var Malf..."),
        {K::SubmenuEnd, 0, {}, false},
        kSeparator,
        item(c::kPopup, "&Popup", true),
        item(c::kButton, "&Button", true),
        kSeparator,
        item(c::kProfile, "Pro&file")}},
      {"&Tools",
       {item(c::kExportTelvo, "Export To Telvo II Env"), item(c::kUpdateAll, "&Update all"),
        item(c::kRebuildLpdb, "&Rebuild LPDB"), kSeparator,
        item(c::kLockAllStep, "&Lock All Step", true), item(c::kImport, "&Import...", true)}},
      {"&Options",
       {item(c::kRowColumnDisplay, "&Row/column display", true),
        item(c::kTypeover, "&Typeover", true)}},
      {"&Help",
       {item(c::kHelpIndex, "&Index..."), item(c::kCommands, "&Commands...", true),
        item(c::kGlossary, "&Glossary...", true), item(c::kUsingHelp, "&Using help..."), kSeparator,
        item(c::kAbout, "About...")}},
  };
}

std::vector<MenuSpec> trim_main_menu(const InitSettings& settings) {
  // The references below point into this vector, so no menu may be added or removed while they are
  // in use. Erasing items inside a menu leaves them valid.
  std::vector<MenuSpec> menus = full_main_menu();
  Items& file = menus[kFile].items;
  Items& edit = menus[kEdit].items;
  Items& create = menus[kCreate].items;
  Items& tools = menus[kTools].items;
  Items& help = menus[kHelp].items;

  if (settings.HELP_ATTRIB.WIDTH == 0 || settings.HELP_ATTRIB.HEIGHT == 0) {
    remove_command(edit, c::kHelpText);
  }
  if (!settings.flags.PAGE_LEVEL) remove_with_separator_after(file, c::kPageLevel);
  if (settings.TELVO2_SRCPATH.empty()) remove_command(tools, c::kExportTelvo);
  // This command and the two Help entries below go whatever the settings say.
  remove_command(tools, c::kRebuildLpdb);
  remove_command(help, c::kCommands);
  remove_command(help, c::kGlossary);
  if (!settings.flags.PROFILE_POPUP) {
    // Both profile commands go with the one separator before them; Help text, if still there, then
    // joins the group above.
    remove_with_separator_before(edit, c::kModifyProfile, c::kDeleteProfile);
    // Profile is the last entry of Create, so without taking its separator the menu would end on a
    // line.
    remove_with_separator_before(create, c::kProfile, c::kProfile);
  }
  if (settings.profile_mode == 0)
    remove_with_separator_before(edit, c::kModifyGrid, c::kModifyGrid);
  return menus;
}

std::vector<int> menu_commands(const std::vector<MenuSpec>& menus) {
  std::vector<int> numbers;
  for (const MenuSpec& menu : menus) {
    for (const MenuItemSpec& i : menu.items) {
      // Commands inside a submenu are collected too, as are grayed ones. A number used twice, such
      // as kOpen in File and Edit, appears twice.
      if (i.kind == K::Command) numbers.push_back(i.command);
    }
  }
  return numbers;
}

}  // namespace lp

// Edit script commands on the current box and the edit step: move (a drag),
// kind (cycle the step's kind), next (the set's next set), help (the help
// text dialog) and import (the page editor's Import of a page file).
#include <algorithm>
#include <array>
#include <string_view>

#include "page/help_text.h"
#include "page/page_edit.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "tool/edit_script_parts.h"

namespace lp::tool {
namespace {

constexpr int kLastSet = 99;

Step move(ScriptLine& line) {
  auto column = line.enough(2) ? number_word(line.word(1)) : std::nullopt;
  auto row = line.enough(2) ? number_word(line.word(2)) : std::nullopt;
  if (!column || !row) return line.bad("move COL ROW");
  const PageView& view = line.ws.page().view;
  line.report.x = static_cast<std::int16_t>(*column - 1 - view.left_column);
  line.report.y = static_cast<std::int16_t>(*row - 1 - view.top_row);
  return ask_request(line.ws, action::kRelocate, object_kind::kExercise, 0, &line.report);
}

Step next_set(ScriptLine& line) {
  auto set = line.enough(1) ? number_word(line.word(1)) : std::nullopt;
  if (!set) return line.bad("next SET");
  if (*set < 0 || *set > kLastSet) {
    show_error(line.ws.ui, msg::kInputOutOfRange);
    return Step::Failed;
  }
  return ask_request(line.ws, action::kNext, object_kind::kTrigger, *set);
}

// What the help text dialog lets the user type: HELP_ATTRIB WIDTH characters
// a line and HEIGHT lines.
bool fits_help_window(const HelpAttrib& size, const std::string& text) {
  std::vector<std::string> lines = split_dialog_text(text);
  if (static_cast<int>(lines.size()) > size.HEIGHT) return false;
  return std::all_of(lines.begin(), lines.end(), [&size](const std::string& l) {
    return static_cast<int>(l.size()) <= size.WIDTH;
  });
}

Step help(ScriptLine& line) {
  if (!line.enough(1)) return line.bad("help \"text\"");
  const HelpAttrib& size = line.ws.settings.HELP_ATTRIB;
  if (size.WIDTH == 0 || size.HEIGHT == 0) return line.bad("help texts need HELP_ATTRIB");
  TEXTBOX* box = line.ws.page().context.current_box;
  const std::string& text = line.word(1);
  StatusWord refusal = kOk;
  if (!box) refusal = msg::kSelectItemToModify;
  if (!std::all_of(text.begin(), text.end(), help_text_accepts))
    refusal = msg::kReservedCharacter;
  else if (!fits_help_window(size, text) || text.size() > kHelpTextCapacity)
    refusal = msg::kInputOutOfRange;
  if (refusal != kOk) {
    show_error(line.ws.ui, refusal);
    return Step::Failed;
  }
  return store_help_text(line.ws, *box, text) ? Step::Ok : Step::Failed;
}

}  // namespace

std::optional<Step> run_box_command(ScriptLine& line) {
  const std::string& command = line.word(0);
  if (command == "move") return move(line);
  if (command == "kind") {
    return ask_request(line.ws, action::kSet, object_kind::kExercise, 0, &line.report);
  }
  if (command == "next") return next_set(line);
  if (command == "help") return help(line);
  if (command == "import") {
    if (!line.enough(1)) return line.bad("import FILE");
    std::string path = line.word(1);
    return ask_request(line.ws, action::kGet, object_kind::kExercise, 0, &path);
  }
  return std::nullopt;
}

}  // namespace lp::tool

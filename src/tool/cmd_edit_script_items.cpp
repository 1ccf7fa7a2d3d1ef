// Edit script commands on the items of the edit step's lists, as the step
// edit dialog and the selection panels reach them: item get, delete, cut,
// copy, paste and remove. Items are counted from 1 at the head of a list.
#include <array>
#include <iostream>
#include <string_view>

#include "page/item_display.h"
#include "page/list_ops.h"
#include "page/record_chain.h"
#include "page/step_records.h"
#include "page/steps.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "tool/edit_script_parts.h"

namespace lp::tool {
namespace {

constexpr std::array<std::string_view, 6> kVerbs = {"get",  "delete", "cut",
                                                    "copy", "paste",  "remove"};
constexpr std::array<std::string_view, 3> kLists = {"selection", "criterion", "auto"};

template <std::size_t N>
int index_in(const std::array<std::string_view, N>& names, const std::string& word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == word) return static_cast<int>(i);
  }
  return -1;
}

// Selection/Get: the record's list kind names the chain; the item's display
// line goes to stdout.
Step get(ScriptLine& line, std::uint8_t list, int index) {
  auto record = new_selection();
  record->list_kind = list;
  Step step = ask_request(line.ws, action::kGet, object_kind::kSelection, index, record.get());
  if (step == Step::Ok) std::cout << item_display(line.ws, *record, false) << "\n";
  return step;
}

// The selection panels switch an entry off by handing over the item itself.
Step remove(ScriptLine& line, std::uint8_t list, int index) {
  std::unique_ptr<SELECTION>* chain = chain_of(line.ws, list);
  SELECTION* item = chain ? chain_at(chain->get(), index) : nullptr;
  StatusWord status = item ? remove_item(line.ws, *item) : msg::kSelectItemToDelete;
  if (status == kOk) return Step::Ok;
  show_error(line.ws.ui, status);
  return Step::Failed;
}

}  // namespace

std::optional<Step> run_item_command(ScriptLine& line) {
  if (line.word(0) != "item") return std::nullopt;
  int verb = line.enough(3) ? index_in(kVerbs, line.word(1)) : -1;
  int list = line.enough(3) ? index_in(kLists, line.word(2)) : -1;
  auto number = line.enough(3) ? number_word(line.word(3)) : std::nullopt;
  if (verb < 0 || list < 0 || !number || *number < 1)
    return line.bad("item get|delete|cut|copy|paste|remove selection|criterion|auto N");
  auto kind = static_cast<std::uint8_t>(list);
  int index = *number - 1;
  ObjectKind object = clip_kind_of_list(kind);
  switch (verb) {
    case 0:
      return get(line, kind, index);
    case 1:
      return ask_request(line.ws, action::kDelete, object, index);
    case 2:
      return ask_request(line.ws, action::kCut, object, index);
    case 3:
      return ask_request(line.ws, action::kCopy, object, index);
    case 4: {
      auto work = new_selection();
      return ask_request(line.ws, action::kPaste, object, index, work.get());
    }
    default:
      return remove(line, kind, index);
  }
}

}  // namespace lp::tool

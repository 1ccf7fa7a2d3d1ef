#include <string>

#include "page/direct_label.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/node_readers.h"

// A selection whose frame database node is gone is rebuilt from the ITEMs
// of its statement: each LABEL= and VALUE= pair becomes a direct set label.
namespace lp::pgsread {

namespace {

constexpr std::size_t kLabelLimit = 49;
constexpr std::size_t kValueLimit = 16;
constexpr std::string_view kLabelKey = "LABEL=";
constexpr std::string_view kValueKey = "VALUE=";

// The text from `start` up to the first of `stops` outside parentheses, a
// closing parenthesis that ends the item, or the line end.
std::string_view run_to(std::string_view text, std::size_t start, std::string_view stops) {
  int depth = 0;
  std::size_t i = start;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n') break;
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0) break;
      --depth;
    } else if (depth == 0 && stops.find(c) != std::string_view::npos) {
      break;
    }
  }
  return text.substr(start, i - start);
}

// A text value of the statement stands between single quotes.
std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

struct LabelValue {
  std::string_view label;
  std::string_view value;
};

}  // namespace

bool rebuild_unmatched(Reader& reader, SELECTION& first, std::string_view kept,
                       std::unique_ptr<SELECTION>& chain, bool typed) {
  SELECTION* target = &first;
  bool any = false;
  std::size_t pos = kept.find(kLabelKey);
  while (pos != std::string_view::npos) {
    std::size_t label_start = pos + kLabelKey.size();
    std::string_view label = run_to(kept, label_start, ",<=>").substr(0, kLabelLimit);
    std::size_t next_label = kept.find(kLabelKey, label_start);
    std::size_t value_key = kept.find(kValueKey, label_start);
    if (value_key == std::string_view::npos || value_key > next_label) {
      show_error(reader.ui(), msg::kInvalidParserNodeType, "Source error PARSER\n");
      break;
    }
    std::size_t value_start = value_key + kValueKey.size();
    std::string_view value = unquoted(run_to(kept, value_start, ",").substr(0, kValueLimit));
    if (!target) target = &append_item(chain, new_selection());
    target->entry = make_direct_label(EntryKind::DIRECT_LABEL, label.substr(0, 20));
    set_value_text(*target, value);
    target->delay = -1;
    target->node_form = 2;
    if (typed && target->data_type == 0) target->data_type = 1;
    target = nullptr;
    any = true;
    pos = next_label;
  }
  return any;
}

}  // namespace lp::pgsread

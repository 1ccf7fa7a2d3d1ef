#include <string>

#include "page/record_chain.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/node_readers.h"

// Help texts of steps and popups: "HLP_TEXT = '" and the text up to the
// closing quote, which the writer puts at the end of the text's last line.
// Older files may hold single quotes inside the text; only a quote that
// ends its line closes it.
namespace lp::pgsread {

namespace {

// Index of the quote that closes the text on this line, or npos.
std::size_t closing_quote(std::string_view text, std::size_t from) {
  std::size_t last = text.find_last_not_of(" \t");
  if (last == std::string_view::npos || last < from || text[last] != '\'')
    return std::string_view::npos;
  return last;
}

// Gathers characters into lines of at most 79.
class HelpLines {
 public:
  void add(std::string_view text) {
    for (char c : text) {
      if (!last_ || last_->length >= kLineCapacity) {
        last_ = &link_before(head_, nullptr, new_text_line());
      }
      last_->text[static_cast<std::size_t>(last_->length)] = c;
      ++last_->length;
    }
  }
  std::unique_ptr<TEXTLINE> take() {
    if (!head_) head_ = new_text_line();
    return std::move(head_);
  }

 private:
  std::unique_ptr<TEXTLINE> head_;
  TEXTLINE* last_ = nullptr;
};

}  // namespace

std::optional<std::unique_ptr<TEXTLINE>> read_help_text(Reader& reader) {
  auto line = reader.next_line(kShortLine);
  std::size_t open = line ? line->text.find('\'') : std::string_view::npos;
  if (open == std::string_view::npos) {
    show_error(reader.ui(), msg::kUnexpectedResult, "' expected at help text");
    return std::nullopt;
  }
  HelpLines help;
  std::string_view text = line->text;
  std::size_t from = open + 1;
  bool ended = line->ended;
  for (;;) {
    std::size_t close = closing_quote(text, from);
    if (close != std::string_view::npos) {
      help.add(text.substr(from, close - from));
      break;
    }
    help.add(text.substr(from));
    if (ended) help.add("\r\n");
    line = reader.next_line(kShortLine);
    if (!line) break;
    text = line->text;
    from = 0;
    ended = line->ended;
  }
  return help.take();
}

}  // namespace lp::pgsread

/*
 * Reads and stores the help text of a box, kept as a chain of lines in its step or, without a
 * step, in its popup link. Storing cuts the text to the capacity and replaces the whole chain;
 * reading joins the lines with nothing between them.
 */
#include "page/help_text.h"

#include <algorithm>

#include "page/record_chain.h"
#include "page/step_records.h"
#include "page/text_records.h"
#include "page/workspace.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Gives the owning pointer itself, so that the caller can replace the chain, or null when the box
// has neither holder.
std::unique_ptr<TEXTLINE>* help_of(TEXTBOX& box) {
  if (box.exercise) return &box.exercise->help_text;
  if (box.popup) return &box.popup->help_text;
  return nullptr;
}

// The text in lines of at most 79 characters, as a page file holds it.
std::unique_ptr<TEXTLINE> help_lines(std::string_view text) {
  std::unique_ptr<TEXTLINE> head;
  TEXTLINE* last = nullptr;
  // A text of 100 characters gives lines of 79 and 21; an empty text gives a null chain, which
  // clears the help when stored.
  for (std::size_t at = 0; at < text.size(); at += kLineCapacity) {
    auto line = new_text_line(text.substr(at, kLineCapacity));
    last =
        last ? &link_after(*last, std::move(line)) : &link_before(head, nullptr, std::move(line));
  }
  return head;
}

}  // namespace

std::string help_text_of(const TEXTBOX& box) {
  const TEXTLINE* line = box.exercise ? box.exercise->help_text.get()
                         : box.popup  ? box.popup->help_text.get()
                                      : nullptr;
  std::string text;
  for (; line; line = line->next.get())
    text.append(line->text.data(), static_cast<std::size_t>(std::max<int>(line->length, 0)));
  return text;
}

bool holds_help_text(const TEXTBOX& box) {
  return box.exercise || box.popup;
}

bool help_text_accepts(char character) {
  return character != '\'';
}

bool store_help_text(Workspace& ws, TEXTBOX& box, std::string_view text) {
  std::unique_ptr<TEXTLINE>* help = help_of(box);
  if (!help) {
    show_error(ws.ui, msg::kDetailOnly, "tb type not suitable for helptext");
    return false;
  }
  *help = help_lines(text.substr(0, kHelpTextCapacity));
  ws.state.PageChanged = 1;
  return true;
}

}  // namespace lp

/*
 * Supplies the default answers of a port that cannot ask or start programs, and turns show and
 * hide calls into paired working_begin and working_end hooks.
 */
#include "shell/ui_port.h"

namespace lp {

CheckpointAnswer UiPort::ask_checkpoint(const std::string&) {
  return CheckpointAnswer::Cancel;
}

YesNoCancel UiPort::ask_yes_no_cancel(const std::string&, const std::string&) {
  return YesNoCancel::Cancel;
}

bool UiPort::start_viewer(const std::vector<std::string>&) {
  return false;
}

void UiPort::show_working(std::optional<std::string_view> text) {
  if (!working_shown_) {
    working_begin();
    if (text) working_set_visible(true);
    working_shown_ = true;
  }
  if (text) {
    working_caption_.assign(*text);
    working_set_caption(working_caption_);
  }
}

void UiPort::hide_working() {
  if (!working_shown_) return;
  working_shown_ = false;
  working_set_visible(false);
  // Puts the default caption back, so the last text does not linger into the next show.
  working_caption_.assign(kWorkingCaption);
  working_set_caption(working_caption_);
  working_end();
}

}  // namespace lp

#pragma once
#include "flows/flow_result.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "shell/ui_port.h"

namespace lp {

// A failure shown with its message, ending the flow.
inline FlowResult failure(UiPort& ui, StatusWord status) {
  show_error(ui, status);
  return failed();
}

// A failure shown as a free text (message 0).
inline FlowResult free_text_failure(UiPort& ui, const char* text) {
  show_error(ui, msg::kDetailOnly, text);
  return failed();
}

}  // namespace lp

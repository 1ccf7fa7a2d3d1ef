#pragma once
#include <functional>

#include "ui/shell/screen_context.h"

namespace lp::ui {

// close_view(save, exit_program) of the current screen.
using CloseView = std::function<void(bool save, bool exitProgram)>;

// "E&xit..." (410), "C&lose..." (804) and the window's close box: with
// unsaved changes the "Exit" box asks first; Cancel leaves everything as
// it is, either other answer clears PageChanged and closes the screen,
// saving with "&Save changes". The checkpoint timer stops with the page.
void leave_screen(const ScreenContext& context, bool exitProgram, const CloseView& closeView);

}  // namespace lp::ui

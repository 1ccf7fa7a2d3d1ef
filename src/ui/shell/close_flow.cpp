/*
 * Settles the question of unsaved changes before the screen's close callback runs; the callback
 * runs once, or not at all on Cancel.
 */
#include "ui/shell/close_flow.h"

#include "page/workspace.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {

void leave_screen(const ScreenContext& context, bool exitProgram, const CloseView& closeView) {
  if (context.ws.state.PageChanged == 0) {
    context.clock.pageClosed();
    closeView(false, exitProgram);
    return;
  }
  ExitBox::Answer answer = context.dialogs.askExit();
  // Cancel returns before the clock or the view is touched, so editing goes on.
  if (answer == ExitBox::Cancel) return;
  bool save = answer == ExitBox::SaveChanges;
  context.clock.exitAnswered(save ? ExitChoice::SaveChanges : ExitChoice::IgnoreChanges);
  closeView(save, exitProgram);
}

}  // namespace lp::ui

#include "ui/shell/close_flow.h"

#include "page/workspace.h"
#include "ui/shell/screen_dialogs.h"

namespace lp::ui {

void leave_screen(Workspace& ws, ScreenDialogs& dialogs, bool exitProgram,
                  const CloseView& closeView) {
  if (ws.state.PageChanged == 0) {
    closeView(false, exitProgram);
    return;
  }
  ExitBox::Answer answer = dialogs.askExit();
  if (answer == ExitBox::Cancel) return;
  ws.state.PageChanged = 0;
  closeView(answer == ExitBox::SaveChanges, exitProgram);
}

}  // namespace lp::ui

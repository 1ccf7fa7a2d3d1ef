/*
 * Carries out a flow's result in one place: first the checkpoint timer, then the change of screen
 * or the end of the program.
 */
#include "ui/shell/follow_flow.h"

#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/main_window.h"

namespace lp::ui {

void follow_flow(MainWindow& window, CheckpointClock& clock, const FlowResult& result,
                 PageOpening how) {
  // Stopping comes before starting, so a result with both flags set ends with the new page's timer
  // request, not with a stopped clock.
  if (result.stop_timer) clock.stop();
  if (result.page_opened) clock.pageOpened(how);
  switch (result.next) {
    case NextScreen::Stay:
      break;
    case NextScreen::LessonIndex:
      window.showScreen(ScreenId::LessonIndex);
      break;
    case NextScreen::SubIndex:
      window.showScreen(ScreenId::SubIndex);
      break;
    case NextScreen::PageEdit:
      window.showScreen(ScreenId::PageEdit);
      break;
    case NextScreen::ProfileEdit:
      window.showScreen(ScreenId::ProfileEdit);
      break;
    case NextScreen::EndProgram:
      window.endProgram();
      break;
  }
}

}  // namespace lp::ui

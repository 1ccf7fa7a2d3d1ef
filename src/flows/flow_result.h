#pragma once

namespace lp {

// How a flow ended: carried out, given up because the user said no (or
// cancelled), or stopped by a failure that the flow has shown.
enum class FlowOutcome { Done, Declined, Failed };

// The screen a front end shows after a flow.
enum class NextScreen { Stay, LessonIndex, SubIndex, PageEdit, ProfileEdit, EndProgram };

// What a front end does after a flow: the flow has changed the model and
// shown its boxes; the window only repaints and moves on.
struct FlowResult {
  FlowOutcome outcome = FlowOutcome::Done;
  NextScreen next = NextScreen::Stay;
  bool refresh = false;            // reread the rows of the list
  int select = -1;                 // then select this row (-1: leave the selection)
  bool clipboard_changed = false;  // Paste now names what the clipboard holds
  bool page_opened = false;        // a page was opened: start the checkpoint timer
  bool stop_timer = false;         // the page was closed: stop the checkpoint timer

  bool done() const { return outcome == FlowOutcome::Done; }
};

inline FlowResult declined() {
  return {FlowOutcome::Declined};
}
inline FlowResult failed() {
  return {FlowOutcome::Failed};
}

}  // namespace lp

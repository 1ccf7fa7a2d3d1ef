#pragma once
#include "flows/index_flows.h"

namespace lp {

// The screen that "E&xit..." (410), "C&lose..." (804) or the window's close
// box ends.
enum class ClosingScreen { LessonIndex, SubIndex, PageEdit };

// With unsaved changes the "Exit" box asks first: Cancel leaves everything
// as it is (Declined); "&Save changes" asks the revision history (CANCEL
// there means no entry) and saves; "&Ignore changes" deletes the page's
// checkpoint. Then the screen closes (close_view): the Lesson Plan Index
// ends the program, the Sub-Index writes its page entry when saving, the
// page editor saves the page and releases it. `next` names where to go:
// from a profile page the Lesson Plan Index, except for the lesson's
// profile popup page (PROFILE_POPUP), which goes back to the text page it
// was opened from.
FlowResult close_screen_flow(IndexFlowContext& c, ClosingScreen from, bool exit_program);

}  // namespace lp

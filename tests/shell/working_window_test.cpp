/*
 * Drives show_working and hide_working against a recording port and compares the exact order of
 * the events. Shows are not counted: however the window was opened, one hide ends it and puts the
 * default caption back.
 */
#include <gtest/gtest.h>

#include "shell/boxes.h"
#include "shell/recording_ui_port.h"

namespace lp {
namespace {

using Events = std::vector<std::string>;

TEST(WorkingWindow, NestedShowChangesOnlyTheText) {
  RecordingUiPort ui;
  show_working(ui, "... parsing lpuinit.dat");
  show_working(ui, "...updating x");
  EXPECT_EQ(ui.working_caption(), "...updating x");
  hide_working(ui);
  // The second show adds only a caption event, with no second "begin" or "show".
  EXPECT_EQ(ui.working_events,
            (Events{"begin", "show", "caption:... parsing lpuinit.dat", "caption:...updating x",
                    "hide", "caption:Working ...", "end"}));
  EXPECT_FALSE(ui.working_shown());
}

TEST(WorkingWindow, ShowWithoutTextOnlySetsTheWaitCursor) {
  RecordingUiPort ui;
  show_working(ui);
  EXPECT_TRUE(ui.working_shown());
  hide_working(ui);
  EXPECT_EQ(ui.working_events, (Events{"begin", "hide", "caption:Working ...", "end"}));
}

TEST(WorkingWindow, HideWhenNotShownDoesNothing) {
  RecordingUiPort ui;
  hide_working(ui);
  EXPECT_TRUE(ui.working_events.empty());
}

}  // namespace
}  // namespace lp

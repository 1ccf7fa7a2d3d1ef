/*
 * Takes the grid form of a profile page from its context through confirmation to the rescaled
 * page. confirm_grid_form checks the typed texts and fills a separate scale record, and
 * apply_grid_to_page then brings that record to the lesson and the open model.
 */
#include "flows/profile_grid_flow.h"

#include <gtest/gtest.h>

#include "profile_fixture.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

using GridFlow = ProfilePage;

TEST_F(GridFlow, ContextComesFromTheSettingsAndTheCell) {
  ws.settings.flags.PROFILE_POPUP = true;
  GridFormContext context = grid_form_context(ws);
  EXPECT_TRUE(context.profile_popup);
  EXPECT_EQ(context.cell_width, 12);
  EXPECT_EQ(context.area, ws.settings.PROF_ATTRIB.AREA);
}

TEST_F(GridFlow, RefusalIsShownWithItsFieldAndKeepsTheScale) {
  GridForm form = grid_form_of(model->scale);
  form.altitude_min = "400000";
  // A copy, so that a refused form can be seen to leave the record as it was.
  ProfileScaleRecord scale = model->scale;
  EXPECT_FALSE(confirm_grid_form(ws, form, scale));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{error_box_text(msg::kInputOutOfRange, "Min")});
  EXPECT_EQ(scale.altitude_min, model->scale.altitude_min);
}

TEST_F(GridFlow, ConfirmedGridRescalesTheOpenPage) {
  ASSERT_NE(segment(0, 727, 504, 547, 10000), nullptr);  // 0 to 60 minutes
  GridForm form = grid_form_of(model->scale);
  form.time_hours = "4.00";
  form.time_step = "20";
  ProfileScaleRecord scale = model->scale;
  ASSERT_TRUE(confirm_grid_form(ws, form, scale));
  EXPECT_TRUE(ui.texts().empty());
  apply_grid_to_page(ws, scale);
  EXPECT_EQ(ws.lesson.scale.time_span, 240);
  EXPECT_EQ(model->scale.time_step, 20);
  // A time step of 20 minutes still takes 84 pixels, so 60 minutes end at 3 * 84 = 252 instead of
  // 504.
  EXPECT_EQ(model->lines.front().x2, 252);  // still 60 minutes
  EXPECT_EQ(ws.state.PageChanged, 1);
}

}  // namespace
}  // namespace lp::test

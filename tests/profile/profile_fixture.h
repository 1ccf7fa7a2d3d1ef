#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lpdb/database_lock.h"
#include "lpdb/lpdb_open.h"
#include "page/steps.h"
#include "page/text_grid.h"
#include "page/workspace.h"
#include "profile/profile_model.h"
#include "profile/profile_phases.h"
#include "profile/profile_view.h"
#include "shell/free_locker.h"
#include "shell/recording_ui_port.h"

namespace lp::test {

// Locks nothing: the database is never opened here.
// A profile page of the default scale (-4000 to 40000 feet, 120 minutes in
// steps of 10) in the default area, drawn with the 12 x 19 cell: 84 pixels a
// time step, 90 an altitude step of 5000 feet, the graph 817 pixels high
// with -5000 feet at its bottom. The view starts at row 2.
class ProfilePage : public ::testing::Test {
 protected:
  RecordingUiPort ui;
  FreeLocker locker;
  Workspace ws;
  ProfileModel* model = nullptr;

  explicit ProfilePage(InitSettings settings = {}) : ws(std::move(settings), ui, locker) {}

  void SetUp() override {
    ws.state.flags = editor_flag::kProfilePage;
    ws.state.cell_width = 12;
    ws.state.cell_height = 19;
    model = &profile_of(ws);
    model->scale = default_profile_scale();
    setup_profile_view(ws, default_profile_window(ws.settings));
  }

  LINE_STRUCT* segment(int x1, int y1, int x2, int y2, std::int32_t alt_end = 0,
                       std::int16_t phase_class = phase_class::kAutomatic) {
    NewSegment drawn;
    drawn.x1 = x1;
    drawn.y1 = y1;
    drawn.x2 = x2;
    drawn.y2 = y2;
    drawn.phase_class = phase_class;
    drawn.altitude_end = alt_end;
    return add_phase_segment(ws, drawn);
  }

  // A step box (kind 5) at the cell, one line of left area two wide and a
  // right area of `right` columns, linked into the page and the step chain.
  TEXTBOX& step_box(int col, int row, std::int16_t phase = kNoPhase, std::int16_t time = 0,
                    int right = 7) {
    auto box = new_text_box();
    box->kind = object_kind::kExercise;
    box->col = static_cast<std::int16_t>(col);
    box->row = static_cast<std::int16_t>(row);
    box->left = new_text_area(1);
    box->left->width = 2;
    box->right = new_text_area(0);
    box->right->width = static_cast<std::uint8_t>(right);
    box->width = static_cast<std::uint8_t>(2 + right + 1);
    box->step_phase = phase;
    box->step_time = time;
    attach_exercise(*box, new_exercise());
    TEXTBOX* raw = box.get();
    EXPECT_EQ(insert_step(ws, box, nullptr), kOk);
    return *raw;
  }

  // The initial-conditions step a new profile page starts with, at the
  // first cell of the area: step number 1.
  TEXTBOX& ic_step() {
    TEXTBOX& box = step_box(1, ws.page().view.top_row + 1, kNoPhase, 0, 18);
    box.exercise->kind = step_kind::kIc;
    return box;
  }

  // A plain text box, one row high.
  TEXTBOX& text_box(int col, int row, int width, int height = 0) {
    auto box = new_text_box();
    box->col = static_cast<std::int16_t>(col);
    box->row = static_cast<std::int16_t>(row);
    box->width = static_cast<std::uint8_t>(width);
    box->height = static_cast<std::uint8_t>(height);
    box->left = new_text_area(0);
    box->left->width = static_cast<std::uint8_t>(width);
    TEXTBOX* raw = box.get();
    insert_box(ws, std::move(box), nullptr);
    return *raw;
  }
};

}  // namespace lp::test

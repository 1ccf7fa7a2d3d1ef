#include <gtest/gtest.h>

#include <array>

#include "lpdb/lpdb_open.h"
#include "lpdb/profile_scales.h"
#include "page/object_kind.h"
#include "profile/line_records.h"
#include "profile/profile_arrows.h"
#include "profile/profile_conversions.h"
#include "profile/profile_rescale.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

using Rescale = ProfilePage;

std::array<int, 4> points(const LINE_STRUCT& s) {
  return {s.x1, s.y1, s.x2, s.y2};
}

// Twice the time in the same width and 0 to 20000 feet: 84 pixels per 20
// minutes, 81 pixels per 2000 feet with 0 at the bottom (817).
ProfileScaleRecord longer_and_lower() {
  ProfileScaleRecord scale = default_profile_scale();
  scale.time_span = 240;
  scale.time_step = 20;
  scale.altitude_min = 0;
  scale.altitude_max = 20000;
  normalise_profile_scale(scale);
  return scale;
}

TEST_F(Rescale, ProfileLineKeepsItsTimesAndAltitudes) {
  // 0 to 60 minutes, 0 to 10000 feet on the default scale.
  ASSERT_NE(segment(0, 727, 504, 547, 10000), nullptr);
  rescale_profile(ws, longer_and_lower());
  ASSERT_EQ(model->lines.size(), 1u);
  EXPECT_EQ(points(model->lines.front()), (std::array<int, 4>{0, 817, 252, 412}));
  EXPECT_EQ(model->lines.front().altitude_end, 10000);
  EXPECT_EQ(model->layout.time_step, 20);
  EXPECT_EQ(model->layout.altitude_pixels, 81);
  EXPECT_EQ(ws.state.PageChanged, 1);
}

TEST_F(Rescale, BoxesMoveExceptTitleSourceNumberAndFirstStep) {
  TEXTBOX& ic = ic_step();
  TEXTBOX& title = text_box(30, 0, 20);
  title.kind = object_kind::kTitle;
  TEXTBOX& source = text_box(0, 1, 4);
  source.kind = object_kind::kSourceNumber;
  TEXTBOX& step = step_box(42, 22);  // 60 minutes, 19278 feet
  TEXTBOX& high = step_box(60, 3);   // above the new top: held at the area's first row
  TEXTBOX& note = text_box(84, 40, 5);
  rescale_profile(ws, longer_and_lower());
  struct Expected {
    const TEXTBOX& box;
    int col;
    int row;
  };
  const Expected expected[] = {{ic, 1, 3},    {title, 30, 0}, {source, 0, 1},
                               {step, 21, 3}, {high, 30, 2},  {note, 42, 44}};
  for (const Expected& e : expected) {
    EXPECT_EQ(e.box.col, e.col) << static_cast<int>(e.box.kind);
    EXPECT_EQ(e.box.row, e.row) << static_cast<int>(e.box.kind);
  }
}

TEST_F(Rescale, ArrowsStartAtTheirMovedBoxesWithNewHeads) {
  ic_step();
  TEXTBOX& step = step_box(42, 22);
  ASSERT_EQ(add_arrow(ws, {{504, 400}, {504, 500}, {600, 540}}, &step, false), kOk);
  rescale_profile(ws, longer_and_lower());
  ASSERT_EQ(model->arrows.size(), 2u);
  const LINE_STRUCT& first = model->arrows.front();
  const LINE_STRUCT& last = model->arrows.back();
  // The middle of the box's left area: column 21, one line two wide, row 3.
  EXPECT_EQ(first.x1, 21 * 12 + 12);
  EXPECT_EQ(first.y1, (3 - 2) * 19 + 9);
  EXPECT_EQ(points(last)[0], first.x2);
  EXPECT_EQ(points(last)[1], first.y2);
  EXPECT_EQ(last.x2, 300);  // 600 pixels were 71:26, now half as far
  EXPECT_EQ(last.y2, 396);  // 10389 feet
  LINE_STRUCT head = last;
  compute_arrowhead(head);
  EXPECT_EQ(last.head, head.head);
  EXPECT_EQ(last.box, &step);
}

}  // namespace
}  // namespace lp::test

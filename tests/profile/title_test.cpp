/*
 * The title and source number of a profile page are boxes of a fixed kind, found by that kind and
 * shown as text fields. write_back_title carries an edited field back to the page: it changes the
 * existing Title box or makes one, and marks the page changed. With the modified flag off it does
 * nothing.
 */
#include <gtest/gtest.h>

#include "page/object_kind.h"
#include "page/text_grid.h"
#include "page/text_records.h"
#include "profile/profile_title.h"
#include "profile_fixture.h"

namespace lp::test {
namespace {

using ProfileTitle = ProfilePage;

// Walks all boxes so that a duplicate Title is noticed, and returns null when there is none. The
// check is an EXPECT because gtest's ASSERT macros need a function returning void.
TEXTBOX* only_title(Workspace& ws) {
  TEXTBOX* found = nullptr;
  for (TEXTBOX& box : boxes_of(ws.page())) {
    if (box.kind != object_kind::kTitle) continue;
    EXPECT_EQ(found, nullptr) << "a second Title box";
    found = &box;
  }
  return found;
}

TEXTBOX& fixed_box(Workspace& ws, const char* text, ObjectKind kind, int col, int row) {
  auto box = make_fixed_box(ws, make_text_area({text}), kind);
  box->col = static_cast<std::int16_t>(col);
  box->row = static_cast<std::int16_t>(row);
  // Taken before the move, since the local pointer can't be used once the box is handed over.
  TEXTBOX* raw = box.get();
  insert_box(ws, std::move(box), nullptr);
  return *raw;
}

TEST_F(ProfileTitle, FieldsShowTheFixedBoxesFirstLines) {
  fixed_box(ws, "CLIMB OUT", object_kind::kTitle, 10, 0);
  fixed_box(ws, "P3", object_kind::kSourceNumber, 1, 0);
  EXPECT_EQ(fixed_box_text(ws, object_kind::kTitle), "CLIMB OUT");
  EXPECT_EQ(fixed_box_text(ws, object_kind::kSourceNumber), "P3");
  // A kind without a box gives an empty text.
  EXPECT_EQ(fixed_box_text(ws, object_kind::kPlanTitle), "");
}

TEST_F(ProfileTitle, ModifiedFieldRetitlesAndCentresTheBox) {
  fixed_box(ws, "OLD", object_kind::kTitle, 10, 4);
  write_back_title(ws, "NEW PROFILE TITLE", true);
  TEXTBOX* title = only_title(ws);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(line_text(*title->left->lines), "NEW PROFILE TITLE");
  EXPECT_EQ(title->width, 17);
  // Centred between the default area's columns 6 and 89: 95 less the 17 characters of the title is
  // 78, halved to column 39. The old column 10 plays no part.
  EXPECT_EQ(title->col, (89 + 6 - 17) / 2);
  EXPECT_EQ(title->row, 0);
  EXPECT_EQ(ws.state.PageChanged, 1);
}

TEST_F(ProfileTitle, UnmodifiedFieldLeavesThePageAlone) {
  fixed_box(ws, "OLD", object_kind::kTitle, 10, 4);
  write_back_title(ws, "OLD", false);
  TEXTBOX* title = only_title(ws);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->col, 10);
  EXPECT_EQ(title->row, 4);
  EXPECT_EQ(ws.state.PageChanged, 0);
}

TEST_F(ProfileTitle, APageWithoutTitleGetsOneAtTheAreasFirstRow) {
  write_back_title(ws, "APPROACH", true);
  TEXTBOX* title = only_title(ws);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(fixed_box_text(ws, object_kind::kTitle), "APPROACH");
  // A new title goes to row 2, where the view starts, unlike an existing one, which is moved to
  // row 0.
  EXPECT_EQ(title->row, 2);
  EXPECT_EQ(title->left->kind, area_kind::kFixed);
  EXPECT_EQ(ws.state.PageChanged, 1);
}

}  // namespace
}  // namespace lp::test

#include "shell/character_cell.h"

#include <gtest/gtest.h>

#include <vector>

namespace lp {
namespace {

// A font that is `extra` pixels taller than asked and 0.6 of its height wide,
// recording every request.
struct FakeFonts {
  int extra = 0;
  std::vector<std::pair<int, int>> requests;

  FontFactory factory() {
    return [this](int height, int width) {
      requests.emplace_back(height, width);
      FontProbe probe;
      probe.height = height + extra;
      probe.average_width = width > 0 ? width : (height * 6) / 10;
      probe.sample_width = probe.average_width * 10 + 7;
      return probe;
    };
  }
};

CellInputs inputs(int screen_width, int client_width, int client_height, int mode) {
  CellInputs in;
  in.screen_width = screen_width;
  in.client_width = client_width;
  in.client_height = client_height;
  in.title_unit = client_height / 24;
  in.profile_mode = mode;
  return in;
}

TEST(CharacterCell, SmallScreenOutsideProfileModeAsksForThreeByNine) {
  FakeFonts fonts;
  fonts.extra = 3;
  CharacterCell cell = compute_character_cell(inputs(640, 640, 480, 0), fonts.factory());
  ASSERT_EQ(fonts.requests.size(), 1u);
  EXPECT_EQ(fonts.requests[0], (std::pair{9, 3}));
  EXPECT_EQ(cell.width, 3);    // the average width on a screen of 800 or less
  EXPECT_EQ(cell.height, 12);  // the real height is larger than 9
}

TEST(CharacterCell, SmallScreenKeepsNineWhenTheFontIsSmaller) {
  FakeFonts fonts;
  fonts.extra = -2;
  CharacterCell cell = compute_character_cell(inputs(640, 640, 480, 0), fonts.factory());
  EXPECT_EQ(cell.height, 9);
}

TEST(CharacterCell, DefaultAreaOnAWholeScreenGivesTwelveByNineteen) {
  FakeFonts fonts;
  CharacterCell cell = compute_character_cell(inputs(1280, 1280, 1024, 1), fonts.factory());
  EXPECT_EQ(fonts.requests.front(), (std::pair{19, 12}));
  EXPECT_EQ(cell, (CharacterCell{12, 19, 19, 12}));
}

TEST(CharacterCell, ProfileModeShrinksATallFontUntilItFits) {
  FakeFonts fonts;
  fonts.extra = 2;
  CharacterCell cell = compute_character_cell(inputs(1280, 1280, 1024, 1), fonts.factory());
  EXPECT_EQ(fonts.requests, (std::vector<std::pair<int, int>>{{19, 12}, {18, 12}, {17, 12}}));
  EXPECT_EQ(cell.height, 19);
  EXPECT_EQ(cell.font_height, 17);
}

TEST(CharacterCell, TextModeMakesTheFontOnceEvenWhenTall) {
  FakeFonts fonts;
  fonts.extra = 2;
  CharacterCell cell = compute_character_cell(inputs(1280, 1280, 1024, 0), fonts.factory());
  EXPECT_EQ(fonts.requests.size(), 1u);
  EXPECT_EQ(cell.height, 21);
}

TEST(CharacterCell, WideScreenMeasuresTheSampleText) {
  FakeFonts fonts;
  CharacterCell wide = compute_character_cell(inputs(1024, 1024, 768, 0), fonts.factory());
  EXPECT_EQ(wide.width, (10 * 10 + 7) / 10);
  CharacterCell narrow = compute_character_cell(inputs(800, 800, 600, 0), fonts.factory());
  EXPECT_EQ(narrow.width, 8);  // average width: 800 / 99
}

TEST(CharacterCell, DegenerateAreaDoesNotDivideByZero) {
  FakeFonts fonts;
  CellInputs in = inputs(1280, 1280, 1024, 0);
  in.area = ProfileArea{1, 0, 0, -4};
  CharacterCell cell = compute_character_cell(in, fonts.factory());
  EXPECT_GE(cell.width, 1);
  EXPECT_GE(cell.height, 1);
}

// A program without a window (lptool) uses the cell start-up computes for a
// 1280 x 1024 screen from the configuration's profile AREA: the same cell as
// the editor on that screen with a font of exactly the requested size.
struct WindowlessCase {
  const char* name;
  int profile_mode;
  ProfileArea area;  // STCOL, STROW, ENDCOL, ENDROW as start-up left them
  CharacterCell cell;
};

class WindowlessCell : public testing::TestWithParam<WindowlessCase> {};

TEST_P(WindowlessCell, IsTheEditorsCellForTheWholeScreen) {
  const WindowlessCase& c = GetParam();
  InitSettings settings;
  settings.profile_mode = c.profile_mode;
  settings.PROF_ATTRIB.AREA = c.area;
  CharacterCell tool = windowless_character_cell(settings, 1280, 1024);
  EXPECT_EQ(tool, c.cell);

  CellInputs editor = inputs(1280, 1280, 1024, c.profile_mode);
  editor.area = c.area;
  FakeFonts exact;  // exactly the requested height; ten samples of the width
  CharacterCell shown = compute_character_cell(editor, exact.factory());
  EXPECT_EQ(shown.height, tool.height);
  EXPECT_EQ(shown.font_height, tool.font_height);
  EXPECT_EQ(shown.font_width, tool.font_width);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, WindowlessCell,
    testing::Values(WindowlessCase{"DefaultArea", 0, {6, 3, 89, 45}, {12, 19, 19, 12}},
                    WindowlessCase{"SmallerArea", 0, {6, 3, 69, 35}, {16, 24, 24, 16}},
                    WindowlessCase{"ProfileMode", 1, {6, 3, 89, 45}, {12, 19, 19, 12}},
                    WindowlessCase{"WideLeftMargin", 0, {21, 3, 89, 45}, {9, 19, 19, 9}},
                    WindowlessCase{"FewRows", 2, {6, 3, 89, 20}, {12, 40, 40, 12}},
                    WindowlessCase{"DegenerateArea", 0, {1, 0, 0, -4}, {1280, 972, 972, 1280}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp

/*
 * Checks how the size of a character cell is worked out from the screen, the client area and the
 * mode, without real fonts. A fake font factory answers with invented measurements and notes what
 * was asked, so a test can check both the resulting cell and the requests that led to it.
 */
#include "ui/shell/character_cell.h"

#include <gtest/gtest.h>

#include <vector>

namespace lp::ui {
namespace {

// A font that is `extra` pixels taller than asked and 0.6 of its height wide,
// recording every request.
struct FakeFonts {
  int extra = 0;
  std::vector<std::pair<int, int>> requests;

  FontFactory factory() {
    // The factory holds a pointer to this object, so the FakeFonts must outlive the computation. A
    // width of 0 leaves the choice to the font: height 20 then gives 12.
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
  // Integer division: a client height of 1024 gives 42.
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
  // The font is really 7 high, but the cell does not go below the 9 asked for.
  EXPECT_EQ(cell.height, 9);
}

TEST(CharacterCell, DefaultAreaOnAWholeScreenGivesTwelveByNineteen) {
  FakeFonts fonts;
  CharacterCell cell = compute_character_cell(inputs(1280, 1280, 1024, 1), fonts.factory());
  EXPECT_EQ(fonts.requests.front(), (std::pair{19, 12}));
  EXPECT_EQ(cell, (CharacterCell{12, 19, 19, 12}));
}

// The cell stays 19 high while the font is asked for again one pixel smaller: 19 comes out as 21,
// 18 as 20, and 17 as 19, which fits.
TEST(CharacterCell, ProfileModeShrinksATallFontUntilItFits) {
  FakeFonts fonts;
  fonts.extra = 2;
  CharacterCell cell = compute_character_cell(inputs(1280, 1280, 1024, 1), fonts.factory());
  EXPECT_EQ(fonts.requests, (std::vector<std::pair<int, int>>{{19, 12}, {18, 12}, {17, 12}}));
  EXPECT_EQ(cell.height, 19);
  EXPECT_EQ(cell.font_height, 17);
}

// Outside profile mode the cell grows to the real height, 19 + 2, instead of the font shrinking.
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
  // Replaces the default area with zeros and a negative number; the cell must still be at least
  // one pixel each way.
  in.area = ProfileArea{1, 0, 0, -4};
  CharacterCell cell = compute_character_cell(in, fonts.factory());
  EXPECT_GE(cell.width, 1);
  EXPECT_GE(cell.height, 1);
}

}  // namespace
}  // namespace lp::ui

/*
 * Checks the shell's screen arithmetic. A desktop size goes through normalise_screen, the width
 * that comes out of it picks the screen class, and title_height_unit turns a height into whole
 * units.
 */
#include "ui/shell/screen_metrics.h"

#include <gtest/gtest.h>

namespace lp::ui {
namespace {

struct NormaliseCase {
  ScreenSize screen;
  ScreenSize expected;
  int screen_class;
  friend void PrintTo(const NormaliseCase& c, std::ostream* os) {
    *os << c.screen.width << "x" << c.screen.height;
  }
};

class NormaliseScreen : public testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseScreen, TakesOneScreenOfAWideDesktop) {
  const NormaliseCase& c = GetParam();
  ScreenSize normal = normalise_screen(c.screen);
  EXPECT_EQ(normal, c.expected);
  EXPECT_EQ(screen_class(normal.width), c.screen_class);
}

// A 3200x1200 desktop comes out as 1600x1024: half the width, with the height held to 1024. 4000
// comes out as 800, so the width is not simply halved, while 1920 stays whole. The last cases pin
// the class limit between 701 (class 1) and 700 (class 2).
INSTANTIATE_TEST_SUITE_P(Desktops, NormaliseScreen,
                         testing::Values(NormaliseCase{{3200, 1200}, {1600, 1024}, 0},
                                         NormaliseCase{{2560, 1024}, {1280, 1024}, 0},
                                         NormaliseCase{{2048, 768}, {1024, 768}, 0},
                                         NormaliseCase{{1920, 1080}, {1920, 1024}, 0},
                                         NormaliseCase{{1280, 1200}, {1280, 1024}, 0},
                                         NormaliseCase{{4000, 1000}, {800, 1000}, 1},
                                         NormaliseCase{{1000, 740}, {1000, 740}, 1},
                                         NormaliseCase{{701, 500}, {701, 500}, 1},
                                         NormaliseCase{{700, 500}, {700, 500}, 2},
                                         NormaliseCase{{640, 480}, {640, 480}, 2}));

// The division drops the fraction: 1024 / 24 gives 42, and 23 / 24 gives 0.
TEST(TitleHeightUnit, IsTheScreenHeightOverTwentyFour) {
  EXPECT_EQ(title_height_unit(1024), 42);
  EXPECT_EQ(title_height_unit(480), 20);
  EXPECT_EQ(title_height_unit(23), 0);
}

}  // namespace
}  // namespace lp::ui

#pragma once

namespace lp::ui {

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

// A desktop wider than 1600 pixels spreads over several screens: it is
// taken as the first of 1600, 1280, 1024 and 800 that divides its width.
// The height is capped at 1024.
ScreenSize normalise_screen(ScreenSize screen);

// 0 above 1000 pixels wide, 1 above 700, else 2.
int screen_class(int width);

// The height of the title and status rows of the main window's screens.
inline int title_height_unit(int screen_height) {
  return screen_height / 24;
}

}  // namespace lp::ui

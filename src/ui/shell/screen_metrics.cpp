/*
 * Reduces a desktop size to that of one screen and sorts widths into classes.
 */
#include "ui/shell/screen_metrics.h"

#include <array>

namespace lp::ui {

ScreenSize normalise_screen(ScreenSize screen) {
  if (screen.width > 1600) {
    constexpr std::array kWidths = {1600, 1280, 1024, 800};
    // 2560 becomes 1280, as 1600 leaves 960; 1920 has no divisor here and stays.
    for (int width : kWidths) {
      if (screen.width % width == 0) {
        screen.width = width;
        break;
      }
    }
  }
  if (screen.height > 1024) screen.height = 1024;
  return screen;
}

int screen_class(int width) {
  if (width > 1000) return 0;
  if (width > 700) return 1;
  return 2;
}

}  // namespace lp::ui

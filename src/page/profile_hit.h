#pragma once

namespace lp {

// Pixels a click may miss a profile line by on a screen of that class.
constexpr int line_hit_tolerance(int screen_class) {
  return 7 - 2 * screen_class;
}

// True when the point (x, y) lies on the segment (x1, y1)-(x2, y2) within
// the tolerance, measured along the axis in which the segment is shorter.
bool profile_line_hit(int x1, int y1, int x2, int y2, int x, int y, int tolerance);

}  // namespace lp

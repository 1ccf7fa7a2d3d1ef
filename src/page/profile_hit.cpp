/*
 * Tests whether a point is close to a segment by comparing it with the line's position at the same
 * x or y.
 */
#include "page/profile_hit.h"

#include <algorithm>
#include <cstdlib>

namespace lp {
namespace {

bool between(int value, int a, int b) {
  return std::min(a, b) <= value && value <= std::max(a, b);
}

}  // namespace

bool profile_line_hit(int x1, int y1, int x2, int y2, int x, int y, int tolerance) {
  if (x1 == x2) return std::abs(x - x1) <= tolerance && between(y, y1, y2);
  if (!between(x, x1, x2)) return false;
  double dy = y1 - y2;
  double dx = x1 - x2;
  // Dividing by the longer side keeps the ratio within 1. For (0,0)-(10,4) at x = 5, line_y is 2.
  if (std::abs(dy) < std::abs(dx)) {
    double slope = dy / dx;
    int line_y = static_cast<int>(0.5 + slope * x + (y1 - x1 * slope));
    return std::abs(line_y - y) <= tolerance;
  }
  double inverse = dx / dy;
  int line_x = static_cast<int>(inverse * y + (x1 - y1 * inverse) + 0.5);
  return std::abs(line_x - x) <= tolerance;
}

}  // namespace lp

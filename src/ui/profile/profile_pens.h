#pragma once
#include <QPen>

namespace lp::ui {

// The pens of the profile graph: the default palette, or the one of
// USE_DEF_COLOR.
struct ProfilePens {
  QPen line;           // a profile line segment
  QPen selectedLine;   // a segment of the selected line
  QPen arrow;          // arrows and the edges of the discontinuity band
  QPen selectedArrow;  // the selected arrow
  QPen grid;           // grid lines
  QPen frame;          // the frame and the labels
  QColor labelStrip;   // the strip under the graph that holds the time labels

  static ProfilePens make(bool useDefColor);
};

}  // namespace lp::ui

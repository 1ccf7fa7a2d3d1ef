/*
 * Builds one of two pen sets for the profile graph, chosen by a flag; the grid pen and the label
 * strip are the same in both.
 */
#include "ui/profile/profile_pens.h"

namespace lp::ui {

ProfilePens ProfilePens::make(bool useDefColor) {
  const QColor maroon(128, 0, 0);
  const QColor olive(128, 128, 0);
  const QColor grey(128, 128, 128);
  ProfilePens pens;
  if (useDefColor) {
    pens.line = QPen(maroon, 3);
    // Here selection narrows the line from 3 to 2 pixels; the other set keeps the width.
    pens.selectedLine = QPen(olive, 2);
    pens.arrow = QPen(Qt::black, 1);
    pens.selectedArrow = QPen(olive, 1);
    pens.frame = QPen(Qt::black, 1);
  } else {
    pens.line = QPen(Qt::white, 3);
    pens.selectedLine = QPen(maroon, 3);
    pens.arrow = QPen(Qt::yellow, 3);
    pens.selectedArrow = QPen(maroon, 3);
    pens.frame = QPen(Qt::white, 1);
  }
  pens.grid = QPen(grey, 1);
  pens.labelStrip = QColor(192, 192, 192);
  return pens;
}

}  // namespace lp::ui

#pragma once
#include <QFont>

#include "ui/shell/character_cell.h"
#include "ui/shell/screen_metrics.h"

namespace lp::ui {

// What start-up measured of the screen and the fonts: every grid drawing
// converts rows and columns to pixels with the cell.
struct DisplayMetrics {
  ScreenSize screen;
  int screenClass = 0;
  int titleUnit = 0;
  CharacterCell cell;
  QFont pageFont;   // the main text font, whose cell is `cell`
  QFont smallFont;  // secondary texts: rulers, status fields
};

}  // namespace lp::ui

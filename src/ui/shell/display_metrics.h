#pragma once
#include <QFont>

#include "shell/init_settings.h"
#include "shell/character_cell.h"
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

// Start-up step 2: the screen normalised, its class and the title-height
// unit.
DisplayMetrics measure_screen(ScreenSize screen);

// Start-up step 10: the character cell and both fonts, for a main window as
// wide as the screen whose client area is `clientHeight` high.
void measure_cell(DisplayMetrics& metrics, const InitSettings& settings, int clientHeight);

}  // namespace lp::ui

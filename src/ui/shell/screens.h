#pragma once

#include "ui/shell/screen_context.h"

namespace lp::ui {

class MainWindow;
struct DisplayMetrics;
struct PagePalette;

// Gives the main window its screens (Lesson Plan Index, Sub-Index, page
// screen, profile screen) and connects the list's double click, Enter and
// selection to the current index screen.
void install_screens(MainWindow& window, const ScreenContext& context,
                     const DisplayMetrics& metrics, const PagePalette& palette);

}  // namespace lp::ui

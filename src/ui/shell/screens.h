#pragma once

namespace lp {
struct Workspace;
}

namespace lp::ui {

class MainWindow;
class ScreenDialogs;
struct DisplayMetrics;
struct PagePalette;

// Gives the main window its screens (Lesson Plan Index, Sub-Index, page
// screen) and connects the list's double click, Enter and selection to the
// current index screen.
void install_screens(MainWindow& window, Workspace& ws, ScreenDialogs& dialogs,
                     const DisplayMetrics& metrics, const PagePalette& palette);

}  // namespace lp::ui

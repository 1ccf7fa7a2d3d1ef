#pragma once
#include <memory>

#include "flows/listing_questions.h"

#include "ui/shell/screen_context.h"

namespace lp::ui {

class MainWindow;
struct DisplayMetrics;
struct PagePalette;

// Gives the main window its screens (Lesson Plan Index, Sub-Index, page
// screen, profile screen) and connects the list's double click, Enter and
// selection to the current index screen. The index screens' listing dialogs
// are `listings`, or the window's own when none are given.
void install_screens(MainWindow& window, const ScreenContext& context,
                     const DisplayMetrics& metrics, const PagePalette& palette,
                     std::shared_ptr<ListingQuestions> listings = nullptr);

}  // namespace lp::ui

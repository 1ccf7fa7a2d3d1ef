#pragma once
#include <QDir>

namespace lp::ui {

// Pictures of the profile screen's window for each scale kind (Normal, Box
// Grid, Split Grid, No Alt) with phases, arrows and placed steps, and one
// with a line being drawn, written into `dir`; 0 when all were written.
int make_profile_screenshots(const QDir& dir);

}  // namespace lp::ui

#pragma once
#include <QDir>

namespace lp::ui {

// Pictures of the selection panels and the Find label dialog, with chosen,
// unchosen and typed rows, written into `dir`; 0 when all were written.
int make_panel_screenshots(const QDir& dir);

}  // namespace lp::ui

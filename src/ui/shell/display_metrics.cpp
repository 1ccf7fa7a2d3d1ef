/*
 * Measures the screen and derives the character cell and the two fonts from it. measure_screen
 * must run first, because measure_cell reads the normalised screen size and title unit it stored.
 * The cell computation tries fonts through a callback, and the final page font is then made from
 * the request it settled on.
 */
#include "ui/shell/display_metrics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace lp::ui {
namespace {

// The main text font for a requested cell: the system's fixed-pitch font at
// the requested height, stretched to the requested width.
QFont page_font(int height, int width) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  // QFont needs a pixel size above zero, so a request of 0 or less becomes 1.
  font.setPixelSize(std::max(1, height));
  if (width > 0) {
    int natural = QFontMetrics(font).averageCharWidth();
    // Stretch is a percentage of the natural width: a request of 10 for a font averaging 8 gives
    // 10 * 100 / 8 = 125. The clamp keeps it in the range QFont accepts. A width of 0 skips this
    // and keeps the natural width.
    if (natural > 0) font.setStretch(std::clamp(width * 100 / natural, 1, 4000));
  }
  return font;
}

FontProbe probe(const QFont& font) {
  QFontMetrics m(font);
  return {m.height(), m.averageCharWidth(), m.horizontalAdvance(QStringLiteral("aAbBcCdD01"))};
}

QFont small_font(int screenWidth) {
  QFont font = screenWidth <= 800 ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                  : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(screenWidth <= 800 ? 10 : 14);
  return font;
}

}  // namespace

DisplayMetrics measure_screen(ScreenSize screen) {
  DisplayMetrics metrics;
  metrics.screen = normalise_screen(screen);
  metrics.screenClass = screen_class(metrics.screen.width);
  metrics.titleUnit = title_height_unit(metrics.screen.height);
  return metrics;
}

void measure_cell(DisplayMetrics& metrics, const InitSettings& settings, int clientHeight) {
  CellInputs in;
  in.screen_width = metrics.screen.width;
  in.client_width = metrics.screen.width;
  in.client_height = clientHeight;
  in.title_unit = metrics.titleUnit;
  in.profile_mode = settings.profile_mode;
  in.area = settings.PROF_ATTRIB.AREA;
  metrics.cell = compute_character_cell(
      in, [](int height, int width) { return probe(page_font(height, width)); });
  // Built from font_height and font_width, not from the cell's own size, so it repeats the request
  // the cell was computed with.
  metrics.pageFont = page_font(metrics.cell.font_height, metrics.cell.font_width);
  metrics.smallFont = small_font(metrics.screen.width);
}

}  // namespace lp::ui

/*
 * Picks the page colours from the settings and the system palette in make; textOf later follows
 * the same useDefColor switch, so both come from one scheme.
 */
#include "ui/page/page_palette.h"

namespace lp::ui {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kLightGrey(192, 192, 192);

}  // namespace

PagePalette PagePalette::make(const InitSettings& settings, const QPalette& system) {
  PagePalette p;
  p.useDefColor = settings.flags.USE_DEF_COLOR;
  p.background = p.useDefColor ? system.color(QPalette::Base) : kNavy;
  // An unmarked box has no fill of its own to set it off from the page.
  p.plainBox = p.background;
  // Without useDefColor, selected and step-edit boxes are both maroon.
  p.selectedBox = p.useDefColor ? QColor(255, 255, 128) : kMaroon;
  p.stepEditBox = p.useDefColor ? QColor(255, 255, 0) : kMaroon;
  p.popupBox = kLightGrey;
  p.reservedStrip = QColor(128, 128, 128);
  p.touchText = Qt::black;
  return p;
}

QColor PagePalette::textOf(int areaKind) const {
  switch (areaKind) {
    case 1:
      return Qt::black;
    case 2:
      return useDefColor ? kMaroon : QColor(0, 255, 0);
    case 3:
      return kTeal;
    case 4:
      return useDefColor ? QColor(0, 128, 0) : Qt::white;
    case 5:
      return useDefColor ? Qt::black : Qt::white;
    // Kinds outside 1 to 5 end here.
    default:
      return useDefColor ? QColor(0, 0, 255) : Qt::white;
  }
}

}  // namespace lp::ui

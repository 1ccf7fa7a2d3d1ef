#pragma once
#include <QColor>
#include <QPalette>

#include "shell/init_settings.h"

namespace lp::ui {

// The colours of the page and profile editors: the default palette, or the
// one of USE_DEF_COLOR, which keeps to the system's window colour.
struct PagePalette {
  QColor background;   // the page where no box is drawn
  QColor plainBox;     // fill of a box that is not marked
  QColor selectedBox;  // mark 1
  QColor stepEditBox;  // mark 2: opened for step editing
  QColor popupBox;     // kind 27 not marked, and touch blocks
  QColor reservedStrip;
  QColor touchText;

  // Text colour by area kind.
  QColor textOf(int areaKind) const;

  static PagePalette make(const InitSettings& settings, const QPalette& system);

  bool useDefColor = false;
};

}  // namespace lp::ui

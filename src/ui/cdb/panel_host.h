#pragma once
#include <cstdint>

#include "page/panel_ops.h"

namespace lp::ui {

// What the step edit dialog gives the selection panels it opens: the step's
// show-on-page default and highlighted selection row, the operators of its
// lists, and a repaint of its lists after each change.
class PanelHost {
 public:
  virtual ~PanelHost() = default;
  virtual PanelStep panelStep() = 0;
  virtual std::uint8_t listOperator(std::uint8_t list) = 0;
  virtual void panelOperatorChanged(std::uint8_t list, std::uint8_t connective) = 0;
  virtual void panelListsChanged(std::uint8_t list) = 0;
};

}  // namespace lp::ui

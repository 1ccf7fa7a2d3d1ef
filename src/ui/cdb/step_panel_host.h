#pragma once
#include <cstdint>
#include <functional>

#include "ui/cdb/panel_host.h"

namespace lp {
struct StepEditSession;
struct Workspace;
}  // namespace lp

namespace lp::ui {

// The panels' host for a step edit session: new items go to the session's
// highlighted selection row with its show-on-page default, the operators
// are the session's; after a change the session's lists and auto text are
// reloaded and `repaint` redraws a list of the dialog.
class StepPanelHost : public PanelHost {
 public:
  StepPanelHost(Workspace& ws, StepEditSession& session,
                std::function<void(std::uint8_t list)> repaint);

  PanelStep panelStep() override;
  std::uint8_t listOperator(std::uint8_t list) override;
  void panelOperatorChanged(std::uint8_t list, std::uint8_t connective) override;
  void panelListsChanged(std::uint8_t list) override;

 private:
  Workspace& ws_;
  StepEditSession& session_;
  std::function<void(std::uint8_t)> repaint_;
};

}  // namespace lp::ui

#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/cdb/panel_host.h"
#include "ui/cdb/panel_windows.h"
#include "ui/cdb/step_edit_panel_opener.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

class StepEditDialog;

// The selection panels of the step edit dialog: opened from its buttons and
// panel frame menu, they add items at the dialog's highlighted selection
// row with its show-on-page default, tick its operators, and have it
// reload its lists after every change.
class StepEditPanels : public PanelOpener, public PanelHost {
 public:
  StepEditPanels(Workspace& ws, std::function<StepEditDialog*()> dialog, QWidget* owner);

  void openSelectionPanel(int panel) override;
  void openCriteriaPanel(const QString& caption) override;
  void openAutoSequencePanel(const QString& caption) override;
  void closePanels() override;
  void findLabel(QWidget* parent) override;

  PanelStep panelStep() override;
  std::uint8_t listOperator(std::uint8_t list) override;
  void panelOperatorChanged(std::uint8_t list, std::uint8_t connective) override;
  void panelListsChanged(std::uint8_t list) override;

  PanelWindows& windows() { return windows_; }

 private:
  std::function<StepEditDialog*()> dialog_;
  PanelWindows windows_;
};

}  // namespace lp::ui

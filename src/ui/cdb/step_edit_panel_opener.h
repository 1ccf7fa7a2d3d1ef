#pragma once
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "flows/step_edit_commands.h"

namespace lp::ui {

// What the step edit dialog asks of the selection panels, which the
// application provides: open a frame's panel from the panel frame menu, or
// the criteria or automatic sequence panel. The panels change the step's
// lists through the dispatcher and ask the dialog to reload them
// (StepEditDialog::reloadLists) when they close.
class PanelOpener {
 public:
  PanelOpener() = default;
  PanelOpener(const PanelOpener&) = delete;
  PanelOpener& operator=(const PanelOpener&) = delete;
  virtual ~PanelOpener() = default;

  // Panel number `panel` (1-based) of the panel frame menu.
  virtual void openSelectionPanel(int panel) = 0;
  // The criteria panel ("Criteria"); an open automatic sequence panel closes.
  virtual void openCriteriaPanel(const QString& caption) = 0;
  // The automatic sequence panel ("Auto sequence"); an open criteria panel
  // closes.
  virtual void openAutoSequencePanel(const QString& caption) = 0;
  // Every open panel, before the dialog closes.
  virtual void closePanels() = 0;
  // "Find label...": the search over the catalogue; a chosen hit opens its
  // panel.
  virtual void findLabel(QWidget* parent) = 0;
};

// What the step edit dialog keeps from one opening to the next, held by
// the window that opens it: the panels, and the panel frame menu, built the
// first time the dialog opens.
struct StepEditContext {
  PanelOpener* panels = nullptr;
  std::optional<std::vector<PanelFrameEntry>> frames;
};

}  // namespace lp::ui

#pragma once
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "page/change_report.h"
#include "ui/cdb/step_edit_dialog.h"
#include "ui/cdb/step_edit_panel_opener.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// What a page editor keeps for the step edit dialog: the dialog while it is
// open, the commands routed to it, and the menu state it imposes.
class StepEditHost {
 public:
  explicit StepEditHost(Workspace& ws) : ws_(ws) {}

  void setPanels(PanelOpener* panels) { context_.panels = panels; }
  // Opens the dialog on the edit step; `closed` runs when it has laid the
  // step out again.
  void open(QWidget* parent, std::function<void(const ChangeReport&)> closed);
  bool isOpen() const { return dialog_ && dialog_->isVisible(); }
  // Closes the dialog as its Close does; false when it refused (the time or
  // altitude of a profile step is missing) and stays open.
  bool close();
  StepEditDialog* dialog() const { return dialog_.data(); }

  // The CDB Label submenu (715 to 718) and the Edit commands (272 to 279)
  // while the dialog is open; false when the command is not the dialog's.
  bool command(int number);
  // Overrides the page editor's menu state while the dialog is open.
  void menuState(const QList<int>& commands, const std::function<void(int, bool)>& setEnabled,
                 QMenu* cdbLabelMenu) const;

 private:
  Workspace& ws_;
  StepEditContext context_;
  QPointer<StepEditDialog> dialog_;
};

}  // namespace lp::ui

#pragma once
#include <QWidget>

namespace lp {
struct Workspace;
}

namespace lp::ui {

class StepEditDialog;
struct StepEditContext;

// Where the page editors open the step edit dialog: on the page's edit step
// (the current box opened with Exercise/Modify), owned by `parent` and
// deleted when it closes. The caller repaints from StepEditDialog::closed.
// Null (message 41 shown) when no step is open for editing.
StepEditDialog* showStepEditDialog(Workspace& ws, StepEditContext& context, QWidget* parent);

}  // namespace lp::ui

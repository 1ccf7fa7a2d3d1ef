#pragma once
#include <QCheckBox>
#include <QDialog>

namespace lp {
struct ChangeReport;
struct TEXTBOX;
struct Workspace;
}  // namespace lp

namespace lp::ui {

// "delpopup": Delete on a popup box. The check box (212) is offered only
// when the popup's source may go with the box; Delete deletes the box.
class DeletePopupDialog : public QDialog {
  Q_OBJECT

 public:
  DeletePopupDialog(Workspace& ws, TEXTBOX& box, ChangeReport& report, QWidget* parent = nullptr);

  void accept() override;

 private:
  Workspace& ws_;
  TEXTBOX& box_;
  ChangeReport& report_;
  QCheckBox* withFile_;
};

}  // namespace lp::ui

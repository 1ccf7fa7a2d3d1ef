#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "flows/step_edit_commands.h"
#include "flows/step_edit_session.h"
#include "page/change_report.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

struct StepEditContext;
class StepEditSelectionList;

// "DETAIL", the step edit dialog: modeless, on the page's edit step (after
// Exercise/Modify). The step's text, its place in a profile phase and its
// lists; the CDB label and value dialogs open from it. Every rule is the
// step edit session's; the dialog shows the session and passes it the
// user's input.
class StepEditDialog : public QDialog {
  Q_OBJECT

 public:
  StepEditDialog(Workspace& ws, StepEditContext& context, QWidget* parent = nullptr);

  // The main menu's commands while the dialog is current: the CDB Label
  // submenu (715 to 718) and Edit (272 Delete, 273 Copy, 274 Modify, 278
  // Cut, 279 Paste).
  void command(int id);
  StepEditMenu editMenu() const;
  // The lists again from the step (after a panel changed them).
  void reloadLists();
  // The criteria (1) or automatic sequence (2) operator chosen in a panel.
  void setListOperator(std::uint8_t list, std::uint8_t op);
  const StepEditSession& session() const { return session_; }

  // Close: refused (the dialog stays) when the time or altitude is missing.
  void done(int result) override;

 Q_SIGNALS:
  // The step has been laid out again; the page repaints from the report.
  void closed(const lp::ChangeReport& report);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildText();
  QWidget* buildPhase();
  QWidget* buildLists();
  QWidget* buildList(QPushButton* button, QListWidget* list, QRadioButton* andRadio,
                     QRadioButton* orRadio);
  void connectList(QListWidget* list, std::uint8_t kind);
  void showSession();
  void showPhase();
  void openPanelMenu();
  void openCdbLabel(std::uint8_t list);
  void openVarMalf(const SELECTION* existing);
  void modifyItem();
  void applyDialogItem(ActionCode action, ObjectKind object, SELECTION& item);
  bool typeInText(QKeyEvent* key);

  Workspace& ws_;
  StepEditContext& context_;
  StepEditSession session_;
  ChangeReport report_;
  QLabel* number_;
  QPlainTextEdit* text_;
  QPlainTextEdit* autoText_;
  QCheckBox* lock_;
  QPushButton* phase_;
  QMenu* phaseMenu_;
  QLineEdit* time_;
  QLineEdit* altitude_;
  QWidget* phaseBox_;
  QPushButton* selectionButton_;
  StepEditSelectionList* selections_;
  QPushButton* criteriaButton_;
  QListWidget* criteria_;
  QRadioButton* criteriaAnd_;
  QRadioButton* criteriaOr_;
  QPushButton* autoButton_;
  QListWidget* autoList_;
  QRadioButton* autoAnd_;
  QRadioButton* autoOr_;
  QWidget* autoBox_;
  QPushButton* previous_;
  QLabel* setNumber_;
  QPushButton* next_;
  QMenu* panelMenu_;
};

}  // namespace lp::ui

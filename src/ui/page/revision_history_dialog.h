#pragma once
#include <QDialog>
#include <QPlainTextEdit>

#include "ui/page/page_dialogs.h"

namespace lp::ui {

// "history" (caption "Revision History"): the revision text asked before a
// page is saved. Enter presses OK; Tab leaves the field; Esc is CANCEL.
class RevisionHistoryDialog : public QDialog {
  Q_OBJECT

 public:
  RevisionHistoryDialog(PageDialogs::Accept enter, QWidget* parent = nullptr);

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PageDialogs::Accept enter_;
  QPlainTextEdit* field_;
};

}  // namespace lp::ui

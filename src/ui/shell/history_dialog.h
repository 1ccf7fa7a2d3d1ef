#pragma once
#include <QDialog>
#include <QPlainTextEdit>

#include "flows/flow_questions.h"

namespace lp {
class UiPort;
}

namespace lp::ui {

// "history" (caption "Revision History"): the revision history text asked
// when changes are saved. OK hands the text to the flow, which refuses an
// empty one (the box is shown and the dialog stays open); "CANCEL" saves
// without an entry.
class HistoryDialog : public QDialog {
  Q_OBJECT

 public:
  HistoryDialog(UiPort& ui, AnswerCheck accept, QWidget* parent = nullptr);

  QPlainTextEdit* field() const { return field_; }
  void accept() override;

 private:
  UiPort& ui_;
  AnswerCheck accept_;
  QPlainTextEdit* field_;
};

}  // namespace lp::ui

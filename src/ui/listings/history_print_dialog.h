#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "flows/listing_questions.h"

namespace lp::ui {

// "hisprint" (caption "History"): every lesson's history (700 "&Full") or
// one lesson's (701 "P&artial", with its number in 1027), shown (702) and
// printed (705, copies 1009). Every OK hands the choice to the flow; the
// dialog stays open until "&Cancel".
class HistoryPrintDialog : public QDialog {
  Q_OBJECT

 public:
  HistoryPrintDialog(const HistoryListingRequest& preset, HistoryListingApply apply,
                     QWidget* parent = nullptr);

  HistoryListingRequest request() const;
  void accept() override;

 private:
  HistoryListingApply apply_;
  QRadioButton* full_;
  QRadioButton* partial_;
  QLineEdit* lesson_;
  QCheckBox* screen_;
  QCheckBox* printer_;
  QLineEdit* copies_;
};

}  // namespace lp::ui

#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "flows/listing_questions.h"

namespace lp::ui {

// "preview" (caption "Preview"): what to list (700 "&Full", 701 "&Text
// only", 702 "F&unction only"), where (703 screen, 705 printer with the
// copies 1009) and which rows: the single list 1015, or with "Enable
// multiple selections" (1013) or "Select &All" (1017) the multiple list
// 1001. Every OK hands the choice to the flow; the dialog stays open
// until "&Cancel".
class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  PreviewDialog(const PreviewRows& rows, PreviewApply apply, QWidget* parent = nullptr);

  // The choice as OK would hand it on.
  PreviewRequest request() const;
  void accept() override;

 private:
  PreviewApply apply_;
  QRadioButton* full_;
  QRadioButton* textOnly_;
  QRadioButton* functionOnly_;
  QCheckBox* screen_;
  QCheckBox* printer_;
  QLineEdit* copies_;
  QListWidget* single_;
  QListWidget* multiple_;
  QCheckBox* enableMultiple_;
  QCheckBox* selectAll_;

  void buildLists(const PreviewRows& rows);
  void layOut(const PreviewRows& rows);
  void multipleToggled(bool on);
  void selectAllToggled(bool on);
  void showMultiple(bool on);
};

}  // namespace lp::ui

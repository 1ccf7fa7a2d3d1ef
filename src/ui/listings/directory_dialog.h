#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "flows/listing_questions.h"

namespace lp::ui {

// "dir" (caption "Directory"): the lesson plan directory "To &file : "
// (703, the name in 1009) or "To &printer" (705). OK hands the choice to
// the flow and closes once it is taken.
class DirectoryDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DirectoryDialog(DirectoryApply apply, QWidget* parent = nullptr);

  DirectoryRequest request() const;
  void accept() override;

 private:
  DirectoryApply apply_;
  QRadioButton* toFile_;
  QRadioButton* toPrinter_;
  QLineEdit* name_;
};

}  // namespace lp::ui

#pragma once
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <string>

#include "shell/status_word.h"

namespace lp {
class UiPort;
}

namespace lp::ui {

// "password" (caption "Enter lesson password"): one masked field. OK runs
// the check; a refused password is shown, the field emptied and the dialog
// stays open.
class PasswordDialog : public QDialog {
  Q_OBJECT

 public:
  using Check = std::function<StatusWord(const std::string& password)>;

  PasswordDialog(UiPort& ui, Check check, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }
  void accept() override;

 private:
  UiPort& ui_;
  Check check_;
  QLineEdit* field_;
};

}  // namespace lp::ui

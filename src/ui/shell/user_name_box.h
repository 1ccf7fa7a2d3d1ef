#pragma once
#include <QDialog>
#include <QLineEdit>
#include <string>

namespace lp {
class UiPort;
}

namespace lp::ui {

// "PasswdBox": asks for the user name at start-up. OK with fewer than three
// characters shows 59 and keeps the box open.
class UserNameBox : public QDialog {
  Q_OBJECT

 public:
  UserNameBox(UiPort& ui, QWidget* parent = nullptr);

  const std::string& userName() const { return name_; }
  QLineEdit* nameField() const { return field_; }

  void accept() override;

 private:
  UiPort& ui_;
  QLineEdit* field_;
  std::string name_;
};

}  // namespace lp::ui

#pragma once
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

namespace lp {
class UiPort;
}

namespace lp::ui {

// "create" (caption "Create LP"): the title of a new lesson or page, and on
// the Lesson Plan Index in profile mode the type of the lesson.
class CreateDialog : public QDialog {
  Q_OBJECT

 public:
  struct Options {
    int titleLimit = 36;
    bool showType = false;
    // Runs the grid dialog for a profile lesson; true when confirmed. The
    // "&Profile" choice is offered only when it is set.
    std::function<bool()> confirmProfile;
  };

  CreateDialog(UiPort& ui, Options options, QWidget* parent = nullptr);

  QString title() const { return title_->text(); }
  bool profileChosen() const { return profileChosen_; }
  QLineEdit* titleField() const { return title_; }
  QRadioButton* textType() const { return text_; }
  QRadioButton* profileType() const { return profile_; }

  void accept() override;

 private:
  UiPort& ui_;
  Options options_;
  QLineEdit* title_;
  QGroupBox* type_;
  QRadioButton* text_;
  QRadioButton* profile_;
  bool profileChosen_ = false;
};

}  // namespace lp::ui

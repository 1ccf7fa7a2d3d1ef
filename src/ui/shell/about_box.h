#pragma once
#include <QDialog>

namespace lp::ui {

// "logodlg": the logo, the version text and OK; Enter closes it too.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

// Shows the About box modally, centred over `parent`.
void showAboutBox(QWidget* parent);

}  // namespace lp::ui

#pragma once
#include <QDialog>
#include <QLineEdit>

#include "ui/page/page_dialogs.h"

namespace lp::ui {

// "pagelevel": the page level in field 1003; OK stores the number typed
// and stays open while it is refused.
class PageLevelDialog : public QDialog {
  Q_OBJECT

 public:
  PageLevelDialog(int level, PageDialogs::Accept store, QWidget* parent = nullptr);

  void accept() override;

 private:
  PageDialogs::Accept store_;
  QLineEdit* field_;
};

}  // namespace lp::ui

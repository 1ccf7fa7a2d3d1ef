#pragma once
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "flows/popup_session.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

// "POPUP": New, Copy or Link a popup box to a registry entry. OK runs
// `apply` and stays open while it refuses. As "POPUP_VIEW" (no `apply`) it
// only lists the registry and deletes unused entries.
class PopupDialog : public QDialog {
  Q_OBJECT

 public:
  using ConfirmDelete = std::function<bool()>;

  PopupDialog(Workspace& ws, PopupChoiceApply apply, ConfirmDelete confirm,
              QWidget* parent = nullptr);

  void accept() override;

 private:
  QHBoxLayout* choiceButtons();
  QHBoxLayout* viewButtons();
  void fillPopups(int select);
  void showDependants();
  void chooseKind();
  void deleteSelected();
  int selectedIndex() const;

  Workspace& ws_;
  PopupChoiceApply apply_;
  ConfirmDelete confirm_;
  std::vector<int> offered_;
  QRadioButton* newButton_ = nullptr;
  QRadioButton* copyButton_ = nullptr;
  QRadioButton* linkButton_ = nullptr;
  QListWidget* popups_;
  QListWidget* dependants_;
  QLineEdit* title_ = nullptr;
  QWidget* titleLabel_ = nullptr;
  QPushButton* delete_ = nullptr;
};

}  // namespace lp::ui

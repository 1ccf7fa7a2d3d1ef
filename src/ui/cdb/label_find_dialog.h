#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <vector>

namespace lp {
struct Workspace;
struct SearchRow;
}  // namespace lp

namespace lp::ui {

// "Find label": one field that searches the whole catalogue by CDB label,
// node name and title as the user types; Enter or a double click chooses
// the highlighted hit.
class LabelFindDialog : public QDialog {
  Q_OBJECT

 public:
  LabelFindDialog(Workspace& ws, QWidget* parent);

  const SearchRow* chosen() const { return chosen_; }
  QLineEdit* field() const { return field_; }
  QListWidget* hits() const { return list_; }

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void search(const QString& text);

  Workspace& ws_;
  QLineEdit* field_;
  QListWidget* list_;
  QLabel* count_;
  std::vector<const SearchRow*> rows_;
  const SearchRow* chosen_ = nullptr;
};

}  // namespace lp::ui

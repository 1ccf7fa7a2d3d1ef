#pragma once
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <optional>
#include <string>

namespace lp::ui {

// "Open" in its Copy to Disk form (caption "Copy to Disk"): the current
// directory (1088), its directories (list 1000, "[name]", "[..]" for the
// parent; a double click or Enter goes into one) and the target typed in
// 1008. OK
// takes the typed target, or the current directory when none is typed.
class CopyTargetDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CopyTargetDialog(const QString& start, QWidget* parent = nullptr);

  QString currentDirectory() const { return current_.absolutePath(); }
  void enterDirectory(const QString& name);
  // The chosen target, ending with a separator; set once OK was pressed.
  std::optional<std::string> target() const { return target_; }
  void accept() override;

 private:
  QDir current_;
  QLineEdit* name_;
  QListWidget* list_;
  QLabel* where_;
  std::optional<std::string> target_;

  void listDirectories();
};

// The dialog shown on the current directory: the target chosen, or
// nothing when cancelled.
std::optional<std::string> choose_copy_target(QWidget* owner);

}  // namespace lp::ui

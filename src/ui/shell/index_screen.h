#pragma once
#include <QString>
#include <memory>
#include <string>

#include "flows/command_table.h"
#include "pagefiles/checkpoint_timer.h"
#include "shell/status_word.h"
#include "ui/shell/dialog_questions.h"
#include "ui/shell/screen.h"
#include "ui/shell/screen_context.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

class MainWindow;

// What the two index screens share: the frame's list and status fields, and
// the command table of the screen, whose flows do the work. The screen only
// turns commands into flow calls and repaints from their results.
class IndexScreen : public Screen {
 public:
  IndexScreen(MainWindow& window, const ScreenContext& context,
              std::shared_ptr<const ScreenCommands> commands, MenuScreen which);

  void command(int number) override;
  void updateMenuState() override;
  // The list's double click or Enter: the open command.
  void activate(PageOpening how);

  virtual void refresh() = 0;

 protected:
  MainWindow& window_;
  ScreenContext context_;
  Workspace& ws_;
  DialogQuestions questions_;
  IndexFlowContext flows_;
  std::shared_ptr<const ScreenCommands> commands_;
  MenuScreen which_;

  int selectedRow() const;
  void selectRow(int row);
  void setRows(const QStringList& rows, int selected);

  // The status fields: lesson title, user name, today's date.
  void showStatus(const std::string& lessonTitle);
  // The tool bar of an index screen: Save grayed, Delete, Cut and Copy with
  // a selection, Paste once the clipboard holds something.
  void setToolBarState();

 private:
  void runCommand(int number, PageOpening how);
  void apply(const FlowResult& result, PageOpening how);
  // After Copy or Cut the Paste entry names what the clipboard holds.
  void showClipboardInPaste();
  void setState(int number, const CommandState& state);
};

// "%d" of a 1-based row number.
QString row_number(int index);

}  // namespace lp::ui

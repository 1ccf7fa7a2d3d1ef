#pragma once
#include <QString>
#include <string>

#include "shell/status_word.h"
#include "ui/shell/screen.h"
#include "ui/shell/screen_context.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

class MainWindow;

// What the two index screens share: the frame's list and status fields,
// the boxes, the password question and the create dialog's limits.
class IndexScreen : public Screen {
 public:
  IndexScreen(MainWindow& window, const ScreenContext& context);

  void updateMenuState() override;

 protected:
  MainWindow& window_;
  ScreenContext context_;
  Workspace& ws_;
  ScreenDialogs& dialogs_;

  int selectedRow() const;
  void selectRow(int row);
  void setRows(const QStringList& rows, int selected);
  void setRow(int row, const QString& text);

  void showError(StatusWord status);
  void showFreeText(const char* text);
  // The password question for a protected lesson; true when accepted.
  bool askLessonPassword(int slot);
  // The title limit of the create dialog: COLUMN (less 10 with SRC_NUMBER),
  // at most 36.
  int titleLimit() const;
  // After Copy or Cut the Paste entry names what the clipboard holds.
  void showClipboardInPaste();
  // The status fields: lesson title, user name, today's date.
  void showStatus(const std::string& lessonTitle);

  // "D&elete Profile" (212): the lesson's profile page after a question;
  // `slot` -1 is the CurrentLesson.
  void deleteProfile(int slot);

  // Commands that stay grayed until their dialogs exist, on every screen.
  void grayUnavailableCommands();
  // The tool bar of an index screen: Save grayed, Delete, Cut and Copy with
  // a selection, Paste once the clipboard holds something.
  void setToolBarState();
  void enable(int command, bool enabled);
};

// "%d" of a 1-based row number.
QString row_number(int index);

}  // namespace lp::ui

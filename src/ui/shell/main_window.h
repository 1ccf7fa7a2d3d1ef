#pragma once
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/shell/main_frame.h"
#include "shell/main_menu.h"
#include "ui/shell/screen.h"

namespace lp::ui {

// The one main window: the menu, the shared frame and the screens. It maps
// every command by its number to the current screen, except About, help and
// the window's own closing, which are the same on every screen.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const std::vector<MenuSpec>& menus, int titleUnit, QWidget* parent = nullptr);
  ~MainWindow() override;

  MainFrame* frame() const { return frame_; }
  ToolBar* toolBar() const { return frame_->toolBar(); }
  ListHeader* listHeader() const { return frame_->listHeader(); }
  IndexList* list() const { return frame_->list(); }
  StatusFields* status() const { return frame_->status(); }

  void addScreen(std::unique_ptr<Screen> screen);
  Screen* screen(ScreenId id) const;
  Screen* currentScreen() const { return current_; }
  // Makes the screen current and lets it take over the window.
  void showScreen(ScreenId id);

  // Every menu entry of the command (274 stands in two menus).
  QList<QAction*> actions(int command) const { return actions_.value(command); }
  bool hasCommand(int command) const { return actions_.contains(command); }
  QList<int> commandNumbers() const { return actions_.keys(); }
  void setCommandEnabled(int command, bool enabled);
  bool commandEnabled(int command) const;
  void setCommandText(int command, const QString& text);
  void setCommandChecked(int command, bool checked);
  QMenu* cdbLabelMenu() const { return cdbLabelMenu_; }

  // Runs a command as the menu does.
  void runCommand(int command);
  // Runs a command as an accelerator does: the menu state is brought up to
  // date first, and a grayed command does nothing.
  void accelerate(int command);

  // What About and help do; set by the application.
  std::function<void()> onAbout;
  std::function<void(int command)> onHelp;
  // Called once the window is closed for good (the program ends).
  std::function<void()> onClosed;

  // Ends the program: the window closes without asking the screen again.
  void endProgram();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MainFrame* frame_;
  std::map<ScreenId, std::unique_ptr<Screen>> screens_;
  Screen* current_ = nullptr;
  QHash<int, QList<QAction*>> actions_;
  QMenu* cdbLabelMenu_ = nullptr;
  bool ending_ = false;

  void buildMenus(const std::vector<MenuSpec>& menus);
  void addAccelerators();
  void updateMenuState();
};

}  // namespace lp::ui

#pragma once
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "lpdb/database_lock.h"
#include "pagefiles/page_file_state.h"
#include "shell/main_menu.h"
#include "shell/status_word.h"
#include "ui/page/page_palette.h"
#include "ui/shell/display_metrics.h"
#include "ui/shell/qt_ui_port.h"
#include "ui/shell/screen_dialogs.h"

namespace lp {
struct Workspace;
}

namespace lp::ui {

class CheckpointClock;
class HelpWindow;
class MainWindow;

inline constexpr const char* kStartupFailureText =
    "Refer to user guide to setup Vorovo Dedu Zedodi";

// The editor program: start-up in its fixed order, the windows, shutdown.
class EditorApplication {
 public:
  EditorApplication();
  virtual ~EditorApplication();
  EditorApplication(const EditorApplication&) = delete;
  EditorApplication& operator=(const EditorApplication&) = delete;

  // init_application: 0 when the editor runs; otherwise the status that
  // ended start-up, after its own boxes. The initialization file is the
  // whole command line, or "lpuinit.dat" when it is empty.
  StatusWord initApplication(const QString& commandLine);
  // The user cancelled the user-name box: the windows are gone already.
  bool ended() const { return ended_; }

  QtUiPort& ui() { return ui_; }
  Workspace* workspace() const { return ws_.get(); }
  MainWindow* mainWindow() const { return window_.get(); }
  const DisplayMetrics& metrics() const { return metrics_; }

  // cleanup_application: the releases when the main window is destroyed.
  void cleanupApplication();

 protected:
  // Step 8; nullptr when the window cannot be made.
  virtual std::unique_ptr<MainWindow> createMainWindow(const std::vector<MenuSpec>& menus,
                                                       int titleUnit);

 private:
  QtUiPort ui_;
  QtScreenDialogs qtDialogs_;
  ScreenDialogs* dialogs_;
  std::unique_ptr<DatabaseLocker> locker_;
  std::unique_ptr<Workspace> ws_;
  PageFileState pages_;
  std::unique_ptr<CheckpointClock> clock_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<HelpWindow> help_;
  DisplayMetrics metrics_;
  PagePalette palette_;
  bool ended_ = false;

  StatusWord loadDatabases(const std::string& initName);
  void measureCell();
  void setStartupFlags();
  void createScreens();
  bool askUserName();
  void showHelp(int command);
};

// init_application, and after a failure the start-up failure box; true
// when the message loop is to run.
bool start_editor(EditorApplication& editor, const QString& commandLine);

// The program entry: the single-instance check, start_editor, the message
// loop. 0 when start-up failed, else the loop's exit code.
int run_editor(const QStringList& arguments);

}  // namespace lp::ui

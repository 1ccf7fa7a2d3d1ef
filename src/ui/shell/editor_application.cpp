/*
 * Runs the program from the single-instance check through start-up to the message loop and the
 * releases at the end. Start-up is strictly ordered: the screen is measured, the settings and
 * databases are loaded into the workspace, then the main window is made, the cell is measured
 * against it and the screens are installed. The later steps rely on ws_, clock_ and window_
 * already being set. A failure returns a status, while a cancelled user name returns kOk with
 * ended_ set.
 */
#include "ui/shell/editor_application.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <filesystem>

#include "frdb/init_cdb_label.h"
#include "listings/write_listing.h"
#include "lpdb/lpdb_open.h"
#include "page/workspace.h"
#include "pagefiles/page_file_hooks.h"
#include "pagefiles/rebuild_path.h"
#include "platform/posix_database_locker.h"
#include "shell/boxes.h"
#include "shell/init_reader.h"
#include "shell/message_numbers.h"
#include "shell/startup_flags.h"
#include "ui/shell/about_box.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/commands.h"
#include "ui/shell/help_window.h"
#include "ui/shell/instance_lock.h"
#include "ui/shell/latin1.h"
#include "ui/shell/main_window.h"
#include "ui/shell/resources.h"
#include "ui/shell/screens.h"
#include "ui/shell/user_name_box.h"

namespace lp::ui {
EditorApplication::EditorApplication()
    : qtDialogs_(ui_), dialogs_(&qtDialogs_), locker_(std::make_unique<PosixDatabaseLocker>()) {}

EditorApplication::~EditorApplication() {
  cleanupApplication();
}

StatusWord EditorApplication::initApplication(const QString& commandLine) {
  loadResources();
  QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen reported, start-up goes on with 1024 by 768.
  QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
  metrics_ = measure_screen({size.width(), size.height()});
  ui_.workingWindow().placeOnScreen(metrics_.screen.width, metrics_.screen.height);

  std::string initName = commandLine.isEmpty() ? "lpuinit.dat" : to_bytes(commandLine);
  // loadDatabases takes the working box down itself on failure; on success it is still up and is
  // hidden by the next line.
  if (StatusWord status = loadDatabases(initName); status != kOk) return status;
  hide_working(ui_);

  window_ = createMainWindow(trim_main_menu(ws_->settings), metrics_.titleUnit);
  if (!window_) {
    show_error(ui_, msg::kOutOfMemory);
    return msg::kOutOfMemory;
  }
  window_->setFixedSize(metrics_.screen.width, metrics_.screen.height);
  window_->move(0, 0);
  ui_.setMainWindow(window_.get());
  // From here on the dialogs have the main window as owner, so this must come before a screen asks
  // anything.
  qtDialogs_.setOwner(window_.get());

  // Needs the window, whose menu bar height is taken off the screen height.
  measureCell();
  setStartupFlags();
  createScreens();
  window_->show();
  showAboutBox(window_.get());
  if (!askUserName()) {
    // Cancelling is not a failure: kOk avoids the start-up failure box, and ended_ keeps
    // start_editor from reporting a running editor.
    ended_ = true;
    cleanupApplication();
    return kOk;
  }
  window_->repaint();
  window_->activateWindow();
  window_->list()->setFocus();
  return kOk;
}

// Steps 4 to 6: the initialization file, lpdb.dat and the frame database.
StatusWord EditorApplication::loadDatabases(const std::string& initName) {
  show_working(ui_, "... parsing lpuinit.dat");
  InitSettings settings;
  if (StatusWord status = read_init_file(initName, settings, ui_); status != kOk) {
    hide_working(ui_);
    show_error(ui_, status, initName);
    return status;
  }
  // The settings are adjusted before they move into the workspace; afterwards the local copy must
  // not be used, and ws_->settings is the one to read.
  adjust_settings_for_startup(settings);
  ws_ = std::make_unique<Workspace>(std::move(settings), ui_, *locker_);
  install_page_file_hooks(*ws_, pages_);
  install_listing_hooks(*ws_);
  // The clock keeps references to the workspace and to pages_, so it is made after ws_ and
  // released without resetting ws_ first.
  clock_ = std::make_unique<CheckpointClock>(*ws_, pages_);
  // A failure to open the database is shown by the open, naming the file.
  StatusWord status = open_workspace_lpdb(*ws_);
  if (status != kOk) {
    hide_working(ui_);
    return status;
  }
  show_working(ui_, "... parsing Frame Database");
  status = init_cdb_label(ws_->catalog, ws_->settings, ui_);
  if (status != kOk) hide_working(ui_);
  return status;
}

std::unique_ptr<MainWindow> EditorApplication::createMainWindow(const std::vector<MenuSpec>& menus,
                                                                int titleUnit) {
  return std::make_unique<MainWindow>(menus, titleUnit);
}

// Step 10: the character cell from the client area and the profile area.
void EditorApplication::measureCell() {
  // With a screen 768 high and a menu bar of 24, the client height passed on is 744.
  measure_cell(metrics_, ws_->settings,
               metrics_.screen.height - window_->menuBar()->sizeHint().height());
  ws_->state.cell_width = static_cast<std::int16_t>(metrics_.cell.width);
  ws_->state.cell_height = static_cast<std::int16_t>(metrics_.cell.height);
  ws_->state.ScreenClass = static_cast<std::int16_t>(metrics_.screenClass);
}

void EditorApplication::setStartupFlags() {
  // OR-ed in, so bits already set in the state survive.
  ws_->state.flags |= startup_editor_flags(ws_->settings.flags);
}

// Step 13: palette, frame and screens, the CDB label scratch file (its
// failure does not matter here); the Lesson Plan Index comes first.
void EditorApplication::createScreens() {
  palette_ = PagePalette::make(ws_->settings, QApplication::palette());
  ws_->cdb_scratch.create(std::filesystem::current_path());
  MainWindow& w = *window_;
  // The context is made of references to the workspace, page state, clock and dialogs, which
  // therefore have to outlive the screens.
  install_screens(w, ScreenContext{*ws_, pages_, *clock_, *dialogs_}, metrics_, palette_);
  w.onAbout = [this] { showAboutBox(window_.get()); };
  w.onHelp = [this](int command) { showHelp(command); };
  w.showScreen(ScreenId::LessonIndex);
}

bool EditorApplication::askUserName() {
  UserNameBox box(ui_, window_.get());
  if (box.exec() != QDialog::Accepted) return false;
  ws_->state.UserName = box.userName();
  // The index was already shown once by createScreens, before the user name was known.
  window_->showScreen(ScreenId::LessonIndex);
  return true;
}

void EditorApplication::showHelp(int command) {
  // Created on first use and kept, so later requests reuse the same window.
  if (!help_) help_ = std::make_unique<HelpWindow>();
  help_->showTopic(command == command::kUsingHelp ? QStringLiteral("using-help") : QString());
}

// Can run twice, after a cancelled user name and again from the destructor, so each step has to
// tolerate repetition. The window goes before the clock its screens refer to. ws_ itself stays
// alive, and it is null if start-up failed before creating it.
void EditorApplication::cleanupApplication() {
  help_.reset();
  window_.reset();
  clock_.reset();
  if (ws_) {
    ws_->cdb_scratch.remove();
    release_page(*ws_);
  }
}

bool start_editor(EditorApplication& editor, const QString& commandLine) {
  if (editor.initApplication(commandLine) != kOk) {
    show_error(editor.ui(), msg::kDetailOnly, kStartupFailureText);
    return false;
  }
  return !editor.ended();
}

int run_editor(const QStringList& arguments) {
  // Declared before the editor and so destroyed after it, which keeps the instance lock object
  // alive until the editor's cleanup is done.
  InstanceLock instance;
  if (!instance.acquire()) {
    showAlreadyRunningBox();
    return 0;
  }
  EditorApplication editor;
  // Drops the program name and joins the rest with spaces, so the arguments "my" and "init.dat"
  // name the one file "my init.dat".
  if (!start_editor(editor, QStringList(arguments.mid(1)).join(QLatin1Char(' ')))) return 0;
  // The window exists here, because start_editor returns true only after start-up has finished
  // without being ended.
  editor.mainWindow()->onClosed = [] { QCoreApplication::quit(); };
  return QApplication::exec();
}

}  // namespace lp::ui

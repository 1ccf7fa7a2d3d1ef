/*
 * Builds the menus and accelerators from tables and routes command numbers to the current screen.
 * Menu entries and tool bar buttons go straight to runCommand(), while shortcuts pass through
 * accelerate(), which checks the menu state first. The actions_ table links a number to its menu
 * entries, so enabling, text and check marks reach them together. The window owns the screens, and
 * current_ merely points at one of them. Closing is a dialogue with that screen, settled by the
 * ending_ flag.
 */
#include "ui/shell/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>

#include "ui/shell/commands.h"

namespace lp::ui {

MainWindow::MainWindow(const std::vector<MenuSpec>& menus, int titleUnit, QWidget* parent)
    : QMainWindow(parent), frame_(new MainFrame(titleUnit, this)) {
  setObjectName("MainWindow");
  setWindowIcon(QIcon(QStringLiteral(":/icons/app.png")));
  setCentralWidget(frame_);
  buildMenus(menus);
  addAccelerators();
  connect(toolBar(), &ToolBar::commandTriggered, this, &MainWindow::runCommand);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus(const std::vector<MenuSpec>& menus) {
  for (const MenuSpec& spec : menus) {
    QMenu* menu = menuBar()->addMenu(
        QString::fromLatin1(spec.title.data(), static_cast<qsizetype>(spec.title.size())));
    // Entries are brought up to date just before a menu opens, so changes in selection or
    // clipboard need not update the menus themselves.
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateMenuState);
    QMenu* target = menu;
    for (const MenuItemSpec& item : spec.items) {
      QString text =
          QString::fromLatin1(item.text.data(), static_cast<qsizetype>(item.text.size()));
      switch (item.kind) {
        case MenuItemKind::Separator:
          target->addSeparator();
          break;
        case MenuItemKind::SubmenuBegin:
          // Submenus are added to the top menu, not to target, so they nest one level deep.
          // Entries that follow land in the submenu until SubmenuEnd.
          target = menu->addMenu(text);
          target->setEnabled(!item.grayed);
          cdbLabelMenu_ = target;
          break;
        case MenuItemKind::SubmenuEnd:
          target = menu;
          break;
        case MenuItemKind::Command: {
          QAction* action = target->addAction(text);
          action->setData(item.command);
          action->setEnabled(!item.grayed);
          action->setObjectName(QStringLiteral("command%1").arg(item.command));
          int number = item.command;
          connect(action, &QAction::triggered, this, [this, number] { runCommand(number); });
          // A command may stand in several menus, so its actions are collected in a list.
          actions_[item.command].push_back(action);
          break;
        }
      }
    }
  }
}

void MainWindow::addAccelerators() {
  struct Accelerator {
    QKeyCombination keys;
    int command;
  };
  const Accelerator table[] = {
      {Qt::ALT | Qt::Key_F4, command::kCloseWindow},
      {Qt::SHIFT | Qt::Key_Delete, command::kCut},
      {Qt::CTRL | Qt::Key_Insert, command::kCopy},
      {Qt::SHIFT | Qt::Key_Insert, command::kPaste},
      {Qt::CTRL | Qt::Key_Delete, command::kDelete},
      {QKeyCombination(Qt::Key_F1), command::kHelpKey},
  };
  for (const Accelerator& a : table) {
    auto* shortcut = new QShortcut(QKeySequence(a.keys), this);
    int number = a.command;
    connect(shortcut, &QShortcut::activated, this, [this, number] { accelerate(number); });
  }
}

void MainWindow::addScreen(std::unique_ptr<Screen> screen) {
  ScreenId id = screen->id();
  // The map takes ownership, and a second screen with the same id would replace and destroy the
  // first.
  screens_[id] = std::move(screen);
}

Screen* MainWindow::screen(ScreenId id) const {
  auto it = screens_.find(id);
  return it == screens_.end() ? nullptr : it->second.get();
}

void MainWindow::showScreen(ScreenId id) {
  // An id that was not added leaves no current screen, and screen commands then do nothing.
  current_ = screen(id);
  if (current_) current_->enter();
}

void MainWindow::setCommandEnabled(int command, bool enabled) {
  // An unknown number yields an empty list, so the call has no effect.
  for (QAction* action : actions_.value(command)) action->setEnabled(enabled);
}

bool MainWindow::commandEnabled(int command) const {
  const QList<QAction*> list = actions_.value(command);
  // The first entry answers for the command, as setCommandEnabled() sets its entries alike. A
  // command without entries counts as disabled, which is why accelerate() asks hasCommand() first.
  return !list.isEmpty() && list.front()->isEnabled();
}

void MainWindow::setCommandText(int command, const QString& text) {
  for (QAction* action : actions_.value(command)) action->setText(text);
}

void MainWindow::setCommandChecked(int command, bool checked) {
  for (QAction* action : actions_.value(command)) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

void MainWindow::updateMenuState() {
  if (current_) current_->updateMenuState();
}

void MainWindow::runCommand(int command) {
  switch (command) {
    case command::kAbout:
      if (onAbout) onAbout();
      return;
    case command::kHelpIndex:
    case command::kUsingHelp:
    case command::kHelpKey:
    case command::kCommands:
    case command::kGlossary:
      if (onHelp) onHelp(command);
      return;
    case command::kCloseWindow:
      close();
      return;
    default:
      if (current_) current_->command(command);
  }
}

void MainWindow::accelerate(int command) {
  if (hasCommand(command)) {
    // No menu need have been opened since the last change, so the enabled state could be out of
    // date here. A number without a menu entry has no such state and runs directly.
    updateMenuState();
    if (!commandEnabled(command)) return;
  }
  runCommand(command);
}

void MainWindow::endProgram() {
  // The flag has to be set before close(), or closeEvent() would ask the screen again.
  ending_ = true;
  close();
}

// The screen decides what the close box means; it calls endProgram() when
// the program is to end, possibly from inside this event.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!ending_ && current_) current_->closeRequested();
  // The flag is tested a second time because closeRequested() may have called endProgram(). If it
  // did, this same event goes on to close the window; if not, the window stays open.
  if (!ending_) {
    event->ignore();
    return;
  }
  event->accept();
  if (onClosed) onClosed();
}

}  // namespace lp::ui

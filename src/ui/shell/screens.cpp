#include "ui/shell/screens.h"

#include "ui/shell/commands.h"
#include "ui/shell/lesson_index_screen.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_screen.h"
#include "ui/shell/sub_index_screen.h"

namespace lp::ui {

void install_screens(MainWindow& window, Workspace& ws, ScreenDialogs& dialogs,
                     const DisplayMetrics& metrics, const PagePalette& palette) {
  window.addScreen(std::make_unique<LessonIndexScreen>(window, ws, dialogs));
  window.addScreen(std::make_unique<SubIndexScreen>(window, ws, dialogs));
  window.addScreen(std::make_unique<PageScreen>(window, ws, dialogs, metrics, palette));
  MainWindow* w = &window;
  QObject::connect(window.list(), &IndexList::rowActivated, w, [w](int) {
    Screen* current = w->currentScreen();
    if (auto* index = dynamic_cast<LessonIndexScreen*>(current)) index->openLesson();
    if (auto* sub = dynamic_cast<SubIndexScreen*>(current)) sub->openPage();
  });
  QObject::connect(window.list(), &IndexList::selectionMoved, w, [w](int) {
    for (int number : {command::kDelete, command::kCut, command::kCopy}) {
      w->toolBar()->setButtonEnabled(number, true);
    }
  });
}

}  // namespace lp::ui

/*
 * Builds the screens of the main window and wires its list to them. The index screens share one
 * command table, filled before they receive it, and the list's signals look up the current screen
 * each time they fire, so the connections need no change when screens switch.
 */
#include "ui/shell/screens.h"

#include "flows/listing_flows.h"
#include "ui/listings/qt_listing_dialogs.h"
#include "ui/page/page_screen.h"
#include "ui/profile/profile_screen.h"
#include "ui/shell/commands.h"
#include "ui/shell/lesson_index_screen.h"
#include "ui/shell/main_window.h"
#include "ui/shell/sub_index_screen.h"

namespace lp::ui {

void install_screens(MainWindow& window, const ScreenContext& context,
                     const DisplayMetrics& metrics, const PagePalette& palette,
                     std::shared_ptr<ListingQuestions> listings) {
  auto commands = std::make_shared<ScreenCommands>();
  add_index_screen_commands(*commands);
  if (!listings) listings = std::make_shared<QtListingDialogs>(&window);
  add_listing_commands(*commands, std::move(listings));
  window.addScreen(std::make_unique<LessonIndexScreen>(window, context, commands));
  window.addScreen(std::make_unique<SubIndexScreen>(window, context, commands));
  window.addScreen(std::make_unique<PageScreen>(window, context, metrics, palette));
  window.addScreen(std::make_unique<ProfileScreen>(window, context, metrics, palette));
  MainWindow* w = &window;
  // The window is also the receiver, so Qt drops the connection when it is destroyed and the
  // captured pointer is not used afterwards.
  QObject::connect(window.list(), &IndexList::rowActivated, w, [w](int) {
    Screen* current = w->currentScreen();
    // The cast gives null for a screen that is not an index, or for no screen, and the activation
    // is then ignored.
    if (auto* index = dynamic_cast<IndexScreen*>(current)) {
      bool lessons = current->id() == ScreenId::LessonIndex;
      index->activate(lessons ? PageOpening::LessonIndexDoubleClick
                              : PageOpening::SubIndexDoubleClick);
    }
  });
  QObject::connect(window.list(), &IndexList::selectionMoved, w, [w](int) {
    for (int number : {command::kDelete, command::kCut, command::kCopy}) {
      w->toolBar()->setButtonEnabled(number, true);
    }
  });
}

}  // namespace lp::ui

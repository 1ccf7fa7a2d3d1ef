#pragma once
#include "pagefiles/checkpoint_timer.h"
#include "ui/shell/index_screen.h"

namespace lp::ui {

// The Lesson Plan Sub-Index: the pages of the CurrentLesson, then the free
// positions up to the most pages a lesson may have.
class SubIndexScreen : public IndexScreen {
 public:
  SubIndexScreen(MainWindow& window, const ScreenContext& context);

  ScreenId id() const override { return ScreenId::SubIndex; }
  void enter() override;
  void command(int number) override;
  void updateMenuState() override;
  void closeRequested() override;

  void refresh();
  // The open flow of command 274 and of the list's double click.
  void openPage(PageOpening how);

 private:
  int pageCount() const;
  void createPage(bool paste);
  void removePage(bool cut);
  void copyPage();
  void closeView(bool save, bool exitProgram);
};

}  // namespace lp::ui

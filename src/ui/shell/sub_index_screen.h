#pragma once
#include "ui/shell/index_screen.h"

namespace lp::ui {

// The Lesson Plan Sub-Index: the pages of the CurrentLesson, then the free
// positions up to the most pages a lesson may have. Its commands are the
// page flows of the screen's command table.
class SubIndexScreen : public IndexScreen {
 public:
  SubIndexScreen(MainWindow& window, const ScreenContext& context,
                 std::shared_ptr<const ScreenCommands> commands);

  ScreenId id() const override { return ScreenId::SubIndex; }
  void enter() override;
  void closeRequested() override;

  void refresh() override;

 private:
  QStringList rows();
};

}  // namespace lp::ui

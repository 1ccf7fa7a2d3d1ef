#pragma once
#include "ui/shell/index_screen.h"

namespace lp::ui {

// The Lesson Plan Index: one row per lesson slot. Its commands are the
// lesson flows of the screen's command table.
class LessonIndexScreen : public IndexScreen {
 public:
  LessonIndexScreen(MainWindow& window, const ScreenContext& context,
                    std::shared_ptr<const ScreenCommands> commands);

  ScreenId id() const override { return ScreenId::LessonIndex; }
  void enter() override;
  void closeRequested() override;

  // Rereads every slot's row.
  void refresh() override;

 private:
  QString rowOf(int slot);
};

}  // namespace lp::ui

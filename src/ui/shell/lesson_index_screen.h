#pragma once
#include "ui/shell/index_screen.h"

#include "pagefiles/checkpoint_timer.h"

namespace lp {
struct LessonEntry;
}

namespace lp::ui {

// The Lesson Plan Index: one row per lesson slot, and the commands that
// create, open, delete, cut, copy and paste lessons and set their passwords.
class LessonIndexScreen : public IndexScreen {
 public:
  LessonIndexScreen(MainWindow& window, const ScreenContext& context);

  ScreenId id() const override { return ScreenId::LessonIndex; }
  void enter() override;
  void command(int number) override;
  void updateMenuState() override;
  void closeRequested() override;

  // Rereads every slot's row.
  void refresh();
  // The open flow of command 274 and of the list's double click.
  void openLesson(PageOpening how);

 private:
  // Slot state of the selection: -1 none, else whether the slot is in use.
  bool slotInUse(int slot, LessonEntry* entry = nullptr);
  QString rowOf(int slot);

  void createLesson(bool paste);
  void removeLesson(bool cut);
  void copyLesson();
  void changePassword();
  StatusWord validateSubIndex(LessonEntry& lesson);
  void updateAll();
  bool makeFirstPage(int slot, LessonEntry& entry);
};

}  // namespace lp::ui

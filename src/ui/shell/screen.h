#pragma once

namespace lp::ui {

// CurrentScreen: which screen the main window shows.
// The profile editor is CurrentScreen 3 as well; it has an id of its own
// because it is a screen of its own here.
enum class ScreenId { LessonIndex = 0, SubIndex = 2, PageEdit = 3, StepEdit = 4, ProfileEdit = 5 };

// One screen of the main window. The main window routes the commands of the
// menu, the tool bar and the accelerators to the current screen, and asks it
// to set the menu state whenever a menu opens.
class Screen {
 public:
  Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

  virtual ScreenId id() const = 0;
  // Takes over the main window: caption, status fields, rows.
  virtual void enter() = 0;
  virtual void command(int number) = 0;
  virtual void updateMenuState() = 0;
  // The user closes the main window: the screen decides what that means.
  virtual void closeRequested() = 0;
};

}  // namespace lp::ui

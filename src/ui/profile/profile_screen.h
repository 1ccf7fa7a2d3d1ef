#pragma once
#include "flows/profile_drawing.h"
#include "ui/page/page_screen.h"

namespace lp::ui {

class DrawHelpWindow;
class ProfileWindow;

// The profile edit screen: the page edit screen with a graph area. Its
// grid, keys and commands are the page screen's; beside them it draws the
// profile line and arrows in the two drawing modes, deletes a selected line
// or arrow and writes the title field back into the page before it saves
// or leaves.
class ProfileScreen : public PageScreen {
 public:
  ProfileScreen(MainWindow& window, const ScreenContext& context, const DisplayMetrics& metrics,
                const PagePalette& palette);

  ScreenId id() const override { return ScreenId::ProfileEdit; }
  void enter() override;
  void command(int number) override;
  void updateMenuState() override;

  ProfileWindow* profileView() const { return profile_; }
  DrawHelpWindow* drawHelp() const { return help_; }
  const ProfileDrawing& drawing() const { return drawing_; }

 protected:
  PageMenuContext menuContext() const override;
  int shownPageNumber() const override;
  void modify() override;

 private:
  ProfileWindow* profile_;
  DrawHelpWindow* help_;
  ProfileDrawing drawing_;
  // The line or arrow drawn with the highlight pen (compared, never used).
  const LINE_STRUCT* shownSelection_ = nullptr;

  void connectDrawing();
  void toggleMode(DrawingMode mode);
  void clicked(QPoint pixel, bool rightButton);
  void pointerMoved(QPoint pixel);
  void escaped();
  void showMode();
  void scrolled(int leftColumn);
  void createStep();
  void newPhase(int phaseClass);
  void modifyPhase(LINE_STRUCT& segment);
  void modifyGrid();
  void deleteSelection();
  void writeBackTitle();
  void showPageFields();
};

}  // namespace lp::ui

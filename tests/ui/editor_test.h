#pragma once
#include <gtest/gtest.h>

#include <QPalette>
#include <QSize>
#include <memory>
#include <string>

#include "page/workspace.h"
#include "pagefiles/page_file_hooks.h"
#include "pagefiles/page_file_state.h"
#include "platform/posix_database_locker.h"
#include "scripted_dialogs.h"
#include "scripted_page_dialogs.h"
#include "shell/recording_ui_port.h"
#include "shell/startup_flags.h"
#include "test_workspace.h"
#include "ui/page/page_palette.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/display_metrics.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screens.h"

namespace lp::ui {

// The editor as lpedit starts it on a fresh test workspace: the user is
// "tester", the editor flags follow the settings, page files have their
// hooks and checkpoint clock, cells are 8 x 16 pixels, and the main window
// shows the Lesson Plan Index with its dialogs answered from `dialogs`
// (the page screens' from `pageDialogs`, once a test hands them over).
template <class Dialogs = ScriptedDialogs>
class EditorTest : public testing::Test {
 protected:
  explicit EditorTest(const std::string& statements) : dir(statements) {}

  // Call from SetUp and stop on a fatal failure. `beforeWindow` runs once
  // the workspace is open, before the window and its screens are made.
  void startEditor(QSize size = {1024, 768}, std::shared_ptr<ListingQuestions> listings = nullptr) {
    ws = open_workspace(dir, ui, locker);
    ASSERT_NE(ws, nullptr);
    ws->state.UserName = "tester";
    ws->state.flags |= startup_editor_flags(ws->settings.flags);
    install_page_file_hooks(*ws, pages);
    clock = std::make_unique<CheckpointClock>(*ws, pages);
    metrics.cell = {8, 16, 16, 8};
    beforeWindow();
    if (testing::Test::HasFatalFailure()) return;
    palette = PagePalette::make(ws->settings, QPalette());
    window = std::make_unique<MainWindow>(trim_main_menu(ws->settings), 24);
    window->resize(size);
    install_screens(*window, ScreenContext{*ws, pages, *clock, dialogs}, metrics, palette,
                    std::move(listings));
    window->showScreen(ScreenId::LessonIndex);
  }
  virtual void beforeWindow() {}

  WorkspaceDir dir;
  RecordingUiPort ui;
  PosixDatabaseLocker locker;
  std::unique_ptr<Workspace> ws;
  PageFileState pages;
  std::unique_ptr<CheckpointClock> clock;
  Dialogs dialogs{ui};
  ScriptedPageDialogs pageDialogs;
  DisplayMetrics metrics;
  PagePalette palette;
  std::unique_ptr<MainWindow> window;
};

}  // namespace lp::ui

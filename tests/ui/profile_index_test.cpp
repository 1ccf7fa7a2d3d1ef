// Profile lessons from the Lesson Plan Index of a profile workspace: the
// create dialog offers "&Profile" and runs the grid dialog, the lesson and
// its page take the grid chosen, and "Modify &Grid" works on the stored
// grids. lpdb.dat and the page source are compared with what they must hold.
#include <gtest/gtest.h>

#include <QMenu>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor_test.h"
#include "flows/grid_store.h"
#include "frdb/init_cdb_label.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_files.h"
#include "pagefiles/page_file_hooks.h"
#include "scripted_dialogs.h"
#include "shell/startup_flags.h"
#include "test_workspace.h"
#include "ui/page/page_palette.h"
#include "ui/shell/checkpoint_clock.h"
#include "ui/shell/commands.h"
#include "ui/shell/display_metrics.h"
#include "ui/shell/main_window.h"
#include "ui/shell/screens.h"

namespace lp::ui {
namespace {

namespace c = command;

// The index screens' dialogs with the grid dialog: the create dialog runs
// it for "&Profile" before it closes, as the real one does; `grid` is the
// row chosen (cancelled when unset).
class GridScriptedDialogs : public ScriptedDialogs {
 public:
  using ScriptedDialogs::ScriptedDialogs;
  std::optional<int> grid;

  std::optional<Created> askCreate(const CreateDialog::Options& options) override {
    std::optional<Created> created = ScriptedDialogs::askCreate(options);
    if (created && created->profile && options.confirmProfile && !options.confirmProfile())
      return std::nullopt;
    return created;
  }
  bool askGrid(Workspace& ws) override {
    asked.emplace_back("grid");
    return grid && choose_grid(ws, *grid);
  }
};

std::string unstamped_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  std::size_t end = source.find("\r\n");
  if (source.rfind("!CTIME ", 0) == 0 && end != std::string::npos)
    source.replace(7, end - 7, "<stamp>");
  return source;
}

class ProfileIndex : public EditorTest<GridScriptedDialogs> {
 protected:
  ProfileIndex() : EditorTest("PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6, STD_PROFILE;\r\n") {}

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(startEditor()); }
  // The new profile page opens its initial-conditions step for editing.
  void beforeWindow() override { ASSERT_EQ(init_cdb_label(ws->catalog, ws->settings, ui), kOk); }

  void run(int command) { window->runCommand(command); }
  LessonEntry lesson(int slot) {
    LessonEntry entry;
    read_lesson(ws->lpdb, slot, entry);
    return entry;
  }
  bool enabled(int command) {
    auto* menu = qobject_cast<QMenu*>(window->actions(command).front()->parent());
    Q_EMIT menu->aboutToShow();
    return window->commandEnabled(command);
  }
};

TEST_F(ProfileIndex, ProfileChoiceRunsTheGridDialogAndTheLessonTakesTheGrid) {
  ProfileScaleRecord wide = default_profile_scale();
  wide.time_span = 240;
  wide.time_step = 20;
  ASSERT_TRUE(add_grid(*ws, wide));
  window->list()->selectRow(0);
  dialogs.creates.push_back({"Climb out", true});
  dialogs.grid = 1;
  run(c::kCreateLp);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(window->currentScreen()->id(), ScreenId::ProfileEdit);
  EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"create", "grid"}));
  ASSERT_EQ(dialogs.createOptions.size(), 1u);
  EXPECT_TRUE(dialogs.createOptions.front().showType);
  EXPECT_TRUE(static_cast<bool>(dialogs.createOptions.front().confirmProfile));

  LessonEntry made = lesson(0);
  EXPECT_EQ(made.title.str(), "Climb out");
  EXPECT_EQ(made.flags & lesson_flag::kHasProfile, lesson_flag::kHasProfile);
  EXPECT_EQ(made.scale_offset, wide.own_offset);
  ASSERT_EQ(made.page_count, 1);
  EXPECT_EQ(unstamped_file(page_source_name(ws->settings, ws->lesson.CurrentPageNumber())),
            unstamped_file(std::string(LP_FIXTURES_DIR) + "/profile/new_profile_lesson.src"));
}

TEST_F(ProfileIndex, NoGridChosenKeepsTheSlotFree) {
  window->list()->selectRow(0);
  dialogs.creates.push_back({"Climb out", true});
  run(c::kCreateLp);
  EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"create", "grid"}));
  EXPECT_EQ(window->list()->rowText(0), "1");
  EXPECT_EQ(ws->lpdb.header().scale_count, 1);
}

TEST_F(ProfileIndex, ModifyGridRunsTheGridDialog) {
  window->list()->selectRow(3);
  EXPECT_TRUE(enabled(c::kModifyGrid));
  dialogs.grid = 0;
  run(c::kModifyGrid);
  EXPECT_EQ(dialogs.asked, std::vector<std::string>{"grid"});
  EXPECT_EQ(window->currentScreen()->id(), ScreenId::LessonIndex);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
}

}  // namespace
}  // namespace lp::ui

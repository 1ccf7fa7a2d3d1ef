// Profile lessons from the index screens: where "&Profile" is offered, a
// profile lesson made with the grid chosen, and "Modify &Grid" over the
// stored grids.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "flow_world.h"
#include "flows/command_table.h"
#include "flows/grid_store.h"
#include "lpdb/lpdb_open.h"
#include "shell/command_numbers.h"

namespace lp::test {
namespace {

// `profile_range` goes into the second place of the range list, and an empty one means that no
// range is set aside for profile lessons.
struct Offer {
  const char* name;
  int profile_mode;
  bool profile_popup;
  bool split;
  PageRange profile_range;
  int range_count;
  bool offered;
};

// A profile mode other than 0 and at least one lesson range are needed. Profile popups rule the
// offer out, and with split ranges a count of 3 is not enough while the profile range itself is
// empty.
TEST(ProfileLessonOffer, NeedsProfileModeAndARangeForProfileLessons) {
  const Offer cases[] = {
      {"no profile mode", 0, false, false, {}, 1, false},
      {"one lesson range", 1, false, false, {}, 1, true},
      {"vertical profiles", 2, false, false, {}, 1, true},
      {"no lesson range", 1, false, false, {}, 0, false},
      {"profile popups", 1, true, false, {}, 1, false},
      {"split with a profile range", 1, false, true, {100, 199}, 3, true},
      {"split without one", 1, false, true, {}, 3, false},
  };
  for (const Offer& c : cases) {
    InitSettings settings;
    settings.profile_mode = c.profile_mode;
    settings.flags.PROFILE_POPUP = c.profile_popup;
    settings.flags.SPLIT_RANGES = c.split;
    settings.LessonRangeList.count = c.range_count;
    settings.LessonRangeList.ranges[0] = {1, 99};
    settings.LessonRangeList.ranges[1] = c.profile_range;
    EXPECT_EQ(offers_profile_lessons(settings), c.offered) << c.name;
  }
}

std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The workspace described once the editor has let it go.
std::string closed_workspace(FlowWorld& world, const FlowDirectory& dir) {
  // Leaves world.ws empty, so checks on the open workspace have to come before a call to this.
  world.flows.reset();
  world.ws.reset();
  return describe_workspace(dir);
}

// A page source with its creation stamp (the clock's) as "<stamp>".
std::string unstamped(std::string source) {
  // The first line is cut from position 7, just behind "!CTIME ", up to its line end. A source
  // that does not begin with that mark comes back unchanged, so a missing stamp shows up in the
  // comparison.
  std::size_t end = source.find("\r\n");
  if (source.rfind("!CTIME ", 0) == 0 && end != std::string::npos)
    source.replace(7, end - 7, "<stamp>");
  return source;
}

TEST(ProfileLessonCreate, TakesTheGridChosenInTheCreateDialog) {
  FlowDirectory dir("STD_PROFILE");
  FlowWorld world(dir);
  ProfileScaleRecord wide = default_profile_scale();
  wide.time_span = 240;
  wide.time_step = 20;
  // The added grid comes behind the one the workspace already has at 0, so answer 1 in the grid
  // dialog picks it.
  ASSERT_TRUE(add_grid(*world.ws, wide));
  world.ask.create = CreateAnswer{"Climb out", true};
  world.ask.grid = 1;
  FlowResult result = create_lesson_flow(world.c(), 0, false);
  ASSERT_EQ(world.ask.create_questions.size(), 1u);
  const CreateQuestion& question = world.ask.create_questions.front();
  EXPECT_TRUE(question.show_type);
  ASSERT_TRUE(question.choose_grid);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(world.texts().empty()) << world.texts().front();
  EXPECT_EQ(world.ask.asked, (std::vector<std::string>{"create", "grid"}));
  // The lesson refers to its grid by offset: its stored scale_offset has to equal the own_offset
  // of the grid chosen, or another grid would be used on the next opening.
  EXPECT_EQ(world.ws->lesson.scale.own_offset, wide.own_offset);
  EXPECT_EQ(world.ws->lesson.lesson.scale_offset, wide.own_offset);
  EXPECT_EQ(result.next, NextScreen::ProfileEdit);
  EXPECT_EQ(world.ws->lesson.lesson.flags & lesson_flag::kHasProfile, lesson_flag::kHasProfile);
  EXPECT_EQ(closed_workspace(world, dir),
            "lesson 1 Climb out by tester flags 2: [   1]\n"
            "sources: page0001.src\n");
  // The stamp comes from the clock and would differ on each run, so it is replaced before the
  // comparison with the fixture.
  EXPECT_EQ(unstamped(file_text(dir.src() / "page0001.src")),
            file_text(std::filesystem::path(LP_FIXTURES_DIR) / "profile/new_profile_lesson.src"));
}

// The grid answer is left unset, which counts as cancelling. Both dialogs were asked by then, yet
// neither a lesson nor a source file may exist.
TEST(ProfileLessonCreate, NoGridChosenMakesNoLesson) {
  FlowDirectory dir("STD_PROFILE");
  FlowWorld world(dir);
  world.ask.create = CreateAnswer{"Climb out", true};
  FlowResult result = create_lesson_flow(world.c(), 0, false);
  EXPECT_EQ(result.outcome, FlowOutcome::Declined);
  EXPECT_EQ(world.ask.asked, (std::vector<std::string>{"create", "grid"}));
  EXPECT_EQ(closed_workspace(world, dir), "sources:\n");
}

// Index 2 becomes lesson 3. Its flags are 0, where the profile lesson above has 2, and the next
// screen is the ordinary page editor.
TEST(ProfileLessonCreate, TextLessonsOfAProfileWorkspaceHaveNoProfile) {
  FlowDirectory dir("STD_PROFILE");
  FlowWorld world(dir);
  world.ask.create = CreateAnswer{"Briefing", false};
  FlowResult result = create_lesson_flow(world.c(), 2, false);
  EXPECT_EQ(result.next, NextScreen::PageEdit);
  EXPECT_EQ(closed_workspace(world, dir),
            "lesson 3 Briefing by tester flags 0: [   1]\n"
            "sources: page0001.src\n");
}

TEST(ModifyGrids, ChoosesTheCurrentGridAndIsOfferedWithProfiles) {
  FlowDirectory dir("STD_PROFILE");
  FlowWorld world(dir);
  ScreenCommands commands;
  add_index_screen_commands(commands);
  CommandContext context{world.c(), -1};
  // Each screen runs the command twice, first with no grid chosen and then with grid 0, which
  // makes the four "grid" questions expected below.
  for (MenuScreen screen : {MenuScreen::LessonIndex, MenuScreen::SubIndex}) {
    const CommandTable& table = commands.screen(screen);
    EXPECT_TRUE(table.state(command::kModifyGrid, context)->enabled);
    world.ask.grid.reset();
    EXPECT_EQ(table.run(command::kModifyGrid, context)->outcome, FlowOutcome::Declined);
    world.ask.grid = 0;
    EXPECT_TRUE(table.run(command::kModifyGrid, context)->done());
  }
  EXPECT_EQ(world.ask.asked, (std::vector<std::string>{"grid", "grid", "grid", "grid"}));
  // A current grid has an offset other than 0, so this shows that the choice reached the lesson.
  EXPECT_NE(world.ws->lesson.scale.own_offset, 0);

  // The command is still in the table for a workspace without profiles, but it is disabled there.
  FlowDirectory text_only("MULTI_PAGE");
  FlowWorld text(text_only);
  CommandContext text_context{text.c(), -1};
  EXPECT_FALSE(
      commands.screen(MenuScreen::LessonIndex).state(command::kModifyGrid, text_context)->enabled);
}

}  // namespace
}  // namespace lp::test

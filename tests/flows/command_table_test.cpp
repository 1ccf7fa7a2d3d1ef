// The command tables of the screens: rows added from more than one place,
// and the menu state of the index screens' commands.
#include <gtest/gtest.h>

#include "flow_world.h"
#include "flows/command_table.h"
#include "shell/command_numbers.h"

namespace lp::test {
namespace {

namespace c = command;

// Rows a later window adds from its own file.
void add_other_rows(ScreenCommands& commands) {
  // Adds a number the index screens' registrar does not use for this test's purpose alone: a row
  // has the command number, the function that runs it and the function that gives its menu state.
  commands.screen(MenuScreen::SubIndex)
      .add({c::kPreview, [](CommandContext&) { return declined(); },
            [](const CommandContext& x) {
              // The state is worked out from the context, so the selected row must reach this
              // function unchanged.
              return CommandState{x.selected == 7, true, "P"};
            }});
  // The index commands already have a Copy row here; adding the number again replaces it, together
  // with its state function.
  commands.screen(MenuScreen::SubIndex)
      .add({c::kCopy, [](CommandContext&) { return failed(); }, nullptr});
}

// The order of the two registrars matters: the index rows go in first, so the rows added
// afterwards win where the numbers meet, and the others stay.
TEST(CommandTable, RowsComeFromEveryRegistrarAndTheLaterOneWins) {
  FlowDirectory dir("MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE");
  FlowWorld world(dir);
  ScreenCommands commands;
  add_index_screen_commands(commands);
  add_other_rows(commands);
  const CommandTable& sub = commands.screen(MenuScreen::SubIndex);
  CommandContext at7{world.c(), 7};
  // Declined and Failed are outcomes no real command is needed for; they show which row's function
  // ran.
  EXPECT_EQ(sub.run(c::kPreview, at7)->outcome, FlowOutcome::Declined);
  EXPECT_EQ(sub.state(c::kPreview, at7)->text, "P");
  EXPECT_TRUE(sub.state(c::kPreview, at7)->checked);
  EXPECT_EQ(sub.run(c::kCopy, at7)->outcome, FlowOutcome::Failed);  // replaced
  EXPECT_TRUE(sub.state(c::kCopy, at7)->enabled);                   // a row without a state
  EXPECT_TRUE(sub.has(c::kCreateLp));                               // the index rows stay
  // A row belongs to one screen; adding it to the sub index leaves the lesson index without it.
  EXPECT_FALSE(commands.screen(MenuScreen::LessonIndex).has(c::kPreview));
  EXPECT_FALSE(sub.run(c::kStep, at7).has_value());  // no row: nothing runs
  EXPECT_FALSE(sub.state(c::kStep, at7).has_value());
  // Through a const reference nothing can be added, so a screen without rows must still give an
  // empty table to read.
  const ScreenCommands& fixed = commands;
  EXPECT_TRUE(fixed.screen(MenuScreen::ProfileEdit).commands().empty());
}

// Lesson 1 holds a page, lesson 2 is free; the clipboard holds `held`.
struct StateCase {
  // `name` becomes the test's name, so it holds letters alone.
  const char* name;
  MenuScreen screen;
  int held;      // clip_kind of the clipboard
  // Counted from zero, with -1 for no selection.
  int selected;  // row
  int command;
  bool enabled;
  // Stays empty for commands whose menu text does not change.
  std::string text = {};
};

class IndexMenuState : public testing::TestWithParam<StateCase> {};

TEST_P(IndexMenuState, FollowsTheSelectionAndTheClipboard) {
  const StateCase& s = GetParam();
  FlowDirectory dir("MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE");
  FlowWorld world(dir);
  world.ask.create = CreateAnswer{"Lesson", false};
  // The lesson comes first because the page goes into it. A failure stops the test here, before a
  // menu state is judged against the wrong contents.
  ASSERT_TRUE(create_lesson_flow(world.c(), 0, false).done());
  ASSERT_TRUE(create_page_flow(world.c(), 0, false).done());
  // Setting the kind is enough, since the menu state is asked for and nothing is pasted.
  world.ws->lesson.clipboard.kind = s.held;
  ScreenCommands commands;
  add_index_screen_commands(commands);
  std::optional<CommandState> state =
      commands.screen(s.screen).state(s.command, CommandContext{world.c(), s.selected});
  // An empty state would mean that the screen has no such row, and the lines below read through
  // it.
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->enabled, s.enabled);
  EXPECT_EQ(state->text, s.text);
}

constexpr auto kIndex = MenuScreen::LessonIndex;
constexpr auto kSub = MenuScreen::SubIndex;
constexpr int kNone = clip_kind::kNone;
constexpr int kLesson = clip_kind::kLesson;
constexpr int kPage = clip_kind::kPage;

// Row 0 is taken and row 1 is free on both screens. A new page may go right after the last one,
// row 1, but not to row 2, which would leave a gap; pasting a page is enabled even at row 3. The
// Paste text follows what the clipboard holds, also when the command is disabled: a page held on
// the lesson index still reads "&Paste Lesson page".
INSTANTIATE_TEST_SUITE_P(
    States, IndexMenuState,
    testing::Values(
        StateCase{"PasteALessonInAFreeSlot", kIndex, kLesson, 1, c::kPaste, true, "&Paste Lesson"},
        StateCase{"PasteALessonOnALesson", kIndex, kLesson, 0, c::kPaste, false, "&Paste Lesson"},
        StateCase{"PasteAPageOnTheIndex", kIndex, kPage, 1, c::kPaste, false, "&Paste Lesson page"},
        StateCase{"PasteWithNothingHeld", kIndex, kNone, 1, c::kPaste, false},
        StateCase{"CreateInAFreeSlot", kIndex, kNone, 1, c::kCreateLp, true},
        StateCase{"CreateOnALesson", kIndex, kNone, 0, c::kCreateLp, false},
        StateCase{"CreateWithoutASelection", kIndex, kNone, -1, c::kCreateLp, false},
        StateCase{"CutALesson", kIndex, kNone, 0, c::kCut, true},
        StateCase{"CopyAFreeSlot", kIndex, kNone, 1, c::kCopy, false},
        StateCase{"OpenALesson", kIndex, kNone, 0, c::kOpen, true},
        StateCase{"DeleteAFreeSlot", kIndex, kNone, 1, c::kDelete, false},
        StateCase{"DeleteProfileWithoutOne", kIndex, kNone, 0, c::kDeleteProfile, false},
        StateCase{"CreateAfterTheLastPage", kSub, kNone, 1, c::kCreateLp, true},
        StateCase{"CreateBeyondAFreePage", kSub, kNone, 2, c::kCreateLp, false},
        StateCase{"DeleteAPage", kSub, kNone, 0, c::kDelete, true},
        StateCase{"CutAFreePosition", kSub, kNone, 1, c::kCut, false},
        StateCase{"PasteAPage", kSub, kPage, 3, c::kPaste, true, "&Paste Lesson page"},
        StateCase{"PasteALessonOnTheSubIndex", kSub, kLesson, 1, c::kPaste, false,
                  "&Paste Lesson"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace lp::test

// Opening the lesson's profile page from the page editor of a text lesson
// (PROFILE_POPUP): the save question, the grid choice, the page opened.
#include "flows/profile_open_flow.h"

#include "flows/close_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "flow_world.h"
#include "lpdb/profile_scales.h"
#include "page/dispatch.h"
#include "pagefiles/profile_popup_page.h"

namespace lp::test {
namespace {

constexpr const char* kSaveQuestion = "Save: Lesson has changed, save it ?";

// A text lesson of one page, open in the page editor.
struct TextLesson {
  // Members are initialised in this order and depend on it: the world needs the directory, and
  // `ws` is bound to the workspace that the world has made.
  FlowDirectory dir{"MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE, PROFILE_POPUP"};
  FlowWorld world{dir};
  Workspace& ws = *world.ws;
  std::filesystem::path text_page = dir.src() / "page0001.src";
  int grids_asked = 0;

  // Uses EXPECT because the ASSERT macros return from the function, which a constructor does not
  // allow.
  TextLesson() {
    world.ask.create = CreateAnswer{"Alpha", false};
    EXPECT_TRUE(create_lesson_flow(world.c(), 0, false).done());
    EXPECT_TRUE(create_page_flow(world.c(), 0, false).done());
    EXPECT_TRUE(open_page_flow(world.c(), 0).done());
    EXPECT_TRUE(std::filesystem::exists(text_page));
  }

  // The grid dialog: the first stored scale, or cancelled.
  GridChoice grid(bool chosen = true) {
    // The callback keeps a pointer to this lesson, which therefore has to outlive it. The count
    // goes up before the cancel check, so a cancelled dialog counts as asked.
    return [this, chosen]() -> std::optional<ProfileScaleRecord> {
      ++grids_asked;
      if (!chosen) return std::nullopt;
      ProfileScaleRecord scale;
      EXPECT_EQ(read_profile_scale(ws.lpdb, 0, scale), kOk);
      return scale;
    };
  }
};

// `answer` is the reply waiting for the save question, and `changed` decides whether that question
// comes up at all.
struct AnswerCase {
  const char* name;
  bool changed;
  YesNoCancel answer;
  FlowOutcome outcome;
  bool saved;  // the text page's file was written again
  bool profile_open;
};

// The unchanged case has Cancel waiting on purpose: if the question were asked after all, the flow
// would stop and the case would fail.
const AnswerCase kAnswers[] = {
    {"unchanged page asks nothing", false, YesNoCancel::Cancel, FlowOutcome::Done, false, true},
    {"cancel stops before the grid", true, YesNoCancel::Cancel, FlowOutcome::Declined, false,
     false},
    {"no goes on without saving", true, YesNoCancel::No, FlowOutcome::Done, false, true},
    {"yes saves and goes on", true, YesNoCancel::Yes, FlowOutcome::Done, true, true},
};

// Goes through the order of the flow: save question, grid choice, then the profile page. Cancel
// has to stop it before the grid is asked for, while No goes on and leaves the text page
// unwritten.
TEST(ProfileOpen, NewProfileAfterTheSaveQuestion) {
  for (const AnswerCase& c : kAnswers) {
    SCOPED_TRACE(c.name);
    TextLesson lesson;
    // Gone from the disk: only a save writes it again.
    std::filesystem::remove(lesson.text_page);
    if (c.changed) lesson.ws.state.PageChanged = 1;
    lesson.world.ui.three_way_answers.push_back(c.answer);
    FlowResult result = open_profile_flow(lesson.world.c(), true, lesson.grid());
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(lesson.grids_asked, c.profile_open ? 1 : 0);
    EXPECT_EQ(lesson.world.ui.questions,
              c.changed ? std::vector<std::string>{kSaveQuestion} : std::vector<std::string>{});
    EXPECT_EQ(std::filesystem::exists(lesson.text_page), c.saved);
    EXPECT_EQ(profile_popup_number(lesson.ws.lesson) > 0, c.profile_open);
    EXPECT_EQ(page_kind(lesson.ws) == PageKind::Profile, c.profile_open);
    // The profile of a text lesson is kept as a popup page, and the first one gets number 2000.
    EXPECT_EQ(std::filesystem::exists(lesson.dir.src() / "page2000.src"), c.profile_open);
    EXPECT_EQ(result.next == NextScreen::ProfileEdit, c.profile_open);
    EXPECT_EQ(lesson.world.texts(), std::vector<std::string>{});
  }
}

// The page is unchanged, so the grid is the first thing asked. Cancelling it must not leave a
// profile number behind; -1 means that the lesson has none.
TEST(ProfileOpen, CancelledGridLeavesTheTextPage) {
  TextLesson lesson;
  FlowResult result = open_profile_flow(lesson.world.c(), true, lesson.grid(false));
  EXPECT_EQ(result.outcome, FlowOutcome::Declined);
  EXPECT_EQ(lesson.grids_asked, 1);
  EXPECT_EQ(profile_popup_number(lesson.ws.lesson), -1);
  EXPECT_EQ(page_kind(lesson.ws), PageKind::Text);
}

// Modifying does not turn into creating: without a profile the flow fails with one message and
// never asks for a grid.
TEST(ProfileOpen, ModifyWithoutAProfileIsShownAndStaysOnTheTextPage) {
  TextLesson lesson;
  FlowResult result = open_profile_flow(lesson.world.c(), false, lesson.grid());
  EXPECT_EQ(result.outcome, FlowOutcome::Failed);
  EXPECT_EQ(lesson.grids_asked, 0);
  EXPECT_EQ(lesson.world.ui.boxes.size(), 1u);
  EXPECT_EQ(page_kind(lesson.ws), PageKind::Text);
}

TEST(ProfileOpen, ModifyOpensTheProfileMadeBefore) {
  TextLesson lesson;
  ASSERT_TRUE(open_profile_flow(lesson.world.c(), true, lesson.grid()).done());
  int number = profile_popup_number(lesson.ws.lesson);
  // The flag is taken off by hand, so that the following open_page_flow brings up page 0 as a text
  // page and not as a profile.
  lesson.ws.state.flags =
      static_cast<EditorFlags>(lesson.ws.state.flags & ~editor_flag::kProfilePage);
  ASSERT_TRUE(open_page_flow(lesson.world.c(), 0).done());
  ASSERT_EQ(page_kind(lesson.ws), PageKind::Text);
  FlowResult result = open_profile_flow(lesson.world.c(), false, lesson.grid());
  EXPECT_TRUE(result.done());
  // The one question dates from creating the profile; opening it again uses the stored page and
  // keeps its number.
  EXPECT_EQ(lesson.grids_asked, 1);
  EXPECT_EQ(profile_popup_number(lesson.ws.lesson), number);
  EXPECT_EQ(result.next, NextScreen::ProfileEdit);
  EXPECT_EQ(page_kind(lesson.ws), PageKind::Profile);
}

struct CloseCase {
  const char* name;
  bool changed;
  bool exit_program;
  bool saved;  // the profile page's file was written again
  NextScreen next;
};

const CloseCase kCloses[] = {
    {"unchanged goes back to the text page", false, false, false, NextScreen::PageEdit},
    {"changed and saved goes back to the text page", true, false, true, NextScreen::PageEdit},
    {"exit ends the program", true, true, true, NextScreen::EndProgram},
};

// Removing the profile's file before closing shows whether the close wrote it. The exit and
// history answers are set for all cases, but an unchanged page is not saved, so its file stays
// away.
TEST(ProfileOpen, ClosingTheProfileGoesBackToTheTextPageItWasOpenedFrom) {
  for (const CloseCase& c : kCloses) {
    SCOPED_TRACE(c.name);
    TextLesson lesson;
    ASSERT_TRUE(open_profile_flow(lesson.world.c(), true, lesson.grid()).done());
    std::filesystem::path profile_page = lesson.dir.src() / "page2000.src";
    std::filesystem::remove(profile_page);
    lesson.ws.state.PageChanged = c.changed ? 1 : 0;
    lesson.world.ask.exit = ExitAnswer::SaveChanges;
    lesson.world.ask.history = "profile drawn";
    FlowResult result =
        close_screen_flow(lesson.world.c(), ClosingScreen::PageEdit, c.exit_program);
    EXPECT_TRUE(result.done());
    EXPECT_EQ(result.next, c.next);
    EXPECT_EQ(std::filesystem::exists(profile_page), c.saved);
    EXPECT_EQ(lesson.world.texts(), std::vector<std::string>{});
    // Ending the program opens no further page, so the checks on the text page do not apply to
    // that case.
    if (c.exit_program) continue;
    // The text page is open again, and its pages open as text pages.
    EXPECT_EQ(page_kind(lesson.ws), PageKind::Text);
    // The close has to clear this flag itself, or the lesson's next pages would be opened as
    // profile pages.
    EXPECT_EQ(lesson.ws.state.flags & editor_flag::kProfilePage, 0);
    EXPECT_TRUE(result.page_opened);
  }
}

}  // namespace
}  // namespace lp::test

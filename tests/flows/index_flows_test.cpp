// The index flows beyond the shared table: a kill inside a lesson create,
// the Sub-Index preselection, and Exit's "Save changes" with its revision
// history.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "flow_world.h"
#include "flows/close_flow.h"
#include "flows/transfer_flows.h"
#include "lpdb/history_file.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/page_files.h"
#include "page/dispatch.h"

namespace lp::test {
namespace {

// The child process runs the create with the database writes counted and
// ends itself at write `kill_at`; true when it got that far.
bool create_killed_at(const FlowDirectory& dir, int kill_at) {
  pid_t child = fork();
  if (child == 0) {
    int writes = 0;
    FlowWorld world(dir, [&writes, kill_at](int, std::int64_t, std::size_t) {
      if (++writes == kill_at) _exit(3);
    });
    world.ask.create = CreateAnswer{"Alpha", false};
    create_lesson_flow(world.c(), 0, false);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 3;
}

// In lessons of one page the lesson and its page are made together: a
// program killed at any write between them leaves neither, or both.
TEST(LessonCreateKilled, LeavesTheLessonWholeOrNotAtAll) {
  const std::string made = "lesson 1 Alpha by tester flags 0: [   1]\n";
  int kills = 0;
  for (int kill_at = 1; kill_at < 200; ++kill_at) {
    FlowDirectory dir("MAX_LESSON = 6, MAX_PAGE = 4");
    { FlowWorld created(dir); }  // the database exists before the create starts
    bool killed = create_killed_at(dir, kill_at);
    std::string after = describe_workspace(dir);
    if (!killed) {
      EXPECT_EQ(after, made + "sources: page0001.src\n");
      break;
    }
    ++kills;
    bool nothing = after.rfind("sources:", 0) == 0;
    EXPECT_TRUE(nothing || after.rfind(made, 0) == 0) << "killed at write " << kill_at << ":\n"
                                                      << after;
    EXPECT_EQ(after.find("problem:"), std::string::npos) << after;
  }
  EXPECT_GT(kills, 3);  // the create writes the database several times
}

// A move whose paste would be refused cuts nothing: the lesson keeps its
// slot, its pages and its history.
TEST(LessonMove, OntoAnOccupiedSlotKeepsTheLessonAndItsHistory) {
  FlowDirectory dir("MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE");
  FlowWorld world(dir);
  world.ask.create = CreateAnswer{"Alpha", false};
  ASSERT_TRUE(create_lesson_flow(world.c(), 0, false).done());
  ASSERT_TRUE(create_page_flow(world.c(), 0, false).done());
  ASSERT_TRUE(create_lesson_flow(world.c(), 1, false).done());
  HistoryRecord record = make_history_record("tester", "Dec 24 2026", "first draft");
  ASSERT_EQ(dispatch(*world.ws, action::kStore, object_kind::kHistory, 0, &record), kOk);

  EXPECT_EQ(move_lesson_to(world.c(), 0, 1).outcome, FlowOutcome::Failed);
  EXPECT_EQ(
      world.texts(),
      (std::vector<std::string>{"Error <0> : [Slot not empty, select empty slot to create]"}));
  HistoryRecord kept;
  ASSERT_EQ(dispatch(*world.ws, action::kFirst, object_kind::kHistory, 0, &kept), kOk);
  EXPECT_EQ(kept.description.str(), "first draft");
  EXPECT_EQ(world.ws->lesson.clipboard.kind, clip_kind::kNone);  // nothing was cut
}

// The Sub-Index selects the page that was being edited, else the first
// free row, where Create adds the next page.
struct PreselectionCase {
  const char* name;
  int pages;         // pages of the lesson
  int current_page;  // CurrentPageIndex when the Sub-Index is shown
  int selected;
};

class SubIndexPreselection : public testing::TestWithParam<PreselectionCase> {};

TEST_P(SubIndexPreselection, SelectsWhereTheUserGoesOn) {
  const PreselectionCase& c = GetParam();
  FlowDirectory dir("MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE");
  FlowWorld world(dir);
  world.ask.create = CreateAnswer{"Lesson", false};
  ASSERT_TRUE(create_lesson_flow(world.c(), 2, false).done());  // slot 3
  for (int position = 0; position < c.pages; ++position) {
    ASSERT_TRUE(create_page_flow(world.c(), position, false).done());
  }
  world.ws->lesson.CurrentPageIndex = c.current_page;
  EXPECT_EQ(sub_index_preselection(*world.ws), c.selected);
  if (c.pages < 4 && c.current_page < 0) {  // Create there adds a page
    EXPECT_TRUE(create_page_flow(world.c(), c.selected, false).done()) << world.texts().front();
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, SubIndexPreselection,
                         testing::Values(PreselectionCase{"NoPages", 0, -1, 0},
                                         PreselectionCase{"OnePageInSlotThree", 1, -1, 1},
                                         PreselectionCase{"BackFromThePage", 3, 1, 1},
                                         PreselectionCase{"FullLesson", 4, -1, 3}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A page open in the page editor with one change, as the Sub-Index opens it.
class ExitBoxTest : public testing::Test {
 protected:
  FlowDirectory dir{"MAX_LESSON = 6, MAX_PAGE = 4, MULTI_PAGE"};
  std::unique_ptr<FlowWorld> world = std::make_unique<FlowWorld>(dir);

  void SetUp() override {
    world->ask.create = CreateAnswer{"Lesson", false};
    ASSERT_TRUE(create_lesson_flow(world->c(), 0, false).done());
    ASSERT_TRUE(create_page_flow(world->c(), 0, false).done());
    ASSERT_TRUE(open_page_flow(world->c(), 0).done());
    world->ws->state.PageChanged = 1;
  }

  std::vector<std::string> history() {
    HistoryRecord record;
    std::vector<std::string> texts;
    for (dispatch(*world->ws, action::kFirst, object_kind::kHistory, 0, &record);
         !record.user.empty();
         dispatch(*world->ws, action::kNext, object_kind::kHistory, 0, &record)) {
      texts.push_back(record.user.str() + " " + record.description.str());
    }
    return texts;
  }

  std::string source() {
    std::ifstream in(page_source_name(world->ws->settings, 1), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(ExitBoxTest, SaveChangesAsksTheRevisionHistoryAndWritesItsRecord) {
  world->ask.exit = ExitAnswer::SaveChanges;
  world->ask.history = "Climb checks added";
  FlowResult result = close_screen_flow(world->c(), ClosingScreen::PageEdit, false);
  EXPECT_TRUE(result.done());
  EXPECT_EQ(result.next, NextScreen::SubIndex);
  EXPECT_EQ(world->ask.asked, (std::vector<std::string>{"create", "create", "exit", "history"}));
  EXPECT_EQ(history(), (std::vector<std::string>{"tester Climb checks added"}));
  EXPECT_NE(source().find("Climb checks added"), std::string::npos);
  EXPECT_EQ(world->ws->state.PageChanged, 0);
}

struct HistoryCase {
  const char* name;
  std::optional<std::string> typed;  // nothing: CANCEL
  std::vector<std::string> boxes;
  std::vector<std::string> records;
};

class RevisionHistory : public ExitBoxTest, public testing::WithParamInterface<HistoryCase> {};

TEST_P(RevisionHistory, IsWrittenOnlyForAText) {
  const HistoryCase& c = GetParam();
  world->ask.exit = ExitAnswer::SaveChanges;
  world->ask.history = c.typed;
  EXPECT_TRUE(close_screen_flow(world->c(), ClosingScreen::PageEdit, false).done());
  EXPECT_EQ(world->texts(), c.boxes);
  EXPECT_EQ(history(), c.records);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RevisionHistory,
    testing::Values(HistoryCase{"Cancelled", std::nullopt, {}, {}},
                    HistoryCase{"Empty", "", {"Error <83> : Empty history text"}, {}},
                    HistoryCase{
                        "CutTo97", std::string(120, 'h'), {}, {"tester " + std::string(97, 'h')}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ExitBoxTest, IgnoreChangesWritesNoHistoryAndCancelStays) {
  world->ask.exit = ExitAnswer::Cancel;
  FlowResult stayed = close_screen_flow(world->c(), ClosingScreen::PageEdit, true);
  EXPECT_EQ(stayed.outcome, FlowOutcome::Declined);
  EXPECT_EQ(stayed.next, NextScreen::Stay);
  EXPECT_EQ(world->ws->state.PageChanged, 1);

  world->ask.exit = ExitAnswer::IgnoreChanges;
  FlowResult ended = close_screen_flow(world->c(), ClosingScreen::PageEdit, true);
  EXPECT_EQ(ended.next, NextScreen::EndProgram);
  EXPECT_EQ(world->ask.asked.back(), "exit");
  EXPECT_TRUE(history().empty());
}

}  // namespace
}  // namespace lp::test

// The checkpoint file: written by the timer, offered when the page is
// opened again, and removed when the page is saved or its changes ignored.
#include "pagefiles/checkpoint.h"
#include "page/text_records.h"
#include "pagefiles/checkpoint_timer.h"
#include "pagefiles/page_files_fixture.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// The opening test compares this with the whole list of questions asked, so a changed wording or a
// second question fails there.
constexpr const char* kQuestion = "A CHECKPOINT file exists for this page.";

// Boxes without an exercise, such as titles, add nothing. After a restart the result tells which
// file was loaded: 2 for the checkpoint, 1 for the saved source, 0 when the opening was cancelled.
int steps_on_page(const PageRecord& page) {
  int count = 0;
  for (const TEXTBOX& box : boxes_of(page)) count += box.exercise ? 1 : 0;
  return count;
}

// An empty event list also gives false, so the caller clears the list first and then looks only at
// what its own steps reported.
bool shows_writing(const RecordingUiPort& ui) {
  for (const std::string& event : ui.working_events) {
    if (event.find("...writing to") != std::string::npos) return true;
  }
  return false;
}

// Each test starts with page 1 open, holding one step, and with the text of its source kept in
// `saved`. Later comparisons with `saved` show whether a step touched the source or only the
// checkpoint beside it.
class CheckpointTest : public PageFilesTest {
 protected:
  CheckpointTest() {
    make_lesson_with_steps(0, {1});
    // An ASSERT macro returns from the function it stands in, which a constructor does not allow,
    // so a failed opening is only recorded here.
    EXPECT_EQ(open_page(0), kOk);
    saved = file_text(src(1));
  }

  // One more step on the open page, and the timer fires.
  void change_and_checkpoint() {
    add_steps(1);
    // write_checkpoint also answers kOk when it skips an unchanged page. Without this check a
    // skipped write would look like a successful one.
    ASSERT_EQ(w().state.PageChanged, 1);
    ASSERT_EQ(write_checkpoint(w(), state), kOk);
  }

  std::string checkpoint() const { return companion(1, "ckp"); }
  std::string saved;
};

TEST_F(CheckpointTest, TimerWritesAChangedPageQuietlyToItsCheckpoint) {
  ui.working_events.clear();
  // The bit is cleared beforehand so that the check below can tell that writing a checkpoint does
  // not set it.
  w().state.flags &= static_cast<EditorFlags>(~editor_flag::kDatabaseWritten);
  change_and_checkpoint();

  EXPECT_EQ(file_step_numbers(file_text(checkpoint())), (std::vector<int>{1, 2}));
  EXPECT_EQ(file_text(src(1)), saved);
  EXPECT_FALSE(shows_writing(ui));
  EXPECT_EQ(w().state.flags & editor_flag::kDatabaseWritten, 0);
  // A checkpoint is no save: the source still has step 1 only, so the page must go on counting as
  // changed.
  EXPECT_EQ(w().state.PageChanged, 1);
  EXPECT_FALSE(w().lesson.writing_checkpoint);

  // A second checkpoint replaces the first, going from steps 1, 2 to 1, 2, 3, and leaves no backup
  // behind as a save with errors would.
  add_steps(1);
  ASSERT_EQ(write_checkpoint(w(), state), kOk);
  EXPECT_EQ(file_step_numbers(file_text(checkpoint())), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(exists(companion(1, "bak")));
}

TEST_F(CheckpointTest, NoCheckpointOfAnUnchangedPageOrWhileAPopupWindowIsOpen) {
  // Both skipped cases return kOk, so only the absence of the file shows that nothing was written.
  ASSERT_EQ(write_checkpoint(w(), state), kOk);
  EXPECT_FALSE(exists(checkpoint()));

  add_steps(1);
  w().popup_current = true;
  ASSERT_EQ(write_checkpoint(w(), state), kOk);
  w().popup_current = false;
  EXPECT_FALSE(exists(checkpoint()));
}

TEST_F(CheckpointTest, SaveFromTheEditorRemovesTheCheckpoint) {
  change_and_checkpoint();
  ASSERT_EQ(store(), kOk);
  // Saving alone leaves the checkpoint in place. Its removal is a separate call made after the
  // source has been written, so the changes are on disk in at least one file throughout.
  EXPECT_TRUE(exists(checkpoint()));
  delete_page_checkpoint(w());
  EXPECT_FALSE(exists(checkpoint()));
  EXPECT_EQ(file_step_numbers(file_text(src(1))), (std::vector<int>{1, 2}));
}

TEST_F(CheckpointTest, IgnoringTheChangesRemovesTheCheckpointSavingKeepsIt) {
  change_and_checkpoint();
  state.RenumberPending = true;
  state.timer.running = true;
  // Saving through the exit box clears both the changed mark and the pending renumbering, but the
  // checkpoint stays until something else deletes it.
  EXPECT_TRUE(exit_box_answered(w(), state, ExitChoice::SaveChanges));
  EXPECT_TRUE(exists(checkpoint()));
  EXPECT_FALSE(state.RenumberPending);
  EXPECT_EQ(w().state.PageChanged, 0);

  // Timer and changed mark are set again by hand, so the second answer starts from the same
  // situation whatever the first one left.
  state.timer.running = true;
  w().state.PageChanged = 1;
  EXPECT_TRUE(exit_box_answered(w(), state, ExitChoice::IgnoreChanges));
  EXPECT_FALSE(exists(checkpoint()));
  EXPECT_FALSE(state.timer.running);
}

TEST_F(CheckpointTest, ExitBoxWithAPopupWindowOpenKeepsThePageChangedAndTheTimer) {
  state.RenumberPending = true;
  state.timer.running = true;
  w().state.PageChanged = 1;
  w().popup_current = true;
  // With a popup window open the answer is refused: the result is false, and page and timer stay
  // as they were. The pending renumbering is dropped all the same.
  EXPECT_FALSE(exit_box_answered(w(), state, ExitChoice::IgnoreChanges));
  EXPECT_FALSE(state.RenumberPending);
  EXPECT_EQ(w().state.PageChanged, 1);
  EXPECT_TRUE(state.timer.running);
  // Stopping the timer directly is refused for the same reason, and works as soon as the popup
  // window is gone.
  EXPECT_FALSE(stop_checkpoint_timer(state.timer, w()));
  w().popup_current = false;
  EXPECT_TRUE(stop_checkpoint_timer(state.timer, w()));
  EXPECT_FALSE(state.timer.running);
}

// The program ended with a checkpoint on disk; the page is opened again.
class CheckpointAnswerTest : public CheckpointTest,
                             public ::testing::WithParamInterface<CheckpointAnswer> {
 protected:
  // Runs after the base constructor has opened the page. The order matters: the checkpoint is
  // written and read before the restart, and the answer is queued before the test opens the page,
  // because the question is asked during that opening.
  void SetUp() override {
    change_and_checkpoint();
    written = file_text(checkpoint());
    restart();
    open_lesson(0);
    ui.questions.clear();
    ui.checkpoint_answers.push_back(GetParam());
  }
  std::string written;
};

TEST_P(CheckpointAnswerTest, QuestionOnOpening) {
  StatusWord status = open_page(0);
  EXPECT_EQ(ui.questions, std::vector<std::string>{kQuestion});
  switch (GetParam()) {
    // The checkpoint takes the place of the source, so the file now has two steps. The page still
    // counts as changed and awaits renumbering, since this content never went through a normal
    // save.
    case CheckpointAnswer::Use:
      EXPECT_EQ(status, kOk);
      EXPECT_FALSE(exists(checkpoint()));
      EXPECT_EQ(file_text(src(1)), written);
      EXPECT_EQ(steps_on_page(w().main_page), 2);
      EXPECT_EQ(w().state.PageChanged, 1);
      EXPECT_TRUE(state.RenumberPending);
      break;
    case CheckpointAnswer::Discard:
      EXPECT_EQ(status, kOk);
      EXPECT_FALSE(exists(checkpoint()));
      EXPECT_EQ(file_text(src(1)), saved);
      EXPECT_EQ(steps_on_page(w().main_page), 1);
      EXPECT_EQ(w().state.PageChanged, 0);
      break;
    // Cancelling ends the opening with a status of its own and leaves both files untouched, so the
    // same question can be answered later. No step reaches the page.
    case CheckpointAnswer::Cancel:
      EXPECT_EQ(status, msg::kCheckpointStillExists);
      EXPECT_EQ(file_text(checkpoint()), written);
      EXPECT_EQ(file_text(src(1)), saved);
      EXPECT_EQ(steps_on_page(w().main_page), 0);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, CheckpointAnswerTest,
                         ::testing::Values(CheckpointAnswer::Use, CheckpointAnswer::Discard,
                                           CheckpointAnswer::Cancel));

class NoAutosaveTest : public PageFilesTest {
 protected:
  NoAutosaveTest() : PageFilesTest([](InitSettings& s) { s.AUTOSAVE = 0; }) {}
};

TEST_F(NoAutosaveTest, NoCheckpointIsWrittenOrOffered) {
  make_lesson_with_steps(0, {1});
  ASSERT_EQ(open_page(0), kOk);
  add_steps(1);
  ASSERT_EQ(write_checkpoint(w(), state), kOk);
  std::string stray = companion(1, "ckp");
  EXPECT_FALSE(exists(stray));

  // A checkpoint is planted by hand, as none gets written with AUTOSAVE at 0. It must be neither
  // offered on opening nor removed by delete_page_checkpoint.
  write_text(stray, file_text(src(1)));
  ASSERT_EQ(open_page(0), kOk);
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_TRUE(exists(stray));
  delete_page_checkpoint(w());
  EXPECT_TRUE(exists(stray));
}

// One row of the start rules: the settings and the way the page was opened, with `starts` as the
// expected result.
struct TimerCase {
  int autosave;
  int profile_mode;
  bool multi_page;
  PageOpening how;
  bool starts;
};

class TimerStartTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerStartTest, StartRules) {
  const TimerCase& c = GetParam();
  InitSettings settings;
  settings.AUTOSAVE = c.autosave;
  settings.profile_mode = c.profile_mode;
  settings.flags.MULTI_PAGE = c.multi_page;
  CheckpointTimer timer;
  EXPECT_EQ(start_checkpoint_timer(timer, settings, c.how), c.starts);
  EXPECT_EQ(timer.running, c.starts);
  if (c.starts) {
    // AUTOSAVE is in seconds and the timer in milliseconds: 300 becomes 300000.
    EXPECT_EQ(timer.period_ms, c.autosave * 1000);
    // A timer that already runs is not started a second time, and the call says so with false.
    EXPECT_FALSE(start_checkpoint_timer(timer, settings, c.how));
  }
}

// AUTOSAVE 0 prevents the start even for the open command. A double click in the lesson index
// starts the timer only in the rows with a nonzero profile_mode and MULTI_PAGE off; either
// condition alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Openings, TimerStartTest,
    ::testing::Values(TimerCase{300, 0, true, PageOpening::OpenCommand, true},
                      TimerCase{0, 0, true, PageOpening::OpenCommand, false},
                      TimerCase{300, 0, true, PageOpening::SubIndexDoubleClick, true},
                      TimerCase{300, 0, false, PageOpening::LessonIndexDoubleClick, false},
                      TimerCase{300, 1, true, PageOpening::LessonIndexDoubleClick, false},
                      TimerCase{300, 1, false, PageOpening::LessonIndexDoubleClick, true},
                      TimerCase{300, 2, false, PageOpening::LessonIndexDoubleClick, true}));

}  // namespace
}  // namespace lp::test

/*
 * Drives the main window through its index, sub-index and page screens by command id, on a
 * workspace set up anew for the test. A test queues its answers in dialogs first, since a command
 * takes them while it runs, and afterwards compares the list rows, the boxes recorded in ui and
 * the records read back from ws->lpdb. Rows, slots and page positions count from 0 in the calls
 * but from 1 in the text shown. The derived fixtures run the same helpers on other PAGE_ATTRIB
 * statements, which change where a new lesson leads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor_test.h"
#include "lpdb/history_file.h"
#include "lpdb/lesson_ops.h"
#include "lpdb/lesson_password.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/page_files.h"
#include "lpdb/page_ops.h"
#include "page/dispatch.h"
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
using Texts = std::vector<std::string>;

// The limits 12 and 6 are the row counts the tests expect in the index and the sub-index.
// MULTI_PAGE makes a new lesson open its sub-index.
const char* kMultiPage =
    "PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6, MULTI_PAGE, AUTOSAVE = 300;\r\n";
// Without MULTI_PAGE a new lesson goes straight to its page, see OnePageFlows.
const char* kOnePage = "PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6;\r\n";

// The main window with its screens on a fresh workspace; the user is
// "tester" and the dialogs are answered from the script.
class IndexFlows : public EditorTest<> {
 protected:
  // The statements must reach EditorTest at construction, because SetUp already starts the editor
  // with them.
  explicit IndexFlows(const char* statements = kMultiPage) : EditorTest(statements) {}

  // A fatal failure while starting ends SetUp and keeps the test body from running without a
  // window.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(startEditor()); }

  void select(int row) { window->list()->selectRow(row); }
  void run(int command) { window->runCommand(command); }
  QString row(int index) const { return window->list()->rowText(index); }
  ScreenId screen() const { return window->currentScreen()->id(); }

  // A lesson made as the index screen makes it.
  void createLesson(int slot, const std::string& title) {
    // The order matters: the command works on the selected row and takes the queued title during
    // the run. With MULTI_PAGE the sub-index is open afterwards, so a test that goes on in the
    // index calls backToIndex first.
    select(slot);
    dialogs.creates.push_back({title, false});
    run(c::kCreateLp);
  }

  // Reads the record anew, so it shows what was stored and not what the window holds. The result
  // code is dropped; a test that expects a free slot calls read_lesson itself.
  LessonEntry lesson(int slot) {
    LessonEntry entry;
    read_lesson(ws->lpdb, slot, entry);
    return entry;
  }

  // A set PageChanged makes closing ask about unsaved changes, so it is cleared first and no exit
  // answer has to be queued.
  void backToIndex() {
    ws->state.PageChanged = 0;
    run(c::kClose);
  }
};

TEST_F(IndexFlows, ListsEverySlotOfTheDatabase) {
  EXPECT_EQ(window->windowTitle(), "ZEM LESSON PLAN EDITOR - Lesson Plan Index");
  ASSERT_EQ(window->list()->count(), 12);
  // Rows 0 and 11 are the two ends of MAX_LESSON = 12; a free slot shows just its number.
  EXPECT_EQ(row(0), "1");
  EXPECT_EQ(row(11), "12");
  EXPECT_EQ(window->status()->text(StatusFields::Narrow), "tester");
  EXPECT_EQ(window->status()->text(StatusFields::Wide).toStdString(), today_date_text());
}

TEST_F(IndexFlows, CreatingALessonOpensItsSubIndex) {
  createLesson(2, "Approach");
  // The streamed text is evaluated only when the check fails, that is when at least one box
  // exists, so front() is not called on an empty list.
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(screen(), ScreenId::SubIndex);
  EXPECT_EQ(window->windowTitle(), "ZEM LESSON PLAN EDITOR - Lesson Plan Sub-Index");
  EXPECT_EQ(window->status()->text(StatusFields::Title), "Approach");
  ASSERT_EQ(window->list()->count(), 6);
  EXPECT_EQ(row(0), "1");
  EXPECT_EQ(dialogs.createOptions.front().titleLimit, 36);
  EXPECT_FALSE(dialogs.createOptions.front().showType);

  backToIndex();
  EXPECT_EQ(screen(), ScreenId::LessonIndex);
  // Slot 2 is shown as number 3, followed by title, user and date, separated by tabs.
  EXPECT_EQ(row(2).toStdString(), "3\tApproach\ttester\t" + today_date_text());
  // Closing the sub-index selects the lesson that was open, not the top row.
  EXPECT_EQ(window->list()->selectedRow(), 2);
}

TEST_F(IndexFlows, CreatingInAnOccupiedSlotChangesNothing) {
  createLesson(0, "Take-off");
  backToIndex();
  QString before = row(0);
  // Forgets the create dialog of the setup, so an empty list below proves that the refusal comes
  // before any question.
  dialogs.asked.clear();
  select(0);
  run(c::kCreateLp);
  EXPECT_EQ(ui.texts(), Texts{"Error <0> : [Slot not empty, select empty slot to create]"});
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_EQ(row(0), before);
}

TEST_F(IndexFlows, CommandsWithoutASelectionNameWhatIsMissing) {
  window->list()->clearSelection();
  // The messages are recorded in the order of these commands, and the expected texts follow it.
  for (int command : {c::kCreateLp, c::kDelete, c::kOpen, c::kCopy}) run(command);
  EXPECT_EQ(
      ui.texts(),
      (Texts{"Error <5> : Select a slot to create", "Error <40> : Select an item to delete",
             "Error <41> : Select an item to modify", "Error <38> : Select an item to copy"}));
}

TEST_F(IndexFlows, DeletingAFreeSlotIsRefused) {
  select(4);
  run(c::kDelete);
  EXPECT_EQ(ui.texts(), Texts{"Error <0> : [Can not perform operation on empty lesson]"});
}

TEST_F(IndexFlows, DeletingAProtectedLessonAsksForItsPasswordFirst) {
  createLesson(1, "Protected");
  backToIndex();
  // The lock is set directly in the database, which takes the slot counted from 0.
  ASSERT_EQ(lock_lesson(ws->lpdb, 1, "secret"), kOk);
  select(1);
  // The one answer confirms the deletion. No password is queued, which the scripted dialog treats
  // as a cancelled question.
  dialogs.answers = {true};
  run(c::kDelete);  // the password question is cancelled
  EXPECT_EQ(dialogs.asked.back(), "password");
  // The confirmation is the last question but one: it comes before the password is asked.
  EXPECT_EQ(dialogs.asked[dialogs.asked.size() - 2],
            "Delete lesson: Are you sure you want to delete lesson?");
  EXPECT_EQ(lesson(1).title.str(), "Protected");

  dialogs.answers = {true};
  // One delete command uses up both passwords: "wrong" brings message 63 and the question again,
  // "secret" lets the deletion go on.
  dialogs.passwords = {"wrong", "secret"};
  run(c::kDelete);
  EXPECT_EQ(ui.texts(), Texts{"Error <63> : Access denied, incorrect password"});
  LessonEntry gone;
  // 11 is the result of reading the slot once its lesson is gone, and the row falls back to its
  // bare number.
  EXPECT_EQ(read_lesson(ws->lpdb, 1, gone), 11);
  EXPECT_EQ(row(1), "2");
}

TEST_F(IndexFlows, AnsweringNoKeepsTheLesson) {
  createLesson(0, "Kept");
  backToIndex();
  select(0);
  dialogs.answers = {false};
  run(c::kDelete);
  EXPECT_EQ(lesson(0).title.str(), "Kept");
}

TEST_F(IndexFlows, OpeningStampsTodayAndTheUser) {
  LessonEntry old;
  old.title.assign("Old lesson");
  old.user.assign("someone");
  old.date.assign("Jan 01 1999");
  // Created through dispatch and not through the window, so that the foreign user and the old date
  // are stored as given.
  ASSERT_EQ(dispatch(*ws, action::kCreate, object_kind::kLesson, 5, &old), kOk);
  // The record was written past the window, so the index is shown again before its row is used.
  window->showScreen(ScreenId::LessonIndex);
  select(5);
  run(c::kOpen);
  EXPECT_EQ(screen(), ScreenId::SubIndex);
  backToIndex();
  // Merely opening the lesson replaces both fields; nothing was edited.
  EXPECT_EQ(lesson(5).user.str(), "tester");
  EXPECT_EQ(lesson(5).date.str(), today_date_text());
}

TEST_F(IndexFlows, PasteNamesWhatTheClipboardHolds) {
  createLesson(0, "Source");
  backToIndex();
  EXPECT_FALSE(window->toolBar()->button(c::kPaste)->isEnabled());
  select(0);
  run(c::kCopy);
  // The Paste entry is renamed after what was copied, here a lesson and further down a page.
  EXPECT_EQ(window->actions(c::kPaste).front()->text(), "&Paste Lesson");
  EXPECT_TRUE(window->toolBar()->button(c::kPaste)->isEnabled());

  select(0);
  run(c::kOpen);
  dialogs.creates.push_back({"First page", false});
  select(0);
  run(c::kCreateLp);
  PageEntry first;
  ASSERT_EQ(read_page(ws->lpdb, ws->lesson, 0, first), kOk);
  // The page has not been opened in this test, so its source file is written by hand before the
  // page is copied.
  std::ofstream(page_source_name(ws->settings, page_number_of(first.number))) << "x\r\n";
  select(0);
  run(c::kCopy);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(window->actions(c::kPaste).front()->text(), "&Paste Lesson page");
}

TEST_F(IndexFlows, PastedLessonGetsCopiesOfThePages) {
  createLesson(0, "Original");
  // Each of the two create commands below takes one title, in this order.
  dialogs.creates = {{"Alpha", false}, {"Beta", false}};
  select(0);
  run(c::kCreateLp);
  select(1);
  run(c::kCreateLp);
  // After this loop both pages have a source file by the time the lesson is copied. Closing leads
  // back to the sub-index, so the next select addresses a page row again.
  for (int position : {0, 1}) {
    select(position);
    run(c::kOpen);  // opening writes the page's file
    run(c::kClose);
  }
  backToIndex();
  select(0);
  run(c::kCopy);
  select(5);
  // Pasting asks for a title as creating does. The new lesson takes "Copy", while its pages keep
  // the titles of the originals.
  dialogs.creates.push_back({"Copy", false});
  run(c::kPaste);
  // Boxes of other kinds are allowed here; only an error fails the test.
  for (const RecordingUiPort::Box& box : ui.boxes) EXPECT_NE(box.kind, BoxKind::Error) << box.text;
  EXPECT_EQ(dialogs.createOptions.back().showType, false);
  EXPECT_EQ(lesson(5).title.str(), "Copy");
  EXPECT_EQ(lesson(5).page_count, 2);
  // A finished paste takes back the mark that a lesson paste is under way.
  EXPECT_FALSE(ws->state.flags & editor_flag::kLessonPaste);
  EXPECT_EQ(screen(), ScreenId::SubIndex);  // the pasted lesson is opened
  EXPECT_EQ(row(0), "1\tAlpha");
}

TEST_F(IndexFlows, CutPageIsPastedAtAFreePosition) {
  createLesson(0, "Moves");
  dialogs.creates = {{"Stay", false}, {"Move", false}};
  select(0);
  run(c::kCreateLp);
  select(1);
  run(c::kCreateLp);
  select(1);
  run(c::kOpen);
  run(c::kClose);
  // Cutting takes the page out at once: the count drops from 2 to 1, which makes position 1 the
  // first free one. The paste fills it again and the count returns to 2, with no title asked.
  select(1);
  run(c::kCut);
  EXPECT_EQ(window->actions(c::kPaste).front()->text(), "&Paste Lesson page");
  EXPECT_EQ(lesson(0).page_count, 1);
  select(1);
  run(c::kPaste);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(lesson(0).page_count, 2);
}

TEST_F(IndexFlows, MenuStateFollowsTheSelection) {
  createLesson(0, "Used");
  backToIndex();
  // The menu is reached through the parent of one of its actions; the cast gives null if that
  // parent is no menu.
  QMenu* edit = qobject_cast<QMenu*>(window->actions(c::kCut).front()->parent());
  ASSERT_NE(edit, nullptr);
  auto opened = [&](int row) {
    select(row);
    // The entries are enabled or grayed when the menu is about to show, so the signal stands in
    // for the user opening it. Changing the selection alone is not relied on.
    Q_EMIT edit->aboutToShow();
  };
  opened(0);
  for (int command : {c::kCut, c::kCopy, c::kDelete, c::kOpen, c::kLessonPassword, c::kPreview,
                      c::kHistory, c::kDirectory, c::kCopyToDisk}) {
    EXPECT_TRUE(window->commandEnabled(command)) << command;
  }
  // Row 0 is occupied, so there is nothing to create there, and nothing has been copied yet for
  // Paste.
  for (int command : {c::kCreateLp, c::kPaste, c::kSave}) {
    EXPECT_FALSE(window->commandEnabled(command)) << command;
  }
  opened(1);
  EXPECT_TRUE(window->commandEnabled(c::kCreateLp));
  EXPECT_FALSE(window->commandEnabled(c::kDelete));
  EXPECT_FALSE(window->commandEnabled(c::kPaste));
  EXPECT_FALSE(window->commandEnabled(c::kCopyToDisk));
  select(0);
  run(c::kCopy);
  opened(1);
  EXPECT_TRUE(window->commandEnabled(c::kPaste));
  // With a lesson copied, Paste depends on the row: enabled on free row 1, grayed on occupied row
  // 0.
  opened(0);
  EXPECT_FALSE(window->commandEnabled(c::kPaste));
}

TEST_F(IndexFlows, AcceleratorOfAGrayedCommandDoesNothing) {
  select(3);
  // accelerate drops a grayed command without a message, while runCommand reaches the command,
  // which then refuses by itself.
  window->accelerate(c::kDelete);  // Ctrl+Delete on a free slot: Delete is grayed
  EXPECT_TRUE(ui.boxes.empty());
  window->runCommand(c::kDelete);  // the tool button is not grayed by the menu
  EXPECT_EQ(ui.texts(), Texts{"Error <0> : [Can not perform operation on empty lesson]"});
}

TEST_F(IndexFlows, SubIndexCreatesPagesOnlyAtFreePositions) {
  createLesson(0, "Pages");
  dialogs.creates.push_back({"Briefing", false});
  select(0);
  run(c::kCreateLp);
  ASSERT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(row(0), "1\tBriefing");
  EXPECT_EQ(lesson(0).page_count, 1);

  // Three refusals, recorded in this order. Row 0 holds the page just made. Row 3 would leave rows
  // 1 and 2 blank, since one page exists and row 1 is the next free one. Row 5 has no page to
  // delete.
  select(0);
  run(c::kCreateLp);
  select(3);
  dialogs.creates.push_back({"Gap", false});
  run(c::kCreateLp);
  select(5);
  run(c::kDelete);
  EXPECT_EQ(ui.texts(), (Texts{"Error <0> : [Can not perform operation on existing lesson]",
                               "Error <12> : Cannot create : There is a blank page in between",
                               "Error <0> : [Can not perform operation on empty slot]"}));
}

// The Sub-Index preselects the first free row, whatever the lesson's slot,
// so that Create adds the next page with the title typed.
TEST_F(IndexFlows, SubIndexPreselectsTheFirstFreeRow) {
  // Slot 2 and a single page are chosen so that the two candidates differ: the first free row is
  // 1, while the lesson's slot would give 2.
  createLesson(2, "Slot three");
  dialogs.creates.push_back({"First", false});
  select(0);
  run(c::kCreateLp);
  backToIndex();
  select(2);
  run(c::kOpen);
  ASSERT_EQ(screen(), ScreenId::SubIndex);
  EXPECT_EQ(window->list()->selectedRow(), 1);
  // No row is selected here on purpose: the page must land on the preselected row 1.
  dialogs.creates.push_back({"Second", false});
  run(c::kCreateLp);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(row(1), "2\tSecond");
  EXPECT_EQ(lesson(2).page_count, 2);
}

TEST_F(IndexFlows, SubIndexMenuStateFollowsThePages) {
  createLesson(0, "Menu");
  dialogs.creates.push_back({"One", false});
  select(0);
  run(c::kCreateLp);
  QMenu* create = qobject_cast<QMenu*>(window->actions(c::kCreateLp).front()->parent());
  ASSERT_NE(create, nullptr);
  auto opened = [&](int row) {
    select(row);
    Q_EMIT create->aboutToShow();
  };
  // With one page, row 0 is used, row 1 is the next free one and row 2 lies beyond it. Create
  // stays enabled on row 0 although running it there is refused with a message; on row 2 it is
  // grayed.
  opened(0);
  EXPECT_TRUE(window->commandEnabled(c::kDelete));
  EXPECT_TRUE(window->commandEnabled(c::kCreateLp));
  opened(1);
  EXPECT_FALSE(window->commandEnabled(c::kDelete));
  EXPECT_TRUE(window->commandEnabled(c::kCreateLp));
  opened(2);
  EXPECT_FALSE(window->commandEnabled(c::kCreateLp));
  // The password belongs to the whole lesson and is offered in the index, not here.
  EXPECT_FALSE(window->commandEnabled(c::kLessonPassword));
}

TEST_F(IndexFlows, DeletingAPageAsksItsOwnQuestion) {
  createLesson(0, "Two pages");
  dialogs.creates = {{"A", false}, {"B", false}};
  select(0);
  run(c::kCreateLp);
  select(1);
  run(c::kCreateLp);
  select(0);
  dialogs.answers = {true};
  run(c::kDelete);
  EXPECT_EQ(dialogs.asked.back(), "Delete lesson page: Are you sure you want to delete?");
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  // The pages close up after a deletion: B moves from position 1 to 0, so no blank row is left
  // between pages.
  EXPECT_EQ(row(0), "1\tB");
  EXPECT_EQ(lesson(0).page_count, 1);
}

TEST_F(IndexFlows, FirstOpeningValidatesThePagesOnce) {
  createLesson(0, "Numbered");
  dialogs.creates = {{"A", false}, {"B", false}};
  select(0);
  run(c::kCreateLp);
  select(1);
  run(c::kCreateLp);
  LessonEntry entry = lesson(0);
  // Clearing the flag by hand makes the next opening count as the first one. The bit operation
  // yields an int, hence the cast back to the field's 16 bits.
  entry.flags = static_cast<std::int16_t>(entry.flags & ~lesson_flag::kValidated);
  ASSERT_EQ(update_lesson(ws->lpdb, ws->lesson, 0, &entry), kOk);
  backToIndex();
  // Drops the captions recorded so far, so that those found below come from the opening.
  ui.working_events.clear();

  select(0);
  run(c::kOpen);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  for (const char* caption :
       {"caption:validating page subindex 1", "caption:validating page subindex 2"}) {
    EXPECT_NE(std::find(ui.working_events.begin(), ui.working_events.end(), caption),
              ui.working_events.end())
        << caption;
  }
  EXPECT_TRUE(lesson(0).flags & lesson_flag::kValidated);
  // Neither page has been opened in this test, yet both must have a source file once the lesson is
  // open.
  for (int position : {0, 1}) {
    PageEntry page;
    ASSERT_EQ(read_page(ws->lpdb, ws->lesson, position, page), kOk);
    EXPECT_TRUE(std::filesystem::exists(page_source_name(ws->settings, page.number))) << position;
  }

  backToIndex();
  // The flag is stored by now, so the second opening must report no work at all.
  ui.working_events.clear();
  select(0);
  run(c::kOpen);
  EXPECT_TRUE(ui.working_events.empty());
}

TEST_F(IndexFlows, LessonPasswordIsSetChangedAndRemoved) {
  using Action = LessonPasswordDialog::Action;
  createLesson(0, "Secret");
  backToIndex();
  select(0);
  // The fields are the action, the current password and the new one; a lesson without a password
  // has no current one to give.
  dialogs.passwordChanges = {{Action::Set, "", "alpha"}};
  run(c::kLessonPassword);
  EXPECT_EQ(dialogs.asked.back(), "set password");
  EXPECT_TRUE(lesson(0).flags & lesson_flag::kProtected);
  EXPECT_EQ(check_lesson_password(ws->lpdb, 0, "alpha"), kOk);

  // One command takes both entries: the wrong current password brings message 63 and the dialog
  // again, and the second entry changes the password.
  dialogs.passwordChanges = {{Action::Change, "wrong", "beta"}, {Action::Change, "alpha", "beta"}};
  run(c::kLessonPassword);
  EXPECT_EQ(dialogs.asked.back(), "change password");
  EXPECT_EQ(ui.texts(), Texts{"Error <63> : Access denied, incorrect password"});
  EXPECT_EQ(check_lesson_password(ws->lpdb, 0, "beta"), kOk);
  // The old password must stop working; 63 is the same number the message box shows.
  EXPECT_EQ(check_lesson_password(ws->lpdb, 0, "alpha"), 63);

  // Removing needs the current password too, which is "beta" since the change.
  dialogs.passwordChanges = {{Action::Remove, "beta", ""}};
  run(c::kLessonPassword);
  EXPECT_FALSE(lesson(0).flags & lesson_flag::kProtected);
}

TEST_F(IndexFlows, ExitAsksAboutUnsavedChangesFirst) {
  window->show();
  ws->state.PageChanged = 1;
  // Cancel leaves everything as it was: the window stays open and the change mark stays set.
  dialogs.exits = {ExitBox::Cancel};
  run(c::kExit);
  EXPECT_EQ(dialogs.asked, Texts{"exit"});
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(ws->state.PageChanged, 1);
  // Ignoring the changes clears the mark and closes the window.
  dialogs.exits = {ExitBox::IgnoreChanges};
  run(c::kExit);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ws->state.PageChanged, 0);
}

// "&Save changes" in the Exit box of the page screen asks the revision
// history and writes it into the lesson's history before the page is saved.
TEST_F(IndexFlows, SaveChangesOfThePageWritesTheRevisionHistory) {
  createLesson(1, "Saved");
  dialogs.creates.push_back({"Page", false});
  select(0);
  run(c::kCreateLp);
  select(0);
  run(c::kOpen);
  ASSERT_EQ(screen(), ScreenId::PageEdit);
  ws->state.PageChanged = 1;
  dialogs.exits = {ExitBox::SaveChanges};
  // The empty text is refused with message 83 and asked again; the second one is accepted and ends
  // up in the record.
  dialogs.histories = {"", "Approach briefing"};
  run(c::kClose);
  EXPECT_EQ(screen(), ScreenId::SubIndex);
  EXPECT_EQ(ui.texts(), Texts{"Error <83> : Empty history text"});
  HistoryRecord record;
  // The history is opened before it is read. The first record is looked up under slot 1, where the
  // lesson was created.
  ws->lpdb.history().open_history();
  ASSERT_EQ(ws->lpdb.history().read_first_history(1, record), kOk);
  EXPECT_EQ(record.description.str(), "Approach briefing");
  EXPECT_EQ(record.user.str(), "tester");
}

TEST_F(IndexFlows, ClosingTheWindowOnTheSubIndexEndsTheProgram) {
  // The window has to be visible first, otherwise the last check would hold without any closing.
  window->show();
  createLesson(0, "Close box");
  // With no change pending, closing needs no answer from the script.
  ws->state.PageChanged = 0;
  window->close();
  EXPECT_FALSE(window->isVisible());
}

class OnePageFlows : public IndexFlows {
 protected:
  // Swaps the statements and keeps the helpers; createLesson now ends on the page screen.
  OnePageFlows() : IndexFlows(kOnePage) {}
};

TEST_F(OnePageFlows, CreatingALessonMakesItsPageAndOpensIt) {
  // One title serves both the lesson and its page: a single create entry is queued.
  createLesson(0, "Single");
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(lesson(0).page_count, 1);
  EXPECT_EQ(screen(), ScreenId::PageEdit);
  EXPECT_EQ(window->status()->text(StatusFields::Title), "Single");
  // A new page gets its file at once, holding the lesson title.
  EXPECT_TRUE(
      std::filesystem::exists(page_source_name(ws->settings, ws->lesson.CurrentPageNumber())));
  EXPECT_NE(ws->main_page.context.boxes, nullptr);

  run(c::kClose);
  // There is no sub-index in between, so Close leads from the page straight to the index.
  EXPECT_EQ(screen(), ScreenId::LessonIndex);
}

TEST_F(IndexFlows, OpeningAPageShowsItAndStartsTheCheckpointTimer) {
  createLesson(0, "Timed");
  dialogs.creates.push_back({"Page one", false});
  select(0);
  run(c::kCreateLp);
  select(0);
  run(c::kOpen);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(screen(), ScreenId::PageEdit);
  // The narrow field, which holds the user's name in the index, shows the page number here.
  EXPECT_EQ(window->status()->text(StatusFields::Narrow),
            QString::number(ws->lesson.CurrentPageNumber()));
  EXPECT_TRUE(clock->running());
  run(c::kClose);
  EXPECT_EQ(screen(), ScreenId::SubIndex);
  // The timer runs with the page screen and must stop when it closes, even though the window stays
  // open.
  EXPECT_FALSE(clock->running());
}

}  // namespace
}  // namespace lp::ui

namespace lp::ui {
namespace {

class ProfilePopupFlows : public IndexFlows {
 protected:
  // Keeps the multi-page setup and adds profile pages with a page range from 2000 to 2099.
  ProfilePopupFlows()
      : IndexFlows(
            "PAGE_ATTRIB MAX_LESSON = 12, MAX_PAGE = 6, MULTI_PAGE, PROFILE_POPUP;\r\n"
            "PROF_POPUP_PAGE RANGE = 2000 : 2099;\r\n") {}
};

TEST_F(ProfilePopupFlows, DeleteProfileAsksFirstAndNeedsAProfilePage) {
  createLesson(0, "With profile");
  EXPECT_FALSE(dialogs.createOptions.front().showType);
  backToIndex();
  QMenu* edit = qobject_cast<QMenu*>(window->actions(c::kDeleteProfile).front()->parent());
  ASSERT_NE(edit, nullptr);
  // The lesson has no profile page yet, which is stored as profile_page 0, so the command is
  // grayed.
  select(0);
  Q_EMIT edit->aboutToShow();
  EXPECT_FALSE(window->commandEnabled(c::kDeleteProfile));

  ProfileScaleRecord scale = default_profile_scale();
  ASSERT_EQ(dispatch(*ws, action::kCreate, object_kind::kProfilePopup, 0, &scale), kOk);
  ASSERT_NE(lesson(0).profile_page, 0);
  // The selection has not changed; opening the menu again is what picks up the new profile page.
  Q_EMIT edit->aboutToShow();
  EXPECT_TRUE(window->commandEnabled(c::kDeleteProfile));

  // Answering no must leave the page number in place, answering yes sets it back to 0.
  dialogs.answers = {false};
  run(c::kDeleteProfile);
  EXPECT_EQ(dialogs.asked.back(), "Delete profile: Are you sure you want to delete profile page?");
  EXPECT_NE(lesson(0).profile_page, 0);
  dialogs.answers = {true};
  run(c::kDeleteProfile);
  EXPECT_TRUE(ui.boxes.empty()) << ui.texts().front();
  EXPECT_EQ(lesson(0).profile_page, 0);
}

}  // namespace
}  // namespace lp::ui

/*
 * Checks how dispatch turns an action, an object, a position and an optional record into a call to
 * an editor hook or the lesson database. An unknown object answers 1 and a pair that is refused or
 * has no hook answers 3; otherwise the handler's own status comes back. DispatchTest installs
 * small functions as hooks and looks at what they are given, while DatabaseDispatchTest opens a
 * real database and follows requests into it. Both watch PageChanged in the shared workspace,
 * which some pairs set, some clear and some leave alone.
 */
#include <gtest/gtest.h>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_open.h"
#include "page/edit_clipboard.h"
#include "page_fixture.h"

namespace lp::test {
namespace {

class DispatchTest : public PageTest {};

TEST_F(DispatchTest, UnknownObjectsAnswerOne) {
  // These numbers lie between and beyond the object kinds in use. The answer 1 keeps an unknown
  // object apart from a known one with an unsupported action, which answers 3.
  for (int object : {4, 6, 7, 9, 13, 19, 22, 28, 30, 255}) {
    EXPECT_EQ(dispatch(w(), action::kCreate, static_cast<ObjectKind>(object), 0), 1) << object;
  }
}

TEST_F(DispatchTest, UnsupportedActionsAnswerThree) {
  const std::pair<ObjectKind, ActionCode> refused[] = {
      {object_kind::kCriteria, action::kGet},      {object_kind::kText, action::kDelete},
      {object_kind::kTrigger, action::kCreate},    {object_kind::kHistory, action::kCreate},
      {object_kind::kPassword, action::kGet},      {object_kind::kLesson, action::kRelocate},
      {object_kind::kExercise, action::kInsert},   {object_kind::kAutoSequence, action::kGet},
      {object_kind::kLessonPage, action::kInsert}, {object_kind::kProfilePopup, action::kGet},
  };
  for (auto [object, action_code] : refused) {
    EXPECT_EQ(dispatch(w(), action_code, object, 0), 3) << int(object) << "/" << action_code;
  }
  // A refused pair must leave the page as unchanged as it found it, or the user would be asked to
  // save for nothing.
  EXPECT_EQ(w().state.PageChanged, 0);
}

TEST_F(DispatchTest, PairsOfHigherLayersAnswerThreeUntilTheirHookIsInstalled) {
  // Handed over as the record in several requests, so that the answer 3 is due to the missing hook
  // and not to a missing record.
  std::string text = "x";
  w().state.PageChanged = 1;
  EXPECT_EQ(dispatch(w(), action::kStore, object_kind::kExercise, 0), 3);
  EXPECT_EQ(w().state.PageChanged, 1);  // no save ran, so nothing is cleared
  w().state.PageChanged = 0;
  EXPECT_EQ(dispatch(w(), action::kGet, object_kind::kExercise, 0, &text), 3);
  EXPECT_EQ(dispatch(w(), action::kModify, object_kind::kLessonPage, 0, &text), 3);
  EXPECT_EQ(dispatch(w(), action::kDelete, object_kind::kLessonPage, 0), 3);
  EXPECT_EQ(dispatch(w(), action::kPaste, object_kind::kLessonPage, 0), 3);
  EXPECT_EQ(dispatch(w(), action::kPaste, object_kind::kLesson, 0), 3);
  // For the message object the action is a plain number, here 5, and not one of the named actions.
  EXPECT_EQ(dispatch(w(), 5, object_kind::kMessage, 4, &text), 3);
  EXPECT_EQ(w().state.PageChanged, 0);
}

TEST_F(DispatchTest, SavingClearsPageChangedBeforeTheSaveAlsoWhenItFails) {
  int saves = 0;
  // The hook looks at PageChanged while the save is running, which shows that it is cleared
  // beforehand and not on return. The status 94 passes through dispatch unchanged, and the flag is
  // not put back after the failure.
  w().hooks.store_page = [&](Workspace& space) {
    EXPECT_EQ(space.state.PageChanged, 0);
    ++saves;
    return StatusWord{94};
  };
  w().state.PageChanged = 1;
  EXPECT_EQ(dispatch(w(), action::kStore, object_kind::kExercise, 0), 94);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(w().state.PageChanged, 0);
}

TEST_F(DispatchTest, LoadingAPageFileMarksThePopupLoadingBitForItsDuration) {
  std::string seen_path;
  EditorFlags during = 0;
  // Copies the flags while the load is running, because the bit is gone again by the time dispatch
  // returns.
  w().hooks.get_page_file = [&](Workspace& space, const std::string& path) {
    seen_path = path;
    during = space.state.flags;
    return kOk;
  };
  std::string path = "/x/page0001.src";
  ASSERT_EQ(dispatch(w(), action::kGet, object_kind::kExercise, 0, &path), kOk);
  EXPECT_EQ(seen_path, path);
  EXPECT_TRUE(during & editor_flag::kPopupLoading);
  EXPECT_FALSE(w().state.flags & editor_flag::kPopupLoading);
  // Loading a file into the page counts as a change to it.
  EXPECT_EQ(w().state.PageChanged, 1);
}

TEST_F(DispatchTest, TheMessageObjectTakesTheNumberFromTheActionPosition) {
  // Both start at -1, so that a hook that was never called cannot pass for one that got the right
  // values.
  std::int16_t number = -1;
  std::int16_t flags = -1;
  w().hooks.write_listing = [&](Workspace&, std::int16_t n, std::int16_t f, std::string& path) {
    number = n;
    flags = f;
    path = "lpln0007.lst";
    return kOk;
  };
  std::string path;
  // Action 7 arrives as the listing number and position 4 as the flags. The string goes the other
  // way: it is empty here, and the hook fills in the path.
  ASSERT_EQ(dispatch(w(), 7, object_kind::kMessage, 4, &path), kOk);
  EXPECT_EQ((std::vector<int>{number, flags}), (std::vector<int>{7, 4}));
  EXPECT_EQ(path, "lpln0007.lst");
}

TEST_F(DispatchTest, PageChangedFollowsEachPairsRule) {
  struct Rule {
    ActionCode action;
    ObjectKind object;
    std::int16_t before;
    std::int16_t after;
  };
  // The starting value is chosen so that the effect shows: 0 to 1 means the pair sets the flag, 1
  // to 0 that it clears it. Equal values mean the flag ends as it began.
  const Rule rules[] = {
      {action::kCreate, object_kind::kExercise, 0, 1},   // set before, even on failure
      {action::kCopy, object_kind::kExercise, 0, 0},     // untouched
      {action::kDelete, object_kind::kSelection, 0, 1},  // set before
      {action::kUpdate, object_kind::kLesson, 1, 0},     // cleared before
      {action::kUpdate, object_kind::kLessonPage, 1, 0},
      {action::kModify, object_kind::kExercise, 1, 1},
  };
  ChangeReport r;
  for (const Rule& rule : rules) {
    w().state.PageChanged = rule.before;
    // The status is ignored on purpose. Position 99 has nothing behind it, and the rule for
    // PageChanged has to hold when the request fails too.
    dispatch(w(), rule.action, rule.object, 99, &r);
    EXPECT_EQ(w().state.PageChanged, rule.after) << rule.action << "/" << int(rule.object);
  }
}

TEST_F(DispatchTest, AMissingRecordIsAnUnexpectedResult) {
  // No record is passed in these three requests. Each answers 87 as a status only, and no message
  // box is shown.
  EXPECT_EQ(dispatch(w(), action::kInsert, object_kind::kText, 'a'), 87);
  EXPECT_EQ(dispatch(w(), action::kCreate, object_kind::kExercise, 14), 87);
  EXPECT_EQ(dispatch(w(), action::kGet, object_kind::kLesson, 0), 87);
  EXPECT_TRUE(boxes().empty());
}

class DatabaseDispatchTest : public PageTest {
 protected:
  void SetUp() override {
    // A fresh directory gives each test an empty database. The reset comes first because open_lpdb
    // reads the workspace's settings.
    reset(database_settings(fresh_directory("db")));
    ASSERT_EQ(open_lpdb(w().lpdb, w().lesson, w().state.flags, w().ui, w().settings), kOk);
  }
  // Shortens requests on lessons, with the slot as the position. Leaving out the record sends an
  // empty one, which suits actions that need no data; page_request works the same way.
  StatusWord lesson(ActionCode action, std::int16_t slot, DispatchRecord record = {}) {
    return dispatch(w(), action, object_kind::kLesson, slot, record);
  }
  StatusWord page_request(ActionCode action, std::int16_t position, DispatchRecord record = {}) {
    return dispatch(w(), action, object_kind::kLessonPage, position, record);
  }
};

TEST_F(DatabaseDispatchTest, LessonsArePassedToTheDatabase) {
  LessonEntry entry;
  entry.title.assign("First lesson");
  ASSERT_EQ(lesson(action::kCreate, 0, &entry), kOk);
  EXPECT_EQ(w().state.PageChanged, 1);
  LessonEntry read;
  ASSERT_EQ(lesson(action::kGet, 0, &read), kOk);
  EXPECT_EQ(read.title.str(), "First lesson");
  // Slot 1 holds no lesson, and the database's own status 11 comes back through dispatch.
  EXPECT_EQ(lesson(action::kGet, 1, &read), 11);
  // Modify opens the lesson: no record is passed, and slot 0 becomes the current lesson.
  ASSERT_EQ(lesson(action::kModify, 0), kOk);
  EXPECT_EQ(w().lesson.CurrentLesson, 0);
}

TEST_F(DatabaseDispatchTest, ACreatedPageIsWrittenIntoTheLessonRecord) {
  LessonEntry entry;
  ASSERT_EQ(lesson(action::kCreate, 0, &entry), kOk);
  // Page requests carry a position but no lesson, so the lesson must be open before a page can be
  // created.
  ASSERT_EQ(lesson(action::kModify, 0), kOk);
  // Creating the lesson set the flag, so it is cleared here to see what creating a page does to
  // it.
  w().state.PageChanged = 0;
  PageEntry page_entry;
  ASSERT_EQ(page_request(action::kCreate, 0, &page_entry), kOk);
  EXPECT_EQ(w().state.PageChanged, 0);  // success leaves it
  LessonEntry stored;
  // Reads the record from the database and not the workspace's copy, so the page count is known to
  // have been stored.
  ASSERT_EQ(read_lesson(w().lpdb, 0, stored), kOk);
  EXPECT_EQ(stored.page_count, 1);
  PageEntry read;
  ASSERT_EQ(page_request(action::kGet, 0, &read), kOk);
  EXPECT_GT(page_number_of(read.number), 0);

  // The lesson has one page, so position 5 would leave a gap and is refused with 12.
  EXPECT_EQ(page_request(action::kCreate, 5, &page_entry), 12);
  EXPECT_EQ(w().state.PageChanged, 1);  // failure sets it
}

TEST_F(DatabaseDispatchTest, PasswordsLockCheckAndUnlock) {
  LessonEntry entry;
  ASSERT_EQ(lesson(action::kCreate, 0, &entry), kOk);
  std::string secret = "Secret";
  // Differs from the password in the case of one letter only, so the 63 below shows that case
  // counts.
  std::string wrong = "secret";
  ASSERT_EQ(dispatch(w(), action::kSet, object_kind::kPassword, 0, &secret), kOk);
  EXPECT_EQ(dispatch(w(), action::kCheck, object_kind::kPassword, 0, &wrong), 63);
  EXPECT_EQ(dispatch(w(), action::kCheck, object_kind::kPassword, 0, &secret), kOk);
  EXPECT_EQ(dispatch(w(), action::kDelete, object_kind::kPassword, 0, &secret), kOk);
}

TEST_F(DatabaseDispatchTest, HistoryRecordsAreWrittenAndReadNewestFirst) {
  HistoryRecord record;
  record.user.assign("ann");
  record.description.assign("older");
  ASSERT_EQ(dispatch(w(), action::kStore, object_kind::kHistory, 3, &record), kOk);
  record.description.assign("newer");
  ASSERT_EQ(dispatch(w(), action::kStore, object_kind::kHistory, 3, &record), kOk);
  HistoryRecord out;
  ASSERT_EQ(dispatch(w(), action::kFirst, object_kind::kHistory, 3, &out), kOk);
  EXPECT_EQ(out.description.str(), "newer");
  // Next is given position 0 and still returns the older record of 3, so it carries on from the
  // preceding kFirst and depends on being called after it.
  ASSERT_EQ(dispatch(w(), action::kNext, object_kind::kHistory, 0, &out), kOk);
  EXPECT_EQ(out.description.str(), "older");
  ASSERT_EQ(dispatch(w(), action::kDelete, object_kind::kHistory, 3), kOk);
  // An emptied history is not an error: the status is kOk and the record comes back blank,
  // replacing the "ann" still held in out.
  ASSERT_EQ(dispatch(w(), action::kFirst, object_kind::kHistory, 3, &out), kOk);
  EXPECT_EQ(out.user.str(), "");
}

TEST_F(DatabaseDispatchTest, CopyingALessonEmptiesTheEditorItems) {
  LessonEntry entry;
  ASSERT_EQ(lesson(action::kCreate, 0, &entry), kOk);
  // Sets up a held selection by hand, as if one had been copied in the editor. Copying a lesson
  // must let go of it, or a later paste could still insert the old item.
  w().clip.item = new_selection();
  w().lesson.clipboard.kind = object_kind::kSelection;
  ASSERT_EQ(lesson(action::kCopy, 0), kOk);
  EXPECT_EQ(w().clip.item, nullptr);
  EXPECT_EQ(held_kind(w()), 3);
  ChangeReport r;
  // The clipboard now holds a lesson, which cannot be pasted into an exercise, so the answer is
  // 15.
  EXPECT_EQ(dispatch(w(), action::kPaste, object_kind::kExercise, 0, &r), 15);
}

TEST_F(DatabaseDispatchTest, TheProfilePagePairsReachTheDatabase) {
  LessonEntry entry;
  ASSERT_EQ(lesson(action::kCreate, 0, &entry), kOk);
  // The order matters from here on: before a profile page has been created there is nothing to
  // open, and the request answers 87.
  EXPECT_EQ(dispatch(w(), action::kModify, object_kind::kProfilePopup, 0), 87);
  ProfileScaleRecord scale = default_profile_scale();
  ASSERT_EQ(dispatch(w(), action::kCreate, object_kind::kProfilePopup, 0, &scale), kOk);
  // Read from the workspace's copy of the lesson, which the create and delete requests have to
  // keep in step with the database.
  EXPECT_GE(w().lesson.lesson.profile_page, 1000);
  ASSERT_EQ(dispatch(w(), action::kUpdate, object_kind::kProfilePopup, 0), kOk);
  ASSERT_EQ(dispatch(w(), action::kModify, object_kind::kProfilePopup, 0), kOk);
  EXPECT_TRUE(w().state.flags & editor_flag::kProfilePage);
  ASSERT_EQ(dispatch(w(), action::kDelete, object_kind::kProfilePopup, 0), kOk);
  EXPECT_EQ(w().lesson.lesson.profile_page, 0);
}

}  // namespace
}  // namespace lp::test

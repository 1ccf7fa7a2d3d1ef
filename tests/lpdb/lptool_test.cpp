// lptool's lpdb, lesson and page commands, run as the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/lpdb_open.h"
#include "lpdb/lptool_fixture.h"

namespace lp::test {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(LP_FIXTURES_DIR) / "lpdb";

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty string matches everywhere and the loop
// would not end.
std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST_F(LptoolTest, LessonsAndPagesAreMadeAndListed) {
  EXPECT_EQ(lptool({"lesson", "create", "2", "--title", "Engine failure"}).exit_code, 0);
  EXPECT_EQ(lptool({"page", "create", "2", "1", "--title", "Take-off"}).exit_code, 0);
  // Position 1 is already taken by "Take-off". The create is refused instead of pushing that page
  // back, so "Climb" can follow at position 2.
  EXPECT_EQ(lptool({"page", "create", "2", "1", "--title", "Briefing"}).exit_code,
            1);  // an existing page
  EXPECT_EQ(lptool({"page", "create", "2", "2", "--title", "Climb"}).exit_code, 0);

  auto info = lptool({"lpdb", "info"});
  EXPECT_EQ(info.out, read_text(kFixtures / "info.json"));
  EXPECT_EQ(info.err, "");
  auto lessons = lptool({"lpdb", "lessons"});
  // The lesson carries the day it was made, so the fixture holds a placeholder that is filled in
  // with today's date.
  EXPECT_EQ(lessons.out,
            replace_all(read_text(kFixtures / "lessons.json"), "@DATE@", today_date_text()));
  auto pages = lptool({"lpdb", "pages", "2"});
  EXPECT_EQ(pages.out, read_text(kFixtures / "pages.json"));
  auto check = lptool({"lpdb", "check"});
  EXPECT_EQ(check.out, "ok\n");
  EXPECT_EQ(check.exit_code, 0);
}

// One command that must fail, with the exact text it must show.
struct Refusal {
  const char* name;
  std::vector<std::string> args;
  std::string err;
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class LptoolRefusalTest : public LptoolTest, public ::testing::WithParamInterface<Refusal> {};

// All cases start from the same state: lesson 1 exists, has no pages and is locked with "Pw", and
// the other slots are free.
TEST_P(LptoolRefusalTest, ShowsTheBoxAndFailsWithoutChangingTheDatabase) {
  ASSERT_EQ(lptool({"lesson", "create", "1", "--title", "One"}).exit_code, 0);
  ASSERT_EQ(lptool({"lesson", "lock", "1", "--password", "Pw"}).exit_code, 0);
  // Taken after the lock, so the comparison at the end covers just the refused command.
  Bytes before = read_file(lpdb_file());
  auto result = lptool(GetParam().args);
  EXPECT_EQ(result.err, GetParam().err);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(read_file(lpdb_file()), before);
}

// Slot 11 is one past the ten of the init file. "pw" against "Pw" shows that the password is
// compared with regard to case. The page commands that pass the right password get beyond that
// check and fail on the position instead: page 2 would leave a gap in a lesson without pages, and
// page 1 does not exist to be deleted.
INSTANTIATE_TEST_SUITE_P(
    Boxes, LptoolRefusalTest,
    ::testing::Values(Refusal{"OccupiedSlot",
                              {"lesson", "create", "1", "--title", "Two"},
                              "Error <0> : [Slot not empty, select empty slot to create]\n"},
                      Refusal{"NoSuchSlot",
                              {"lesson", "create", "11", "--title", "Two"},
                              "Error <5> : Select a slot to create\n"},
                      Refusal{"EmptyTitle",
                              {"lesson", "create", "3", "--title", ""},
                              "Error <203> : Empty title\n"},
                      Refusal{"TitleTooLong",
                              {"lesson", "create", "3", "--title", std::string(37, 'x')},
                              "Error <205> : Title is too long \n"},
                      Refusal{"WrongPassword",
                              {"lesson", "check", "1", "--password", "pw"},
                              "Error <63> : Access denied, incorrect password\n"},
                      Refusal{"ProtectedPageNeedsThePassword",
                              {"page", "create", "1", "1", "--title", "P"},
                              "Error <63> : Access denied, incorrect password\n"},
                      Refusal{"ProtectedDeleteNeedsThePassword",
                              {"--yes", "lesson", "delete", "1"},
                              "Error <63> : Access denied, incorrect password\n"},
                      Refusal{"PageBeyondTheEnd",
                              {"page", "create", "1", "2", "--title", "Gap", "--password", "Pw"},
                              "Error <12> : Cannot create : There is a blank page in between\n"},
                      Refusal{"DeleteOfAnEmptyPlace",
                              {"--yes", "page", "delete", "1", "1", "--password", "Pw"},
                              "Error <0> : [Can not perform operation on empty slot]\n"},
                      Refusal{"DeleteOfAFreeSlot",
                              {"--yes", "lesson", "delete", "4"},
                              "Error <0> : [Can not perform operation on empty lesson]\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// With lessons of one page the page is made with the lesson; when it cannot
// be, the lesson goes again and the failure is shown once, with its detail.
TEST_F(LptoolTest, AOnePageLessonWhosePageCannotBeMadeIsRefusedOnce) {
  // MULTI_PAGE is left out and MAX_PAGE is 1, so creating the lesson also has to create its page.
  write_init("MAX_LESSON = 10, MAX_PAGE = 1, STD_PROFILE, PROFILE_POPUP");
  auto result = lptool({"lesson", "create", "1", "--title", "One"});
  EXPECT_EQ(result.err, "Error <10> : Lesson full[Can not create lesson]\n");
  EXPECT_EQ(result.exit_code, 1);
  // An empty list shows that the lesson was taken back after its page failed.
  EXPECT_EQ(lptool({"lpdb", "lessons"}).out, "[]\n");
}

// A new lesson of one page is opened with its page, which has no source to
// read yet: no frame database is needed for it.
TEST_F(LptoolTest, ALessonOfOnePageIsMadeAndOpenedWithoutAFrameDatabase) {
  // Replaces the default init file to drop MULTI_PAGE; the source checked at the end is therefore
  // made by the lesson command alone.
  write_init("MAX_LESSON = 10");
  auto result = lptool({"lesson", "create", "1", "--title", "One"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(std::filesystem::exists(dir / "src" / "page0001.src"));
}

// A profile lesson is offered only where the create dialog shows the type.
TEST_F(LptoolTest, AProfileLessonWhereNoneCanBeMadeIsAWrongUsage) {
  // The default init file names neither STD_PROFILE nor VERTICAL_PROFILE, so the option cannot
  // apply. Wrong usage exits with 2, whereas a refused operation exits with 1.
  auto result = lptool({"lesson", "create", "1", "--title", "One", "--profile"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err,
            "lesson create: --profile needs STD_PROFILE or VERTICAL_PROFILE without "
            "PROFILE_POPUP\n");
  EXPECT_EQ(lptool({"lpdb", "lessons"}).out, "[]\n");
}

TEST_F(LptoolTest, DeleteAsksAndProtectedLessonsNeedTheirPassword) {
  ASSERT_EQ(lptool({"lesson", "create", "1", "--title", "One"}).exit_code, 0);
  ASSERT_EQ(lptool({"page", "create", "1", "1", "--title", "Only"}).exit_code, 0);
  ASSERT_EQ(lptool({"lesson", "lock", "1", "--password", "Pw"}).exit_code, 0);
  // The password is right, so the run gets as far as the question. Without --yes the answer is No,
  // and the question is shown together with that answer.
  ProgramResult declined = lptool({"lesson", "delete", "1", "--password", "Pw"});
  EXPECT_EQ(declined.exit_code, 1);  // answered No: nothing was deleted
  EXPECT_EQ(declined.err,
            "Are you sure you want to delete lesson? -> No (give --yes to answer Yes)\n");
  EXPECT_NE(lptool({"lpdb", "lessons"}).out, "[]\n");
  // With --yes the same command goes through without output to confirm, so the lesson list is what
  // proves the delete.
  EXPECT_EQ(lptool({"--yes", "lesson", "delete", "1", "--password", "Pw"}).exit_code, 0);
  EXPECT_EQ(lptool({"lpdb", "lessons"}).out, "[]\n");
  EXPECT_EQ(lptool({"lpdb", "check"}).exit_code, 0);
}

TEST_F(LptoolTest, UnlockTakesThePasswordAway) {
  ASSERT_EQ(lptool({"lesson", "create", "1", "--title", "One"}).exit_code, 0);
  ASSERT_EQ(lptool({"lesson", "lock", "1", "--password", "Pw"}).exit_code, 0);
  EXPECT_EQ(lptool({"lesson", "check", "1", "--password", "Pw"}).exit_code, 0);
  EXPECT_EQ(lptool({"lesson", "unlock", "1", "--password", "Pw"}).exit_code, 0);
  // The same command without a password is refused while the lesson is locked, so its success
  // shows that the lock is gone.
  EXPECT_EQ(lptool({"page", "create", "1", "1", "--title", "Free now"}).exit_code, 0);
}

TEST_F(LptoolTest, ADatabaseInUseIsRefusedByName) {
  ASSERT_EQ(lptool({"lpdb", "info"}).exit_code, 0);
  // Describes the same folders, page ranges and lesson count as the default init file, because
  // this process opens the database that lptool will ask for.
  InitSettings settings;
  settings.LPDBPATH = (dir / "db").string() + "/";
  settings.SRCPATH = (dir / "src").string() + "/";
  set_range(settings.LessonRangeList, 0, 1, 999);
  set_range(settings.PopupRangeList, 0, 2000, 2999);
  settings.MAX_LESSON = 10;
  PosixDatabaseLocker locker;
  RecordingUiPort ui;
  LessonContext context;
  EditorFlags flags = 0;
  // Stays open until the test ends, so lptool meets a database held by another process. The locker
  // is declared earlier and is therefore destroyed after it.
  Lpdb held(locker);
  ASSERT_EQ(open_lpdb(held, context, flags, ui, settings), kOk);

  auto result = lptool({"lesson", "create", "1", "--title", "Blocked"});
  // The message has to name the file, which tells the user which database is taken.
  EXPECT_EQ(result.err,
            "Error <0> : [lpdb.dat is in use by another program: " + lpdb_file() + "]\n");
  EXPECT_EQ(result.exit_code, 1);
}

TEST_F(LptoolTest, CheckListsEveryProblem) {
  ASSERT_EQ(lptool({"lesson", "create", "1", "--title", "One"}).exit_code, 0);
  Bytes bytes = read_file(lpdb_file());
  // 0x06 sets bits 1 and 2. Bit 0 of this byte stands for number 1, so the marks fall on 2 and 3.
  // The lesson has no pages, so no number is in use and both marks are reported.
  bytes[532] = 0x06;  // numbers 2 and 3 taken without pages
  write_file(lpdb_file(), std::string(bytes.begin(), bytes.end()));
  auto result = lptool({"lpdb", "check"});
  // Both problems are listed in one run, in order of number: the check does not stop at the first.
  EXPECT_EQ(result.out,
            "page number 2 is marked in the bitmap but no page has it\n"
            "page number 3 is marked in the bitmap but no page has it\n");
  EXPECT_EQ(result.exit_code, 1);
}

}  // namespace
}  // namespace lp::test

// A write that fails (a full disk) inside an operation undoes the whole
// operation: the lesson stays listed with its pages, and no page file that
// the operation would have deleted is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/page_ops.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

// Repeats each operation on a newly built database, letting one more write through each time,
// until the operation completes. After every failed round the database file, the page numbers and
// the source files must equal what was recorded just before the operation. The database must also
// still be open, sound and readable after a reopen. The operations take the base fixture because
// this type is needed to define the derived one; the cases below cast back to it.
struct FailingOperation {
  const char* name;
  std::function<StatusWord(LpdbTest&)> run;
  friend void PrintTo(const FailingOperation& f, std::ostream* os) { *os << f.name; }
};

class FullDiskTest : public LpdbTest, public ::testing::WithParamInterface<FailingOperation> {
 public:
  // Both deletions share one transaction, so a write that fails in the history must also bring the
  // lesson back.
  StatusWord delete_lesson_and_history(int slot) {
    Transaction transaction(*db);
    if (StatusWord s = delete_lesson(*db, context, flags, ui, slot); s != kOk) return s;
    return db->history().delete_history(slot);
  }
  StatusWord delete_second_page() { return remove_page(1, 1); }
  StatusWord create_fourth_page() { return create_page(1, 3, "p3"); }
  std::vector<std::string> source_files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(settings.SRCPATH))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before lists are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

 protected:
  // Lesson 2 (slot 1) with three pages and their files, and history.
  void make_lesson() {
    ASSERT_EQ(create_lesson(0, "Other"), kOk);
    ASSERT_EQ(create_lesson(1, "Doomed"), kOk);
    for (int position = 0; position < 3; ++position)
      ASSERT_EQ(create_page(1, position, "p" + std::to_string(position)), kOk);
    for (int number : page_numbers(1)) write_file(source(number), "page " + std::to_string(number));
    ASSERT_EQ(db->history().write_history(1, make_history_record("tester", "Jan 02 2026", "h")),
              kOk);
  }
};

TEST_P(FullDiskTest, EveryFailedWriteLeavesTheOperationUndone) {
  const FailingOperation& operation = GetParam();
  bool completed = false;
  // There is no upper limit: the loop ends when the operation needs fewer than fail_at writes, or
  // at the first failed check.
  for (long fail_at = 1; !completed && !HasFailure(); ++fail_at) {
    SCOPED_TRACE("writes fail from write " + std::to_string(fail_at));
    // The database is closed before its directory is removed and built anew.
    db.reset();
    std::filesystem::remove_all(dir);
    settings = workspace_settings(dir);
    ASSERT_EQ(open(), kOk);
    make_lesson();
    std::vector<int> numbers = page_numbers(1);
    Bytes before = read_file(lpdb_file());
    std::vector<std::string> files = source_files();
    long writes = 0;
    // With fail_at 3, writes 1 and 2 pass and every later one is refused, so the undo cannot count
    // on a write that succeeds either.
    db->set_write_gate([&writes, fail_at](int) { return ++writes < fail_at; });
    StatusWord status = operation.run(*this);
    // Lifts the limit before the checks, since reopening may need to write.
    db->set_write_gate({});
    completed = status == kOk;
    if (completed) continue;
    // 94 for a record, 6 for the new page's file; never a message of its own
    // such as 13 "no more free pages".
    EXPECT_TRUE(status == msg::kCannotWriteFile || status == msg::kCannotCreateNewFile) << status;
    ASSERT_TRUE(db->is_open());
    EXPECT_EQ(read_file(lpdb_file()), before);
    EXPECT_EQ(page_numbers(1), numbers);
    EXPECT_EQ(source_files(), files);
    EXPECT_FALSE(std::filesystem::exists(settings.LPDBPATH + "lpdb.jnl"));
    expect_sound();
    // The checks above use the open database; this one reads the lesson back from the file.
    reopen(settings);
    EXPECT_EQ(page_numbers(1), numbers);
  }
  // Shows that the loop ended because the operation succeeded, so each of its writes has had its
  // turn to fail.
  EXPECT_TRUE(completed);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, FullDiskTest,
    ::testing::Values(
        FailingOperation{"lesson delete",
                         [](LpdbTest& test) {
                           return static_cast<FullDiskTest&>(test).delete_lesson_and_history(1);
                         }},
        FailingOperation{
            "page delete",
            [](LpdbTest& test) { return static_cast<FullDiskTest&>(test).delete_second_page(); }},
        FailingOperation{"page create", [](LpdbTest& test) {
                           return static_cast<FullDiskTest&>(test).create_fourth_page();
                         }}));

}  // namespace
}  // namespace lp::test

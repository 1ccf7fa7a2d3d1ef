// The files of a page number that leaves the database, and the sources that
// pages of lessons without free pages share.
#include <gtest/gtest.h>

#include <filesystem>

#include "lpdb/lesson_ops.h"
#include "lpdb/lpdb_fixture.h"
#include "lpdb/page_files.h"
#include "lpdb/page_numbers.h"
#include "shell/message_numbers.h"

namespace lp::test {
namespace {

class SharedNumberTest : public LpdbTest {
 protected:
  void SetUp() override {
    settings.USE_FREEPAGE = false;
    ASSERT_EQ(open(), kOk);
  }
  bool has_source(int number) { return std::filesystem::exists(source(number)); }
  StatusWord remove_lesson(int slot) { return delete_lesson(*db, context, flags, ui, slot); }
};

// Lessons 0 and 1 each with the numbers given; a delete; whether the source
// of number 5 is still there.
struct SharedCase {
  const char* name;
  std::vector<int> first, second;  // page numbers of lessons 0 and 1
  bool whole_lesson;               // delete lesson 0; else its first page
  bool kept;
};

class SharedSourceTest : public SharedNumberTest,
                         public ::testing::WithParamInterface<SharedCase> {};

TEST_P(SharedSourceTest, StaysWhileAPageStillNamesIt) {
  const SharedCase& c = GetParam();
  for (int slot : {0, 1}) {
    ASSERT_EQ(create_lesson(slot, "Lesson"), kOk);
    const std::vector<int>& numbers = slot == 0 ? c.first : c.second;
    for (std::size_t i = 0; i < numbers.size(); ++i)
      ASSERT_EQ(create_page(slot, static_cast<int>(i), "p", numbers[i]), kOk);
  }
  write_file(source(5), "shared page");
  write_file(page_checkpoint_name(settings, 5), "checkpoint");
  StatusWord status = c.whole_lesson ? remove_lesson(0) : remove_page(0, 0);
  ASSERT_EQ(status, kOk);
  EXPECT_EQ(has_source(5), c.kept);
  EXPECT_EQ(std::filesystem::exists(page_checkpoint_name(settings, 5)), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Deletes, SharedSourceTest,
                         ::testing::Values(SharedCase{"SiblingPage", {5, 5}, {}, false, true},
                                           SharedCase{"OnlyPage", {5}, {}, false, false},
                                           SharedCase{"PageOfAnotherLesson", {5}, {5}, false, true},
                                           SharedCase{"LessonOfSiblings", {5, 5}, {}, true, false},
                                           SharedCase{
                                               "LessonBesideAnother", {5, 5}, {6, 5}, true, true},
                                           SharedCase{"LessonAlone", {5}, {6}, true, false}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Releasing a number takes the page's checkpoint and backup with its
// source; the stale-file and clipboard copies stay.
TEST_F(LpdbTest, ReleaseTakesThePagesOwnFiles) {
  ASSERT_EQ(open(), kOk);
  int number = allocate_page_number(*db, ui, flags, false);
  ASSERT_EQ(number, 1);
  const std::vector<std::pair<std::string, bool>> files = {
      {page_source_name(settings, number), false},
      {page_checkpoint_name(settings, number), false},
      {page_backup_name(settings, number), false},
      {page_old_name(settings, number), true},
      {page_copy_name(settings, number), true}};
  for (const auto& [path, kept] : files) write_file(path, path);
  ASSERT_EQ(release_page_number(*db, number), kOk);
  for (const auto& [path, kept] : files) EXPECT_EQ(std::filesystem::exists(path), kept) << path;
}

}  // namespace
}  // namespace lp::test
